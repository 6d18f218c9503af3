/*
 * Lets the player choose what a troop is converted into, compares the two side by side and sends
 * the request. The choice and the cool-down flag live in the shared `TroopSelection`, while the
 * costs and holdings are kept in the window. Data sets up the targets and the listeners, and each
 * later change of choice, tokens or troops runs through `initUI`, which redraws both sides. The
 * convert button is worked out again whenever the choice, the price or the cool-down changes, and
 * the click checks all of them once more before it sends.
 */
#include "troops/ui/troop_convert_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_transform.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"
#include "troops/model/barracks.h"
#include "troops/model/troop_bonuses.h"
#include "troops/model/troop_growth.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/time_helper.h"

namespace {

using Window = Window_TroopConvertScript;

constexpr int kTalentRows = 3;
// The cool-down is looked at on every thirtieth frame, which is enough for a text that counts
// whole seconds.
constexpr int kCoolDownFrames = 30;
constexpr Vec2 kTipAbove{0, 0.7F};
constexpr float kTipPivot = 0.5F;
constexpr char kInfo[] = "Image_Bgbb/Rect_TroopInfo/";
constexpr char kLeft[] = "Image_Bgbb/Rect_TroopInfo/Rect_ConvertLeft/";
constexpr char kRight[] = "Image_Bgbb/Rect_TroopInfo/Rect_ConvertRight/";
constexpr char kConsume[] = "Image_Bgbb/Rect_TroopInfo/Rect_Consume/";
constexpr char kTalents[] =
    "Image_Bgbb/Rect_TroopInfo/Rect_ConvertRight/Rect_TroopItem/Rect_TroopTalentAttribute/"
    "Image_Bg/";

// A reference into the shared selection, so what is written through it outlives this window and
// has to be reset on new data.
TroopSelection::Conversion& Selection() { return TroopSelection::Instance().conversion; }

std::string StatRow(const char* side, int stat) {
  return fmt::format("{}Rect_TroopAttribute/Image_Bg/VerticalLayoutGroup/Rect_Buff{}", side, stat);
}

std::string TalentRow(int row) {
  return fmt::format("{}VerticalLayoutGroup/Rect_Buff{}", kTalents, row);
}

Ptr<const ConfImpact> FirstImpact(const std::vector<int>& impacts) {
  return impacts.empty() ? nullptr : ConfImpact::Get(impacts.front());
}

}  // namespace

Window::Window_TroopConvertScript()
    : TroopGrowthWindow({.back_to = TroopListFromType::Convert,
                         .both_short = TroopExchangeFunc::kConvertBoth,
                         .one_short = TroopExchangeFunc::kConvertOne}) {}

void Window::OnInit() {
  HOTFIX(this);
  TroopGrowthWindow::OnInit();
  Bind(GameButton_Convert, std::string(kInfo) + "GameButton_Convert");
  Bind(Toggle_ShowMaxLevelData, std::string(kRight) + "Toggle_ShowMaxLevelData");
  scrollViewLoop_TroopLoopList->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window::UpdateTroopItemInfo);
  OnClick(GameButton_Convert, &Window::OnConvertClick);
  On(Toggle_ShowMaxLevelData->on_changed, &Window::OnShowMaxLevelData);
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    const TroopStatLook& look = kTroopStatLooks.at(stat - 1);
    for (const char* side : {kLeft, kRight}) {
      const std::string row = StatRow(side, stat);
      // The look and the row's path are captured by value, because both belong to one turn of the
      // loop and the click comes long after it. The path is kept to place the tip over the row
      // that was clicked.
      OnClick(row, [this, look, row] { OnBuffClick(look.tip_title, look.tip_text, row); });
    }
    // The first three talent rows reuse the tips of the first three stats. The row after them is
    // the talent skill, which has a handler of its own.
    if (stat <= kTalentRows) {
      OnClick(TalentRow(stat),
              [this, look, stat] { OnBuffClick(look.tip_title, look.tip_text, TalentRow(stat)); });
    }
  }
  OnClick(TalentRow(kTalentRows + 1), &Window::onHandleTalentSkill);
  OnClick(std::string(kRight) + "Rect_TroopAttribute/Image_Bg/Image_TroopSkill",
          &Window::onHandleTroopSkill);
}

