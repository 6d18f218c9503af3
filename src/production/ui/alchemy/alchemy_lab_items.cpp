/*
 * Fills and runs the rows of the alchemy lab list. The owner hands a formula row its formula and
 * the lab's snapshot through IniteData, which builds fresh AlchemyLabData, takes the state and the
 * unit counts from it, and only then draws. After that OnUpdate redraws the countdowns, while the
 * buttons open dialogs or send requests. Taking units off a queue changes the row's own data first
 * and sends the request afterwards, so the row does not wait for a reply. Two callbacks tell the
 * owner that the player is clicking or holding, so that it can put off refreshes that would refill
 * the row.
 */
#include "production/ui/alchemy/alchemy_lab_items.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/config_extend.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_item.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "items/model/item_data.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/params.h"
#include "production/ui/production_rows.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

constexpr Color kGray = Color::FromBytes(26, 26, 26);
// Formulas with this buildingClass let units be taken off only while HunterHouseSwitch() is on;
// see HunterLodgeSwitch.
constexpr int kHunterLodgeClass = 18;
// The largest count written out in full: 99 shows as "99", 100 as "99+".
constexpr int kMostShown = 99;
constexpr Vec2 kTipOffset{0, -1.6F};
constexpr Vec2 kEssenceTipOffset{0, 0.5F};
constexpr float kTipPivot = 0.5F;

// The row's countdowns are the difference between EndTime and this time, so a finished timer gives
// zero or less.
int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
AlchemyLabModel& Labs() { return AlchemyLabModel::Instance(); }

}  // namespace

// ---- The shard combine

using First = AlchemyLabCraftFirstItemScript;

// Fields are registered by these strings, not by their C++ names, so renaming a member is harmless
// but changing a string alters what it is looked up by.
void First::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Func", _gameButtonFunc);
  fields("GameButton_Tip", _gameButtonTip);
  fields("Frame", _imageFrame);
  fields("Image_Icon", _imageIcon);
  fields("Text_Name", _textName);
  fields("Text_Num", _textNum);
  fields("Text_Des", _textDes);
  fields("Slider_Item", _sliderItem);
}

void First::OnCreate() {
  HOTFIX(this);
  // The request carries nothing from the row, so the lambda needs no captured state. Whether it
  // may be sent is decided only by the button's enabled state, set in IniteData.
  _gameButtonFunc->on_click.Add(this, [] { AlchemyLabModel::CSSmlterAlkashardsComp(); });
  _gameButtonTip->on_click.Add(this, [this] {
    auto item = std::make_shared<ItemData>();
    item->InitDataBySn(_ItemIDRemain, 0);
    TipManager::ShowItemTip(item, _imageIcon->GetNode().WorldPosition() + kEssenceTipOffset);
  });
}

// Reads the owned essence anew, so it has to run again whenever that amount changes; the row keeps
// no listener of its own. The item id is set before the early return because the tip button uses
// it even when no cost is configured.
void First::IniteData() {
  HOTFIX(this);
  _ItemIDRemain = AlchemyLabItems::kEssence;
  _currentRemain = ItemModel::Instance().GetNumByID(_ItemIDRemain);
  const int cost = ConfigExtend::GetInteger("ESSENCE_COST");
  // A missing or zero cost would make the slider's division below meaningless, so the row is left
  // as it was.
  if (cost <= 0) return;
  _confitem = ConfItem::Get(_ItemIDRemain);
  if (_confitem) {
    _textName->SetText(ToUpper(Tr(_confitem->name)));
    ShowSlot(_imageFrame, RewardKind::kItem, _ItemIDRemain);
    SetIcon(_imageIcon, IconType::Item, _confitem->icon);
  }
  // With 30 owned and a cost of 120 the slider stands at 0.25, the text reads 30/120 and the
  // button is disabled. With 150 owned the ratio passed is 1.25 and the button is enabled.
  _sliderItem->SetValue(static_cast<float>(_currentRemain) / static_cast<float>(cost));
  _textNum->SetText(FormatShown("{0}/{1}", _currentRemain, cost));
  _gameButtonFunc->SetButtonEnable(_currentRemain >= cost);
}

// ---- A formula

using Row = AlchemyLabCraftItemScript;

