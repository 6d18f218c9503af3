/*
 * Drives one formula row of the forge: it derives a state from the building's snapshot, shows the
 * widgets of that state and turns taps into dialogs or requests. SetData has to run first, as the
 * handlers use the formula, the snapshot and both callbacks. The number of queued units is edited
 * locally, so that text, gem price and the window's counters follow at once, and is sent to the
 * server at intervals or when a held button is let go. Until then the row tells the window through
 * its callbacks to hold back refreshes, which would replace the edited number.
 */
#include "production/ui/forge/build_craft_item.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_item.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "production/model/craft_model.h"
#include "production/ui/production_rows.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

using Row = BuildCraftItemScript;

namespace {

constexpr Color kGray = Color::FromBytes(26, 26, 26);
constexpr int kGuideFormula = 1;
constexpr int kHunterLodgeClass = 18;
constexpr Vec2 kTipOffset{0, -1.6F};
constexpr float kTipPivot = 0.5F;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
CraftModel& Forge() { return CraftModel::Instance(); }

}  // namespace

void Row::Describe(Fields& fields) {
  HOTFIX(this, fields);
  DescribeWidgets(fields);
  fields("GameButton_Crafting", GameButton_Crafting);
}

void Row::OnCreate() {
  HOTFIX(this);
  GameButton_ItemTip->on_click.Add(this, &Row::ClickItemTip);
  GameButton_Research->on_click.Add(this, &Row::ClickResearch);
  // A disabled button runs the same handler, so a tap on it still reaches the check in
  // ClickResearch that refuses a second research. The craft button below is wired the same way.
  GameButton_Research->onUnEnableClick().Add(this, &Row::ClickResearch);
  GameButton_Researching->on_click.Add(this, &Row::ClickResearching);
  GameButton_ResearchDone->on_click.Add(this, &Row::ClickResearchDone);
  GameButton_Craft->on_click.Add(this, &Row::ClickCraft);
  GameButton_Craft->onUnEnableClick().Add(this, &Row::ClickCraft);
  GameButton_Crafting->on_click.Add(this, &Row::ClickCrafting);
  GameButton_CraftingFree->on_click.Add(this, &Row::ClickCraftingFree);
  GameButton_CraftDone->on_click.Add(this, &Row::ClickCraftDone);
  GameButton_CraftingAdd->on_click.Add(this, &Row::ClickAdd);
  GameButton_CraftingAdd->onPress.Add(this, &Row::PressAdd);
  GameButton_CraftingDel->on_click.Add(this, &Row::ClickDel);
  GameButton_CraftingDel->onPress.Add(this, &Row::PressDel);
}

// Gives the row a formula and draws it. This also runs for a row already in use, so what depends
// on the former formula is replaced here. The snapshot must not be null, as the building's id is
// read from it.
void Row::SetData(Ptr<const ConfCraftFormula> formula,
                  std::shared_ptr<msg::SCBuildingCraft> snapshot, int buildingLevel,
                  bool isLastItem, Flag onCraftingClick, Flag onLongPress) {
  HOTFIX(this, formula, snapshot, buildingLevel, isLastItem, onCraftingClick, onLongPress);
  m_ConfCraftFormula = std::move(formula);
  m_CraftId = m_ConfCraftFormula->sn;
  m_SCBuildingCraft = std::move(snapshot);
  m_BuildingId = m_SCBuildingCraft->getBuilding()->getBuildingId();
  m_BuildingLevel = buildingLevel;
  m_IsLastItem = isLastItem;
  m_CraftingClickCallback = std::move(onCraftingClick);
  m_LongPressCallback = std::move(onLongPress);
  // A click still pending from the former data would otherwise end its wait through the new
  // callback.
  m_CraftingClick = false;
  m_CraftData = std::make_shared<CraftData>();
  SetCraftData();
  UpdateView();
  GetNode().SetActive(true);
  // One formula alone offers its buttons to the guide; if other rows did so too, they would
  // register their nodes under the same steps.
  if (m_CraftId == kGuideFormula) {
    GuideFacts& guide = GuideFacts::Instance();
    guide.Add(ForgeGuideStep::kCraftButton, &GameButton_Craft->GetNode());
    guide.Add(ForgeGuideStep::kFreeFinish, &GameButton_CraftingFree->GetNode());
  }
}