void Window::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  // Everything below dereferences the troop and its table row without asking again, so data
  // without them is refused here.
  if (!param.TroopData || !param.TroopData->ConfTroops) {
    throw std::invalid_argument("The conversion window needs a troop that has a table row");
  }
  isShowMaxLevelData = false;
  // Set silently, so that resetting the toggle does not run `OnShowMaxLevelData`, which would
  // redraw before the new targets are set.
  Toggle_ShowMaxLevelData->SetOnSilently(false);
  setData();
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window::initUI);
  On(TroopModel::Instance().OnUpdate, [this](const TroopPtr&) { initUI(); });
  On(RunTimer::Instance().OnUpdate, &Window::UpdateTroopTransTime);
  // Data can arrive while the window is already open; the drawing is then started from here, after
  // the targets are ready.
  if (IsOpen()) OnOpen();
}

void Window::OnOpen() {
  HOTFIX(this);
  initUI();
  InitTroopTransTime();
}

// Nothing chosen on an earlier opening survives, even when this troop can become nothing.
void Window::setData() {
  HOTFIX(this);
  legendTroopDatas = ConversionTargets(*param.TroopData);
  // A troop with no targets is not recorded as the source either, which keeps the button off and
  // makes a click do nothing.
  Selection().ToBeConvertTroopData = legendTroopDatas.empty() ? nullptr : param.TroopData;
  SetConvertToTroopData(nullptr);
}

// Stores the choice and shows or hides what depends on it. Null clears the price as well. With a
// target, the price is still the former one until `setCost` runs, so a caller that chooses a
// target must follow with `initUI`, as `ClickTroopItem` does.
void Window::SetConvertToTroopData(TroopPtr target) {
  HOTFIX(this, target);
  Selection().ConvertToTroopData = std::move(target);
  const bool chosen = static_cast<bool>(Selection().ConvertToTroopData);
  Child("Image_Bgbb/Rect_TroopInfo/Rect_ConvertRight")->SetActive(chosen);
  for (const char* name : {"Image_CostItem", "Text_CostItemNum"}) {
    Child(std::string(kConsume) + name)->SetActive(chosen);
  }
  // Food and iron stay visible without a target, so they are put back to zero in white; the item's
  // icon and count are hidden above instead.
  if (!chosen) {
    hasCost = false;
    costFoodTok = costIronTok = costItemTok = 0;
    for (const char* name : {"Text_CostFoodNum", "Text_CostIronNum"}) {
      const Ref<Label> cost = Child<Label>(std::string(kConsume) + name);
      cost->SetText("x0");
      cost->SetTint(kWhite);
    }
  }
  RefreshButton();
}

void Window::InitTroopTransTime() {
  HOTFIX(this);
  const int64_t left =
      TroopConversionCoolDownLeft(PlayerInfoModel::Instance().CurrentTimestampMiSecond());
  // The flag follows the milliseconds and the text the whole seconds: with 500 left, the cool-down
  // still holds while the text is given 0.
  Selection().isTroopTransCD = left > 0;
  Child("Image_Bgbb/Rect_Top/Time")->SetActive(left > 0);
  if (left > 0) SetText("Image_Bgbb/Rect_Top/Time/Item/Text", TimeHelper::ToTimeText9(left / 1000));
  RefreshButton();
}

void Window::UpdateTroopTransTime() {
  HOTFIX(this);
  if (Clock::Frame() % kCoolDownFrames == 0) InitTroopTransTime();
}

void Window::RefreshButton() {
  HOTFIX(this);
  const TroopSelection::Conversion& chosen = Selection();
  // Being able to pay is not a condition here. The button stays on with too few resources, so that
  // the click can explain the shortage or offer an exchange.
  GameButton_Convert->SetButtonEnable(chosen.ToBeConvertTroopData && chosen.ConvertToTroopData &&
                                      hasCost && !chosen.isTroopTransCD);
}

// The holdings must be read first, because drawing the target ends in `setCost`, which compares
// the price with them. Without a target that step leaves at once and the cleared price stands.
void Window::initUI() {
  HOTFIX(this);
  initTok();
  initTroopList();
  setConvertToTroopProperty();
  setToBeConvertTroopProperty();
}