// The widgets shared with other craft rows come from the CraftRowWidgets base; just the four that
// belong to this row are added here.
void Row::Describe(Fields& fields) {
  HOTFIX(this, fields);
  DescribeWidgets(fields);
  fields("Rect_Type0", Rect_Type0);
  fields("Rect_Type1", Rect_Type1);
  fields("Text_CraftDoneButtonDesc", Text_CraftDoneButtonDesc);
  fields("GameButton_Collection", GameButton_Collection);
}

void Row::OnCreate() {
  HOTFIX(this);
  GameButton_ItemTip->on_click.Add(this, [this] {
    TipManager::ShowCommonTip(Tr(m_ConfCraftFormula->tipsTitle), Tr(m_ConfCraftFormula->tipsDesc),
                              GameButton_ItemTip->GetNode().WorldPosition() + kTipOffset,
                              kTipPivot);
  });
  GameButton_Research->on_click.Add(this, &Row::ClickResearch);
  // A click on the disabled look of the button is handled too, so that ClickResearch can refuse a
  // second research instead of the click being ignored.
  GameButton_Research->onUnEnableClick().Add(this, &Row::ClickResearch);
  // Sends the price last stored by SetTimers, which is the one the player sees on the button.
  GameButton_Researching->on_click.Add(
      this, [this] { Labs().CSCompleteCraftResearch(m_BuildingId, _skipCost, true); });
  GameButton_ResearchDone->on_click.Add(
      this, [this] { CraftModel::CSCraftDrawResearchItem(m_BuildingId); });
  GameButton_Craft->on_click.Add(this, &Row::OpenProduct);
  GameButton_CraftingAdd->on_click.Add(this, &Row::ClickAdd);
  GameButton_CraftingDel->on_click.Add(this, &Row::ClickDel);
  // The remove button has two paths: a click goes to ClickDel, while holding goes to PressDel,
  // which repeats. Both end in RemoveOne.
  GameButton_CraftingDel->onPress.Add(this, &Row::PressDel);
  GameButton_Collection->on_click.Add(this, &Row::ClickCollection);
  GameButton_CraftingFree->on_click.Add(this, [this] {
    // While the guide works on local data, nothing is sent to the server from here.
    if (GuideOfflineManager::Instance().IsUseLocalData()) return;
    msg::CSCompleteCraftBuildItem request;
    request.setBuildingId(m_BuildingId);
    Net::Send(request, true);
  });
  GameButton_CraftDone->on_click.Add(
      this, [this] { AlchemyLabModel::CSSmelterDrawItem(m_BuildingId, m_CraftId); });
}

// Both pointers must be non-null, as they are dereferenced at once, and both callbacks must be
// callable. The order matters: SetCraftData sets m_CraftState and the counts that UpdateView
// draws.
void Row::IniteData(Ptr<const ConfCraftFormula> configData,
                    std::shared_ptr<msg::SCBuildingSmelter> buildingCraft, int buildingLevel,
                    bool isLast, Flag onCraftingClick, Flag onLongPress) {
  HOTFIX(this, configData, buildingCraft, buildingLevel, isLast, onCraftingClick, onLongPress);
  m_ConfCraftFormula = std::move(configData);
  m_CraftId = m_ConfCraftFormula->sn;
  m_SCBuildingAlchemyLab = std::move(buildingCraft);
  m_BuildingId = m_SCBuildingAlchemyLab->getBuilding()->getBuildingId();
  m_BuildingLevel = buildingLevel;
  m_IsLastItem = isLast;
  m_CraftingClickCallback = std::move(onCraftingClick);
  m_LongPressCallback = std::move(onLongPress);
  // A new object for each fill, so that nothing of a formula shown earlier by this row carries
  // over.
  m_CraftData = std::make_shared<AlchemyLabData>();
  SetCraftData();
  UpdateView();
  Show();
  // A transType other than 0 or 1 hides both nodes.
  Rect_Type0->SetActive(m_ConfCraftFormula->transType == 1);
  Rect_Type1->SetActive(m_ConfCraftFormula->transType == 0);
}

