/*
 * Shows one building in either of two dialogs: its present level, with an offer to move it, or its
 * next level, with the price and the upgrade request. Both take the building from their params in
 * OnData and draw the picture and stats through ShowBuilding. They also share a flag that a tap
 * beside the dialog or an upgrade request raises. Closing uses it up and has the city ignore
 * presses for a moment.
 */
#include "home/ui/windows/building_windows.h"

#include <utility>

#include "assets/icons/icon_dictionaries.h"
#include "common/jump_manager.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_game_resource.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "home/ui/scene/home_screen_element.h"
#include "home/ui/windows/stat_rows.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

using enum eBuildingType;

namespace {

constexpr int kUpgradeGuideStep = 220005;
// The longest gap between the two taps of a double tap, in real seconds.
constexpr double kDoubleTapGap = 0.4;

// The caller decides whether the requirement is met, as one compares levels and the other tokens.
void ShowRequirement(Label& label, int amount, bool is_met) {
  label.SetText(NumHelper::WholeNumber(amount));
  label.SetTint(is_met ? UIColor::green1 : UIColor::red3);
}

void MoveToBuilding() {
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  // The level found lacking is the Stronghold's, so the jump leads there.
  JumpManager::Instance().Jump(eJumpType::HomeBuilding, {Stronghold});
}

}  // namespace

void BuildingDialog::ShowBuilding(std::span<const BuildingStat> stats, const std::string& summary) {
  HOTFIX(this, stats, summary);
  SetIcon(Child<Image>("Image_Building"), IconType::BuildingIcon, Row().buildingIcon,
          &NeedUnload());
  ShowStatRows(Child("Rect_Stats"), stats, stat_rows_, NeedUnload());
  SetShown("Rect_Other", !summary.empty());
  SetText("Text_Other", summary);
  // Either block is enough to keep the background. A kind with neither loses it and is logged, so
  // a new kind needs stats or a summary; in the upgrade dialog the College passes no summary and
  // depends on its stats.
  const bool has_block = !stats.empty() || !summary.empty();
  SetShown("Image_Bg1", has_block);
  if (!has_block) LogError("未处理的类型 ---{}", static_cast<int>(Kind()));
}

void Window_BuildingInfoScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_OK", &Window_BuildingInfoScript::onHandleClickOK);
}

void Window_BuildingInfoScript::OnData() {
  HOTFIX(this);
  const ConfBuildingClass& kind = *ConfBuildingClass::Get(Row().buildingClass);
  const BuildingRecord building =
      HomeModel::Instance().GetBuildingByBId(DataAs<Param>().BuildingID);
  SetText("Text_Title", Tr(kind.name));
  // The level comes from the player's record; where the lookup finds none, that of the config row
  // is shown.
  SetText("Text_BuildLevel",
          Tr("building_more_panel_title_001", building ? building->level : Row().level));
  SetText("Text_Details", Tr(kind.buildingDetails));
  ShowBuilding(StatsOf(Row()), SummaryOf(Row()));
  SetShown("Text_CastleLimitLv", Kind() == Stronghold);
  SetText("Text_CastleLimitLv",
          Tr("building_castle_max_level_txt", ApplicationModel::Instance().StrongholdLevelLimit()));
  // CanMove picks the label here and the action in onHandleClickOK, so the two stay in agreement.
  SetText("GameButton_OK/Text", Tr(CanMove() ? "building_remove_btn_001" : kOkKey));
}

bool Window_BuildingInfoScript::CanMove() const {
  HOTFIX_RETURN(this);
  return Kind() != Stronghold && Kind() != Watchtower && Kind() != College;
}

// The relocation window closes this one by opening.
void Window_BuildingInfoScript::onHandleClickOK() {
  HOTFIX(this);
  const BuildingRecord building =
      HomeModel::Instance().GetBuildingByBId(DataAs<Param>().BuildingID);
  // For a building without a record, or one that may not move, the button just closes the dialog.
  if (!building || !CanMove()) return Close();
  Notify(ApplicationCMD::START_RELOCATE, building);
}

void Window_BuildingUpGradeScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_UpGrade", &Window_BuildingUpGradeScript::onHandleClickUpGrade);
}