void Window::initTok() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  haveFoodTok = player.Food();
  haveIronTok = player.Mineral();
  ShowHeld();
}

void Window::initTroopList() {
  HOTFIX(this);
  PrepareGrid(static_cast<int>(legendTroopDatas.size()));
}

void Window::UpdateTroopItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  // The grid can hand over an item past the end of the list; it is hidden and left before the list
  // is indexed.
  item->SetActive(index < std::ssize(legendTroopDatas));
  if (!item->IsActive()) return;
  item->Require<TroopsItem_New>()->InitUI(
      legendTroopDatas[index],
      {.type = OpenTroopItemType::FromTroopConvert, .isShowTeam = true, .isShowEffect = true},
      Handle<void(const TroopPtr&)>(&Window::ClickTroopItem));
}

void Window::ClickTroopItem(const TroopPtr& troop) {
  HOTFIX(this, troop);
  // No target can be picked during the cool-down, and the former choice stays. The flag read here
  // is the one `InitTroopTransTime` last stored.
  if (Selection().isTroopTransCD) return TipManager::ShowErrorTip("UI_Window_TroopConvert_In_CD");
  SetConvertToTroopData(troop);
  initUI();
}

// The target is shown either at grade 0 or at its highest grade, never between. The grade's label
// and the skill's tip both ask here, so they agree with the toggle.
int Window::ShownGrade() const {
  HOTFIX_RETURN(this);
  const TroopPtr& target = Selection().ConvertToTroopData;
  return isShowMaxLevelData && target ? target->ConfTroops->maxEvolveLevel : 0;
}

// Draws the target at level 1 without evolution or, with the toggle on, at its highest level and
// grade. The toggle calls this directly, so the price is then compared with the holdings of the
// last `initTok`.
void Window::setConvertToTroopProperty() {
  HOTFIX(this);
  const TroopPtr target = Selection().ConvertToTroopData;
  if (!target) return;
  const ConfTroops& kind = *target->ConfTroops;
  const std::string right = kRight;
  Child<TroopsItem_New>(right + "Rect_TroopItem/TroopsItem_New")
      ->InitUI(target, {.type = OpenTroopItemType::FromTroopConvert});
  SetText(right + "Rect_TroopItem/Text_TroopName", Tr(kind.name));
  const int level = isShowMaxLevelData ? kind.maxLevel : 1;
  SetText(right + "Rect_TroopItem/Text_ShowTroopLevel", Tr("UI_Window_EditTeamScript_15", level));
  SetText(right + "Rect_TroopItem/Image_Evolution/Text_EvolutionLevel",
          std::to_string(ShownGrade()));

  const auto grade = isShowMaxLevelData ? TroopEvolveRow(kind, kind.maxEvolveLevel) : nullptr;
  // Stats arrive in an array that starts at 0 while the rows are numbered from 1, hence the step
  // back by one. A stat of 0 hides its row.
  const auto stats = TroopStats(kind, target->ID, level, grade);
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    const std::string row = StatRow(kRight, stat);
    Child(row)->SetActive(stats[stat - 1] != 0);
    SetText(row + "/Text", Tr("UI_Window_EditTeamScript_16", stats[stat - 1]));
  }
  const auto buffs = TroopBonusRow(kind, level);
  for (int row = 1; row <= kTalentRows; ++row) {
    // The talent rows read the bonus columns right after the stats: row 1 takes column
    // `kTroopStats` + 1. Without a bonus row for this level they count as 0 and are hidden.
    const int value = buffs ? BuffColumn(*buffs, kTroopStats + row) : 0;
    Child(TalentRow(row))->SetActive(value != 0);
    SetText(TalentRow(row) + "/Text", Tr("UI_Window_EditTeamScript_16", value));
  }
  const auto talent = kind.talentSkill != 0 ? ConfSkill::Get(kind.talentSkill) : nullptr;
  const auto impact = talent ? FirstImpact(talent->impactFriend) : nullptr;
  // The talent's row needs an icon and a positive value; short of either it is hidden and keeps
  // its old text unseen.
  const bool has_talent = impact && !impact->buffIcon.empty() && impact->data1 > 0;
  Child(TalentRow(kTalentRows + 1))->SetActive(has_talent);
  if (has_talent) {
    SetText(TalentRow(kTalentRows + 1) + "/Text", Tr("UI_Window_EditTeamScript_16", impact->data1));
    SetIcon(Child<Image>(TalentRow(kTalentRows + 1) + "/Image"), IconType::Buff, impact->buffIcon,
            &NeedUnload());
  }

  const auto skill = kind.skillID != 0 ? ConfSkill::Get(kind.skillID) : nullptr;
  const Ref<Image> skill_icon =
      Child<Image>(right + "Rect_TroopAttribute/Image_Bg/Image_TroopSkill");
  skill_icon->GetNode().SetActive(static_cast<bool>(skill));
  if (skill) SetIcon(skill_icon, IconType::Buff, skill->icon, &NeedUnload());
  // The main and the minor hero class fill icons 1 and 2. A class of 0, or one without a table
  // row, hides its icon, so a former target's cannot remain.
  for (const auto& [index, hero_class] :
       {std::pair(1, kind.mainHeroClass), std::pair(2, kind.minorHeroClass)}) {
    const auto found = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
    const Ref<Image> icon = Child<Image>(fmt::format("{}Image_Talent{}", kTalents, index));
    icon->GetNode().SetActive(static_cast<bool>(found));
    if (found) SetIcon(icon, IconType::Talent, found->icon, &NeedUnload());
  }
  setCost(*target);
}