// Derives the state, the number of units still in production and the text of the collect button.
// The unit count starts from zero, so a formula that isn't crafting, or whose end time has passed,
// counts none.
void Row::SetCraftData() {
  HOTFIX(this);
  m_CraftingCurNum = 0;
  m_CraftData->SetAlchemyLabData(m_SCBuildingAlchemyLab, m_BuildingLevel, m_ConfCraftFormula);
  m_CraftState = m_CraftData->CraftState();
  const int left = m_CraftData->EndTime - Now();
  if (m_CraftState == CraftState::Crafting && left > 0)
    m_CraftingCurNum = ProductionRows::UnitsIn(left, m_ConfCraftFormula->produceCostTime);
  const int done = m_CraftData->FinishedNum();
  // Nothing is left in the queue, so the finished count stands on both sides: 4 finished units
  // give "4/ 4" after the label.
  if (m_CraftState == CraftState::CraftDone) {
    Text_CraftDoneButtonDesc->SetText(
        FormatShown("{0}{1}/ {2}", Tr("alchemy_trans_desc_22"), done, done));
  } else if (done < 1) {
    // With nothing finished yet, the total is the queue alone: 3 units in production end the text
    // with "/3".
    Text_CraftDoneButtonDesc->SetText(
        FormatShown("{0}/{1}", Tr("alchemy_trans_desc_21", done), done + m_CraftingCurNum));
  } else {
    // With 2 units finished and 3 in production the text ends in "2/5", the 2 in colour.
    Text_CraftDoneButtonDesc->SetText(FormatShown("{0}{1}{2}{3}/{4}", Tr("alchemy_trans_desc_22"),
                                                  "<color=#ADFF31>", done, "</color>",
                                                  done + m_CraftingCurNum));
  }
}