// Works out how many units are queued and how many could be. The queue comes from the time left,
// and the maximum adds what can still be paid for: with 3 units queued and 4 more affordable it is
// 7. Outside the Crafting state both numbers stay 0, and an end time already passed leaves 0 units
// queued.
void Row::SetCraftData() {
  HOTFIX(this);
  m_CraftingCurNum = m_CraftingMaxNum = 0;
  m_CraftData->SetCraftData(m_SCBuildingCraft, m_BuildingLevel, m_ConfCraftFormula);
  m_CraftState = m_CraftData->CraftState();
  if (m_CraftState != CraftState::Crafting) return;
  const int remain = m_CraftData->EndTime - Now();
  if (remain > 0)
    m_CraftingCurNum = ProductionRows::UnitsIn(remain, m_ConfCraftFormula->produceCostTime);
  m_CraftingMaxNum = m_CraftData->CanCraftNum() + m_CraftingCurNum;
}

// Draws the whole row. The order matters: the item's picture and owned count come first, because
// SetCraftState greys the picture and hides the count of a locked formula. The last three calls do
// nothing unless the row is in the state they serve.
void Row::UpdateView() {
  HOTFIX(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  if (const auto item = ConfItem::Get(formula.craftItem)) {
    ShowItem(*item);
    Text_Name->SetText(ToUpper(Tr(item->name)));
    const int owned = ItemModel::Instance().GetNumByID(item->sn);
    Text_Num->SetText("x" + NumHelper::WholeNumber(owned));
    // An item that the player doesn't own shows no count rather than "x0".
    Text_Num->GetNode().SetActive(owned > 0);
  }
  GameButton_ItemTip->GetNode().SetActive(!formula.tipsTitle.empty());
  for (const Ref<Label>& desc : {Text_ResearchDesc, Text_CraftDesc, Text_LockDesc})
    desc->SetText(Tr(formula.craftDesc));
  Text_LockTitle->SetText(Tr("blacksmith_craft_panel_desc_006", formula.craftLevel));
  Text_Name->SetTint(m_CraftState == CraftState::Lock ? ProductionRows::kLockedName : kWhite);
  ProductionRows::SetPreview(GetNode(), Rect_Outline, m_IsLastItem);
  SetCraftState();
  SetResearching();
  SetCraftingNum();
  SetCraftingButton();
}

void Row::SetCraftState() {
  HOTFIX(this);
  using enum ::CraftState;
  if (m_CraftState == None) return;
  const bool busy = Forge().IsWorking(m_BuildingId, m_CraftId);
  // These range tests depend on the order of the enum: the research states must stay together from
  // Research to ResearchDone, and the craft states must follow from Craft on. A new state put in
  // between changes which parent is shown.
  const bool researching = m_CraftState >= Research && m_CraftState <= ResearchDone;
  const bool crafting = m_CraftState >= Craft;
  Rect_Lock->SetActive(m_CraftState == Lock);
  // The lock picture also marks a formula that is waiting on research or at work, while the lock
  // panel is for locked formulas alone.
  Image_Lock->SetActive(m_CraftState == Lock || m_CraftState == ResearchWaiting || busy);
  Rect_ResearchParent->SetActive(researching);
  Rect_Research->SetActive(m_CraftState == Research);
  ProductionRows::ShowStartButton(*GameButton_Research, m_SCBuildingCraft->getResearchId(),
                                  m_CraftId);
  Rect_Researching->SetActive(m_CraftState == Researching);
  Rect_ResearchWaiting->SetActive(m_CraftState == ResearchWaiting);
  Rect_ResearchDone->SetActive(m_CraftState == ResearchDone);
  Rect_CraftParent->SetActive(crafting);
  Rect_Craft->SetActive(m_CraftState == Craft);
  ProductionRows::ShowStartButton(*GameButton_Craft, m_SCBuildingCraft->getBuildId(), m_CraftId);
  Rect_Crafting->SetActive(m_CraftState == Crafting);
  Rect_CraftDone->SetActive(m_CraftState == CraftDone);
  if (m_CraftState == CraftDone) {
    Text_CraftDoneDesc->SetText(
        TrCount("blacksmith_craft_panel_desc_012", m_SCBuildingCraft->getItemCnt()));
  }
  GuideFacts& guide = GuideFacts::Instance();
  if (m_CraftState == Lock) {
    Image_LockBg->SetActive(true);
    Image_Icon->SetTint(kGray);
    Text_Num->GetNode().SetActive(false);
  } else if (m_CraftState == Crafting) {
    // The free button takes the place of the paid one during the guide, so exactly one of them
    // shows while crafting.
    GameButton_Crafting->GetNode().SetActive(!guide.IsGuide());
    GameButton_CraftingFree->GetNode().SetActive(guide.IsGuide());
  } else if (m_CraftState == CraftDone && guide.Id() == ForgeGuideStep::kFreeFinish) {
    CraftModel::CSCraftDrawItem(m_BuildingId);
    guide.Next();
  }
}

// Redraws the countdown and the gem price, which depends on the time left out of the whole
// duration. A research is priced as a single unit. It is called on timer frames in any state,
// hence the early return.
void Row::SetResearching() {
  HOTFIX(this);
  if (m_CraftState != CraftState::Researching) return;
  const int remain = m_CraftData->EndTime - Now();
  Text_ResearchingTime->SetText(TimeHelper::ToTimeText4(remain));
  Text_ResearchingGemNum->SetText(NumHelper::WholeNumber(
      CraftModel::GetBuildingSkipCost(1, m_ConfCraftFormula->researchSkipCost, remain,
                                      m_CraftData->EndTime - m_CraftData->StartTime)));
  AdaptiveCostButton1_Researching->Init();
}

void Row::SetCraftingNum() {
  HOTFIX(this);
  if (m_CraftState != CraftState::Crafting) return;
  Text_CraftingDesc->SetText(Tr("blacksmith_craft_panel_desc_003", m_CraftingCurNum));
  // The label gets the units that can still be added: with 3 queued of at most 7, that is 4.
  Text_CraftingNum->SetText(ProductionRows::MoreText(m_CraftingMaxNum - m_CraftingCurNum));
}

// The price is worked out from the local count, so it follows an edit before the server has heard
// of it.
void Row::SetCraftingButton() {
  HOTFIX(this);
  if (m_CraftState != CraftState::Crafting) return;
  const int remain = m_CraftData->EndTime - Now();
  Text_CraftingTime->SetText(TimeHelper::ToTimeText4(remain));
  Text_CraftingGemNum->SetText(NumHelper::WholeNumber(
      CraftModel::GetBuildingSkipCost(m_CraftingCurNum, m_ConfCraftFormula->produceSkipCost, remain,
                                      m_CraftData->EndTime - m_CraftData->StartTime)));
  AdaptiveCostButton1_Crafting->Init();
}

void Row::OnUpdate() {
  HOTFIX(this);
  // A row may be updated before SetData has given it anything to show.
  if (!m_CraftData || !m_ConfCraftFormula) return;
  // This check comes before the timer gate, so it runs on each frame. The window hears false once
  // after the last count click has been quiet long enough, and may then refresh the rows again.
  if (m_CraftingClick && ProductionRows::IsQuietAfter(m_CraftingClickTime)) {
    m_CraftingClick = false;
    m_CraftingClickCallback(false);
  }
  if (!ProductionRows::IsTimerFrame()) return;
  SetResearching();
  SetCraftingNum();
  // A forced guide leaves the time and price of the crafting button as they were last drawn.
  if (!GuideFacts::Instance().IsForceGuide()) SetCraftingButton();
}

void Row::ClickItemTip() {
  HOTFIX(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  TipManager::ShowCommonTip(Tr(formula.tipsTitle), Tr(formula.tipsDesc),
                            GameButton_ItemTip->GetNode().WorldPosition() + kTipOffset, kTipPivot);
}

void Row::OpenConsume(CraftConsumeType type) const {
  HOTFIX(this, type);
  WindowManager::ShowWindow(WindowType::Window_BuildCraftConsume,
                            BuildCraftConsumeParam{type, m_SCBuildingCraft, m_ConfCraftFormula});
}

void Row::ClickResearch() {
  HOTFIX(this);
  // The model is asked for its current snapshot instead of using the one held since SetData, so
  // that a research begun in the meantime is noticed. With no snapshot the dialog opens without
  // this check.
  const auto snapshot = Forge().GetBuildingCraft(m_BuildingId);
  if (snapshot && ProductionRows::RefuseSecondResearch(snapshot->getResearchId(), m_CraftId))
    return;
  OpenConsume(CraftConsumeType::Research);
}

void Row::ClickResearching() {
  HOTFIX(this);
  Forge().CSCompleteCraftResearch(m_BuildingId, true);
}

void Row::ClickResearchDone() {
  HOTFIX(this);
  CraftModel::CSCraftDrawResearchItem(m_BuildingId);
}

void Row::ClickCraft() {
  HOTFIX(this);
  const auto snapshot = Forge().GetBuildingCraft(m_BuildingId);
  if (snapshot && ProductionRows::RefuseSecondProduction(snapshot->getBuildId(), m_CraftId)) return;
  OpenConsume(CraftConsumeType::Craft);
  // Reached only when the dialog has been asked for, so a refused tap leaves the guide on its
  // step.
  GuideFacts::Instance().NextIfGuide();
}

void Row::ClickCrafting() {
  HOTFIX(this);
  Forge().CSCompleteCraftBuildItem(m_BuildingId, true);
}

void Row::ClickCraftingFree() {
  HOTFIX(this);
  // While the guide plays on local data the craft is finished locally, and the return keeps the
  // request from being sent.
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    GuideOfflineManager::FinishCraftLocally(m_BuildingId);
    return;
  }
  msg::CSCompleteCraftBuildItem request;
  request.setBuildingId(m_BuildingId);
  Net::Send(request, true);
}

void Row::ClickCraftDone() {
  HOTFIX(this);
  CraftModel::CSCraftDrawItem(m_BuildingId);
}

// The count of this one building class can be changed only while its switch is on. Other classes
// pass without the switch being asked.
bool Row::MayChangeCount() const {
  HOTFIX_RETURN(this);
  return m_ConfCraftFormula->buildingClass != kHunterLodgeClass ||
         ApplicationModel::Instance().HunterHouseSwitch();
}

void Row::ClickAdd() {
  HOTFIX(this);
  if (!MayChangeCount()) return;
  // The flag and the time start the quiet wait, and another click starts it anew. The window is
  // told before the count changes, so its timer refresh is already held back when the edit
  // happens.
  m_CraftingClick = true;
  m_CraftingClickTime = Clock::RealTime();
  m_CraftingClickCallback(true);
  AddOne(1);
}

// While the button is held, each repeat adds a unit, and the repeat number decides whether the
// count is sent along the way. Letting go sends the final count, which covers the repeats that
// weren't sent. PressDel works the same way.
void Row::PressAdd(bool held, int repeat) {
  HOTFIX(this, held, repeat);
  if (!MayChangeCount()) return;
  m_LongPressCallback(held);
  if (held) return AddOne(repeat);
  SendCount();
}

void Row::ClickDel() {
  HOTFIX(this);
  if (!MayChangeCount()) return;
  m_CraftingClick = true;
  m_CraftingClickTime = Clock::RealTime();
  m_CraftingClickCallback(true);
  RemoveOne(1);
}

void Row::PressDel(bool held, int repeat) {
  HOTFIX(this, held, repeat);
  if (!MayChangeCount()) return;
  m_LongPressCallback(held);
  if (held) return RemoveOne(repeat);
  SendCount();
}

void Row::AddOne(int repeat) {
  HOTFIX(this, repeat);
  if (m_CraftState != CraftState::Crafting) return;
  // With nothing more affordable, the cost tip opens in place of a change and gets this row's data
  // to show what is lacking.
  if (m_CraftingCurNum >= m_CraftingMaxNum) {
    return WindowManager::ShowWindow(WindowType::Window_CraftCostConsumeTip, m_CraftData);
  }
  Reserve(1, repeat);
}

void Row::RemoveOne(int repeat) {
  HOTFIX(this, repeat);
  if (m_CraftState != CraftState::Crafting) return;
  // The last unit isn't taken off directly: going from 1 to 0 ends the production, so the player
  // is asked first. With 2 queued, one can still be removed at once.
  if (m_CraftingCurNum < 2) {
    return ProductionRows::AskToStop("stop_crafting_title_001", "stop_crafting_desc_001",
                                     "UI_Window_BagScript_07",
                                     {this, [this] { StopProduction(); }});
  }
  // When the token limit is reached, the player has to agree before a unit is given back. The
  // dialog's answer removes one unit as a single step, whatever repeat number opened it.
  if (m_CraftData->IsTokenMax()) {
    return ProductionRows::AskToRemove("UI_Window_BagScript_07",
                                       {this, [this] {
                                          TakeOneBack(1);
                                          Notify(ApplicationCMD::CRAFT_RESET_TOKEN_REFRESH);
                                        }});
  }
  TakeOneBack(repeat);
}

void Row::TakeOneBack(int repeat) {
  HOTFIX(this, repeat);
  Reserve(-1, repeat);
}

// Changes the local queue by `units`, 1 or -1 here. The data takes the opposite sign: adding one
// to 3 calls ChangeCraftData(-1) and makes the count 4. The maximum is worked out after both
// steps, so if the affordable number fell from 4 to 3 it stays 7. Computed earlier, it would mix
// old and new numbers.
void Row::Reserve(int units, int repeat) {
  HOTFIX(this, units, repeat);
  m_CraftData->ChangeCraftData(-units);
  m_CraftingCurNum += units;
  m_CraftData->RefreshCraftTokenData();
  m_CraftingMaxNum = m_CraftData->CanCraftNum() + m_CraftingCurNum;
  SetCraftingNum();
  SetCraftingButton();
  if (ProductionRows::SendsAt(repeat)) SendCount();
}

// Runs once the player has agreed to stop. The pending click is ended first, so the window accepts
// timer refreshes again, and the window gets the data to redraw its counters. A count of 0 is what
// asks the server to stop.
void Row::StopProduction() {
  HOTFIX(this);
  m_CraftingClick = false;
  m_CraftingClickCallback(false);
  Notify(ApplicationCMD::REFRESH_CRAFT_TOKEN, m_CraftData);
  SetCraftingNum();
  SetCraftingButton();
  m_CraftingCurNum = 0;
  CraftModel::CSCraftChangeCount(m_BuildingId, 0);
}

void Row::SendCount() const {
  HOTFIX(this);
  // A button may be let go after the state has changed, and then there is no queue to send a count
  // for. Zero is allowed through.
  if (m_CraftState != CraftState::Crafting || m_CraftingCurNum < 0) return;
  CraftModel::CSCraftChangeCount(m_BuildingId, m_CraftingCurNum);
}