// A legend without a price shows none, and cannot be chosen for good.
void Window::setCost(const TroopData& target) {
  HOTFIX(this, target);
  const auto row = TroopConversionCost(*target.ConfTroops);
  // This decides whether the button can work at all: no price row means no conversion, which is
  // different from a row whose amounts are 0.
  hasCost = static_cast<bool>(row);
  costFoodTok = row ? row->transformFood : 0;
  costIronTok = row ? row->transformIron : 0;
  costItemTok = row ? row->number : 0;
  haveItemTok = row ? ItemModel::Instance().GetNumByID(row->transformItem) : 0;
  const std::string consume = kConsume;
  ShowCost(*Child<Label>(consume + "Text_CostFoodNum"), costFoodTok, haveFoodTok);
  ShowCost(*Child<Label>(consume + "Text_CostIronNum"), costIronTok, haveIronTok);
  Child(consume + "Image_CostItem")->SetActive(hasCost);
  Child(consume + "Text_CostItemNum")->SetActive(hasCost);
  if (row) {
    // The colour code is a format string picked at run time, which is why it is wrapped in
    // `fmt::runtime`. Only the held count is coloured: 3 held of 5 needed reads 3/5 with the 3 in
    // red, and 5 of 5 turns green.
    const std::string held = fmt::format(
        fmt::runtime(haveItemTok < costItemTok ? colorRedCode : colorGreenCode), haveItemTok);
    SetText(consume + "Text_CostItemNum", FormatShown("{0}/{1}", held, costItemTok));
    if (const auto item = ConfItem::Get(row->transformItem)) {
      SetIcon(Child<Image>(consume + "Image_CostItem"), IconType::Item, item->icon, &NeedUnload());
    }
  }
  RefreshButton();
}

// The source is drawn at its real level and grade whatever the toggle says, so only the right side
// changes with it.
void Window::setToBeConvertTroopProperty() {
  HOTFIX(this);
  const TroopData& source = *param.TroopData;
  const ConfTroops& kind = *source.ConfTroops;
  const std::string left = kLeft;
  Child<TroopsItem_New>(left + "Rect_TroopItem/TroopsItem_New")
      ->InitUI(param.TroopData,
               {.type = OpenTroopItemType::FromTroopConvert, .isShowEffect = true});
  SetText(left + "Rect_TroopItem/Text_TroopName", Tr(kind.name));
  const auto stats =
      TroopStats(kind, source.ID, source.Level, TroopEvolveRow(kind, source.GradeLevel));
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    const std::string row = StatRow(kLeft, stat);
    Child(row)->SetActive(stats[stat - 1] != 0);
    SetText(row + "/Text", Tr("UI_Window_EditTeamScript_16", stats[stat - 1]));
  }
}

void Window::OnShowMaxLevelData(bool on) {
  HOTFIX(this, on);
  isShowMaxLevelData = on;
  if (on) TipManager::ShowErrorTip("barracks_main_panel_desc_005");
  setConvertToTroopProperty();
}