void Row::UpdateView() {
  HOTFIX(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  // Kept for SetCraftState, which uses it for the finished text and for enabling the collect
  // button, so it must be set before that call.
  _CraftFinishNum = m_CraftData->FinishedNum();
  if (const auto item = ConfItem::Get(formula.craftItem)) {
    ShowItem(*item);
    Text_Name->SetText(ToUpper(Tr(formula.name)));
  }
  Text_Num->GetNode().SetActive(false);
  GameButton_ItemTip->GetNode().SetActive(!formula.tipsTitle.empty());
  for (const Ref<Label>& desc : {Text_ResearchDesc, Text_CraftDesc, Text_LockDesc})
    desc->SetText(Tr(formula.craftDesc));
  Text_LockTitle->SetText(Tr("blacksmith_craft_panel_desc_006", formula.craftLevel));
  // Both tints are set explicitly, so a name drawn as locked turns white again once the formula is
  // unlocked.
  Text_Name->SetTint(m_CraftState == CraftState::Lock ? ProductionRows::kLockedName : kWhite);
  ProductionRows::SetPreview(GetNode(), Rect_Outline, m_IsLastItem);
  SetCraftState();
  SetTimers();
}

// Shows the nodes of the current state and hides those of the others. The comparisons depend on
// the order of the CraftState values: the research states lie between Research and ResearchDone,
// and the production states start at Craft. A value added to the enum has to respect that.
void Row::SetCraftState() {
  HOTFIX(this);
  using enum ::CraftState;
  if (m_CraftState == None) return;
  const bool blocked = Labs().IsWorking(m_BuildingId, m_CraftId, m_CraftState);
  const bool researching = m_CraftState >= Research && m_CraftState <= ResearchDone;
  Rect_Lock->SetActive(m_CraftState == Lock);
  // The lock image has a second use: it also shows when IsWorking() answers true for a formula
  // that isn't locked, while Rect_Lock is for the locked state alone.
  Image_Lock->SetActive(m_CraftState == Lock || blocked);
  Rect_ResearchParent->SetActive(researching);
  Rect_Research->SetActive(m_CraftState == Research);
  ProductionRows::ShowStartButton(*GameButton_Research, m_SCBuildingAlchemyLab->getResearchId(),
                                  m_CraftId);
  Rect_Researching->SetActive(m_CraftState == Researching);
  Rect_ResearchWaiting->SetActive(m_CraftState == ResearchWaiting);
  Rect_ResearchDone->SetActive(m_CraftState == ResearchDone);
  Rect_CraftParent->SetActive(m_CraftState >= Craft);
  Rect_Craft->SetActive(m_CraftState == Craft);
  Rect_Crafting->SetActive(m_CraftState == Crafting);
  Rect_CraftDone->SetActive(m_CraftState == CraftDone);
  if (m_CraftState == CraftDone) {
    Text_CraftDoneDesc->SetText(TrCount("blacksmith_craft_panel_desc_012", _CraftFinishNum));
  }
  GameButton_CraftDone->GetNode().SetActive(m_CraftState == Crafting || m_CraftState == CraftDone);
  // Finished units can be collected while others are still in production, but the button needs at
  // least one of them.
  if (m_CraftState >= Craft) GameButton_CraftDone->SetButtonEnable(_CraftFinishNum > 0);
  if (m_CraftState == Lock) {
    Image_LockBg->SetActive(true);
    Image_Icon->SetTint(kGray);
  }
}

// Redraws the countdown and the gem price of a running research or production; in other states it
// changes nothing. It runs on filling, on timer frames and after units are removed, so it must
// rely only on m_CraftData and m_CraftingCurNum.
void Row::SetTimers() {
  HOTFIX(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  const int left = m_CraftData->EndTime - Now();
  // The price depends on both the time left and the whole time. With a start at 400, an end at
  // 1000 and the time now 850, left is 150 and all is 600.
  const int all = m_CraftData->EndTime - m_CraftData->StartTime;
  if (m_CraftState == CraftState::Researching) {
    // Research is priced as one unit, whereas production below is priced by the units still
    // queued.
    _skipCost = AlchemyLabModel::GetBuildingSkipCost(1, formula.researchSkipCost, left, all);
    Text_ResearchingTime->SetText(TimeHelper::ToTimeText4(left));
    Text_ResearchingGemNum->SetText(NumHelper::WholeNumber(_skipCost));
    AdaptiveCostButton1_Researching->Init();
  }
  if (m_CraftState != CraftState::Crafting) return;
  Text_CraftingDesc->SetText(Tr("alchemy_trans_desc_21", m_CraftingCurNum));
  const int more = std::max(GetCanBuildNums(), 0);
  Text_CraftingNum->SetText(more > kMostShown ? std::string("99+") : NumHelper::WholeNumber(more));
  Text_CraftingTime->SetText(TimeHelper::ToTimeText4(left));
  Text_CraftingGemNum->SetText(NumHelper::WholeNumber(
      AlchemyLabModel::GetBuildingSkipCost(m_CraftingCurNum, formula.produceSkipCost, left, all)));
  AdaptiveCostButton1_Crafting->Init();
}

// How many more units the owned materials allow. The materials are interchangeable, so their
// amounts are added up and divided by the first required number: 7 of one and 5 of another with 4
// needed give 12 / 4 = 3. Any remainder is dropped.
int Row::GetCanBuildNums() const {
  HOTFIX_RETURN(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  // Without a required number there is nothing to divide by, so the answer is 0.
  if (formula.produceCostItemNum.empty() || formula.produceCostItemNum[0] == 0) return 0;
  int64_t held = 0;
  for (const int sn : formula.produceCostItem) held += ItemModel::Instance().GetNumByID(sn);
  return static_cast<int>(held / formula.produceCostItemNum[0]);
}

void Row::OnUpdate() {
  HOTFIX(this);
  // Both are empty until IniteData has run, and an update may come before that.
  if (!m_CraftData || !m_ConfCraftFormula) return;
  // Once the clicks have paused long enough, the owner is told that it may refresh on timer events
  // again. Clearing the flag first keeps this from being repeated on the next frame.
  if (m_CraftingClick && ProductionRows::IsQuietAfter(m_CraftingClickTime)) {
    m_CraftingClick = false;
    m_CraftingClickCallback(false);
  }
  if (ProductionRows::IsTimerFrame()) SetTimers();
}

void Row::OpenProduct() const {
  HOTFIX(this);
  WindowManager::ShowWindow(
      WindowType::Window_AlchemyLabCraftingProduct,
      AlchemyLabCraftingProductParam{AlchemyLabFuncType::Craft, m_SCBuildingAlchemyLab,
                                     m_ConfCraftFormula});
}

void Row::ClickResearch() {
  HOTFIX(this);
  // Refused when the lab's current research rules this one out; the dialog then stays closed.
  if (ProductionRows::RefuseSecondResearch(m_SCBuildingAlchemyLab->getResearchId(), m_CraftId))
    return;
  WindowManager::ShowWindow(WindowType::Window_AlchemyLabReseach,
                            AlchemyLabReseachParam{m_SCBuildingAlchemyLab, m_ConfCraftFormula});
}

void Row::ClickAdd() {
  HOTFIX(this);
  // Marked before the dialog opens. Another click restarts the quiet period, so the owner hears
  // false only after the last one.
  m_CraftingClick = true;
  m_CraftingClickTime = Clock::RealTime();
  m_CraftingClickCallback(true);
  OpenProduct();
}

// True for formulas of other building classes; those of the hunter lodge class depend on the
// application's switch. It guards removal by click and by hold, not adding.
bool Row::HunterLodgeSwitch() const {
  HOTFIX_RETURN(this);
  return m_ConfCraftFormula->buildingClass != kHunterLodgeClass ||
         ApplicationModel::Instance().HunterHouseSwitch();
}

void Row::ClickCollection() { HOTFIX(this); }

void Row::ClickDel() {
  HOTFIX(this);
  if (!HunterLodgeSwitch()) return;
  m_CraftingClick = true;
  m_CraftingClickTime = Clock::RealTime();
  m_CraftingClickCallback(true);
  RemoveOne();
}

void Row::PressDel(bool held, int repeat) {
  HOTFIX(this, held, repeat);
  if (!HunterLodgeSwitch()) return;
  // Passed on for the release as well as the press, since the owner holds back refreshes until it
  // hears false.
  m_LongPressCallback(held);
  // A held button reports rising repeats, and SendsAt picks those that remove a unit, which limits
  // the rate of requests.
  if (held && ProductionRows::SendsAt(repeat)) RemoveOne();
}

// Each request takes one unit off the formula's queue, so each is matched by one given back here.
void Row::RemoveOne() {
  HOTFIX(this);
  if (m_CraftState != CraftState::Crafting) return;
  // Taking the last unit would end the production, so the player is asked first and StopProduction
  // takes over instead of GiveOneBack.
  if (m_CraftingCurNum < 2) {
    return ProductionRows::AskToStop("stop_crafting_title_001", "stop_crafting_desc_001",
                                     "UI_Window_BagScript_07",
                                     {this, [this] { StopProduction(); }});
  }
  // When IsTokenMax() holds, the player has to confirm the removal. The notification afterwards
  // makes the lab window redraw its food and gems from the player model.
  if (m_CraftData->IsTokenMax()) {
    return ProductionRows::AskToRemove("UI_Window_BagScript_07",
                                       {this, [this] {
                                          GiveOneBack();
                                          Notify(ApplicationCMD::CRAFT_RESET_TOKEN_REFRESH);
                                        }});
  }
  GiveOneBack();
}

// The count and the data change before SetTimers, which reads both: going from 3 units to 2, the
// text and the gem price are at once those for 2. The request goes last.
void Row::GiveOneBack() {
  HOTFIX(this);
  --m_CraftingCurNum;
  m_CraftData->ChangeAlchemyLabData(1);
  m_CraftData->RefreshCraftTokenData();
  SetTimers();
  CSCraftChangeCount();
}

void Row::StopProduction() {
  HOTFIX(this);
  // Ends the click state here, so the owner can refresh again without waiting for the quiet period
  // in OnUpdate.
  m_CraftingClick = false;
  m_CraftingClickCallback(false);
  m_CraftData->ChangeAlchemyLabData(0);
  SetTimers();
  m_CraftingCurNum = 0;
  AlchemyLabModel::CSSmlterChangeCount(m_BuildingId, m_CraftId);
}

// The request names only the building and the formula, not a count, so it must be sent once for
// each unit removed.
void Row::CSCraftChangeCount() const {
  HOTFIX(this);
  if (m_CraftState != CraftState::Crafting || m_CraftingCurNum < 0) return;
  AlchemyLabModel::CSSmlterChangeCount(m_BuildingId, m_CraftId);
}

// Measures the whole list's names with this row's label, so one row can answer for all of them.
// Names are upper-cased and formulas without an item are skipped, just as UpdateView does, so that
// what is measured matches what is drawn.
float Row::NameScale(std::span<const Ptr<const ConfCraftFormula>> formulas) {
  HOTFIX_RETURN(this, formulas);
  std::vector<std::string> names;
  for (const Ptr<const ConfCraftFormula>& formula : formulas) {
    if (formula && ConfItem::Get(formula->craftItem)) names.push_back(ToUpper(Tr(formula->name)));
  }
  return AlikeScale(*Text_Name, names);
}

// Call it after IniteData, which sets the name that is to be scaled.
void Row::FitName(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> name[] = {Text_Name};
  FitLabelsAlike(name, scale);
}

void AlchemyLabCraftItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void AlchemyLabCraftItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}