void Window_BuildingUpGradeScript::OnData() {
  HOTFIX(this);
  const auto next_row = ConfBuilding::Get(Row().nextLevelSn);
  // The last level has no next row, so the present one stands in for it. A level 5 row followed by
  // level 6 gives a title for 6, while a last row at level 10 gives 10 and is compared with
  // itself.
  const ConfBuilding& next = next_row ? *next_row : Row();
  SetText("Text_Title", Tr("UI_Window_BuildingUpGrade_01", next.level));
  // Time, required level and price are those of the present row; `next` serves only the title and
  // the gains.
  SetText("Text_NeedTime", TimeHelper::ToTimeText4(Row().upgradeTime));
  // The Stronghold's own dialog hides this requirement, but the click still tests it.
  SetShown("Rect_NeedMainCity", Kind() != Stronghold);
  ShowRequirement(*Child<Label>("Text_NeedMainCityLevel"), Row().holdlLevel, mainCityLevelEnough());
  ShowPrice();
  // What the college's levels bring is told in its info window only.
  ShowBuilding(StatsWithGains(Row(), next), Kind() == College ? "" : SummaryOf(Row()));
  // Registered each time the dialog is filled, and removed under the same step in OnClose.
  GuideFacts::Instance().Add(kUpgradeGuideStep, Child("GameButton_UpGrade"));
}

void BuildingDialog::OnClose() {
  HOTFIX(this);
  LetTheCityTakeTaps();
  DialogWindow::OnClose();
}

void BuildingDialog::OnBlockerClick() {
  HOTFIX(this);
  // Only raises the flag; the wait itself starts when the dialog closes.
  KeepTheNextTapOffTheCity();
}

void BuildingDialog::KeepTheNextTapOffTheCity() {
  HOTFIX(this);
  next_tap_off_city_ = true;
}

void BuildingDialog::LetTheCityTakeTaps() {
  HOTFIX(this);
  // Reading the flag also clears it, so one raise gives one wait and a later plain close gives
  // none. A second tap 0.3 seconds after closing is ignored, one after 0.5 seconds is taken.
  if (std::exchange(next_tap_off_city_, false)) HomeScreenElement::IgnorePressesFor(kDoubleTapGap);
}

void Window_BuildingUpGradeScript::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kUpgradeGuideStep);
  LetTheCityTakeTaps();
}

void Window_BuildingUpGradeScript::ShowPrice() {
  HOTFIX(this);
  const ConfGameResource& resource = *ConfGameResource::Get(Row().upgradeResource);
  SetIcon(Child<Image>("Price/Image_Icon"), IconType::Token, resource.resIcon, &NeedUnload());
  // Holding exactly the cost counts as met: 300 held against 300 is green.
  ShowRequirement(*Child<Label>("Text_NeedTokNum"), Row().upgradeCost,
                  PlayerModel::Instance().GetTokForString(resource.resType) >= Row().upgradeCost);
}

bool Window_BuildingUpGradeScript::mainCityLevelEnough() const {
  HOTFIX_RETURN(this);
  // An equal level is enough: a requirement of 7 is met at 7 and not at 6.
  return HomeModel::Instance().StrongholdLevel() >= Row().holdlLevel;
}

void Window_BuildingUpGradeScript::onHandleClickUpGrade() {
  HOTFIX(this);
  if (mainCityLevelEnough()) {
    // Raised before the request because the reply closes the dialog. The flag stays up until then,
    // however long the reply takes, so the wait counts from the closing and not from the tap.
    KeepTheNextTapOffTheCity();
    return HomeModel::Instance().CSUpgradeBuilding(DataAs<Param>().BuildingID);
  }
  // Nothing is sent on this path; the prompt names the level needed, and its one button leads to
  // the Stronghold.
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr("insufficient_castle_level_title_001"),
                         .InfoID = Tr("insufficient_castle_level_desc_001", Row().holdlLevel),
                         .OK = {this, [] { MoveToBuilding(); }},
                         .OKID = "insufficient_gems_panel_btn_001",
                         .OpenType = OpenTwiceNotarizeType::OneOK});
}

eBuildingType BuildingDialog::Kind() const {
  HOTFIX_RETURN(this);
  return DataAs<Param>().eBuildingType;
}