void Window::OnBuffClick(const char* title, const char* info, const std::string& row) {
  HOTFIX(this, title, info, row);
  // The tip's place is taken from the row at the moment of the click, as the layout may have moved
  // since the handler was bound.
  TipManager::ShowCommonTip(Tr(title), Tr(info), Child(row)->WorldPosition() + kTipAbove, kTipPivot,
                            false);
}

void Window::onHandleTalentSkill() {
  HOTFIX(this);
  const TroopPtr& target = Selection().ConvertToTroopData;
  // The handler stays bound whatever is chosen, so no target, a talent of 0 and an absent table
  // row each end it quietly.
  if (!target || target->ConfTroops->talentSkill == 0) return;
  const auto skill = ConfSkill::Get(target->ConfTroops->talentSkill);
  if (!skill) return;
  TipManager::ShowCommonTip(Tr(skill->name), Tr(skill->des),
                            Child(TalentRow(kTalentRows + 1))->WorldPosition() + kTipAbove,
                            kTipPivot, false);
}

void Window::onHandleTroopSkill() {
  HOTFIX(this);
  const TroopPtr& target = Selection().ConvertToTroopData;
  if (!target || target->ConfTroops->skillID == 0) return;
  const auto skill = ConfSkill::Get(target->ConfTroops->skillID);
  const auto impact = skill ? FirstImpact(skill->impactEnemy) : nullptr;
  const int grade = ShownGrade();
  // The shown grade indexes the rates, so a skill without a rate for that grade gives no tip. With
  // the toggle on, the tip quotes the rate of the highest grade, otherwise the first one.
  if (!impact || grade < 0 || grade >= std::ssize(impact->rate)) return;
  const int value = impact->rate[grade];
  TipManager::ShowCommonTip(
      Tr(skill->name), Tr(skill->des, value, value),
      Child(std::string(kRight) + "Rect_TroopAttribute/Image_Bg/Image_TroopSkill")
              ->WorldPosition() +
          kTipAbove,
      kTipPivot, false);
}

// Checks run from what ends the attempt to what can still be settled. A missing choice is silent,
// a cool-down gives a tip, and too few items gives a notice with a single button. Food and iron
// come last because a shortage of those can be met by an exchange.
void Window::OnConvertClick() {
  HOTFIX(this);
  const TroopSelection::Conversion& chosen = Selection();
  if (!chosen.ToBeConvertTroopData || !chosen.ConvertToTroopData || !hasCost) return;
  if (chosen.isTroopTransCD) return TipManager::ShowErrorTip("UI_Window_TroopConvert_In_CD");
  if (haveItemTok < costItemTok) {
    WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                              TwiceNotarizeParam{.TitleID = Tr("insufficient_resources_title_001"),
                                                 .InfoID = Tr("insufficient_resources_desc_001"),
                                                 .OKID = "UI_Window_HeroLevelUpResult_04",
                                                 .OpenType = OpenTwiceNotarizeType::OneOK});
    return TipManager::HideTalentInfoTip();
  }
  // False means that nothing is to be sent from here. The braces hold the source's ID and the
  // target's `sn`, the same two values that `sendTroopConvert` puts in its request.
  if (!CanPayOrOfferExchange(
          costFoodTok, costIronTok,
          {chosen.ToBeConvertTroopData->ID, chosen.ConvertToTroopData->ConfTroops->sn})) {
    return;
  }
  sendTroopConvert();
}

// Only the plain request asks the switch; one that buys the shortfall goes to the server as it is.
void Window::sendTroopConvert() {
  HOTFIX(this);
  if (!ApplicationModel::Instance().FiveStarTroopConvertSwitch()) {
    return TipManager::ShowErrorTip("battle_revive_tips_desc");
  }
  const TroopSelection::Conversion& chosen = Selection();
  msg::CSTroopTransform request;
  // The source is named by its own ID, the target by the `sn` of its table row. Both come from the
  // shared selection, and the caller has already made sure that neither is null.
  request.setTroopId(chosen.ToBeConvertTroopData->ID);
  request.setTargetTroopSn(chosen.ConvertToTroopData->ConfTroops->sn);
  Net::Send(request, true);
}
