/*
 * Adapts the hero-feeding window to levelling: it gives the base the level-up selection, the
 * experience required and a preview of the outcome. When the base calls heroUpgrade, the request
 * goes out through CSHeroUpgrade, or, with local guide data in use, the outcome is worked out here
 * and passed straight to the success handler. A second button leads to levelling by items instead,
 * if the application switch allows it.
 */
#include "heroes/ui/growth/hero_level_up_window.h"

#include "config/tables/conf_hero_up_level.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "guide/offline/guide_offline_manager.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/sc_hero_handler.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

constexpr int kLevelUpGuideStep = 320006;
constexpr int kGuideSteps[] = {320003, 320004, 320005, kLevelUpGuideStep};

HeroSelection::Materials& LevelUpMaterials() { return HeroSelection::Instance().level_up; }

}  // namespace

Window_HeroLevelUpScript::Window_HeroLevelUpScript()
    : HeroFeedWindow(OpenHeroInfoType::FromHeroLevelUp, &LevelUpMaterials) {}

void Window_HeroLevelUpScript::OnInit() {
  HOTFIX(this);
  HeroFeedWindow::OnInit();
  OnClick("GameButton_UseItem", &Window_HeroLevelUpScript::onHandleUseItem);
  // A disabled button reports its taps through an event of its own, so both events lead to one
  // handler, which decides between the window and the tip.
  On(Child<GameButton>("GameButton_UseItem")->onUnEnableClick(), [this] { onHandleUseItem(); });
}

void Window_HeroLevelUpScript::OnOpen() {
  HOTFIX(this);
  HeroFeedWindow::OnOpen();
  if (!hero_) return;
  GuideFacts::Instance().Add(kLevelUpGuideStep, Child("GameButton_LevelUp"));
  // Hidden during a guide, so that the player is not led away from feeding heroes.
  Child("GameButton_UseItem")
      ->SetActive(!GuideFacts::Instance().IsGuide() &&
                  ApplicationModel::Instance().HeroLevelUpByItemSwitch());
  // The items' button and the sort button stand side by side: their captions at one size.
  FitLabelsAlike(*Child("Rect_Tools"), "Text");
}

void Window_HeroLevelUpScript::OnClose() {
  HOTFIX(this);
  // OnOpen adds only the last of these steps; the other three are withdrawn here as well, so none
  // of them outlives the window.
  for (const int step : kGuideSteps) GuideFacts::Instance().Remove(step);
  HeroFeedWindow::OnClose();
}

int Window_HeroLevelUpScript::Requirement() const {
  HOTFIX_RETURN(this);
  // Without a row for the level there is nothing to reach, which is told by 0.
  return hero_->ConfHeroUpLevel ? hero_->ConfHeroUpLevel->upgradeExp : 0;
}

int Window_HeroLevelUpScript::ExchangeFunc() const {
  HOTFIX_RETURN(this);
  return HeroExchangeFunc::kLevelUp;
}

void Window_HeroLevelUpScript::ClickHeroItem(const HeroPtr& hero) {
  HOTFIX(this, hero);
  HeroFeedWindow::ClickHeroItem(hero);
  GuideFacts::Instance().NextIfGuide();
}

void Window_HeroLevelUpScript::ShowMore(const LevelUpPreview& preview) {
  HOTFIX(this, preview);
  Child<GameButton>("GameButton_UseItem")->SetButtonEnable(LevelsLeftInRank(*hero_) > 0);
}

void Window_HeroLevelUpScript::MarkRequest() {
  HOTFIX(this);
  HeroSelection::Instance().IsNormalHeroLevelUp = true;
}

void Window_HeroLevelUpScript::heroUpgrade() {
  HOTFIX(this);
  // Raised ahead of both branches, so the flag is already set when the success handler runs in the
  // local one.
  MarkRequest();
  if (GuideOfflineManager::Instance().IsUseLocalData() && hero_->Dhero) {
    // Must be taken before InitData, because it is reckoned from the hero as it stands and from
    // the picks.
    const LevelUpPreview preview = Preview();
    // A copy is edited, so the hero keeps its old record until InitData. Level 5 with 2 levels
    // gained and 30 experience left becomes level 7 with 30, or with 0 if the preview reports the
    // maximum.
    msg::DHero record = *hero_->Dhero;
    record.setLevel(record.getLevel() + preview.levels_gained);
    // As the server does: what is held at a level that cannot be left is dropped.
    record.setExp(preview.is_max ? 0 : preview.exp_left);
    // No roster update follows, so the hero itself takes the gain; the result compares it with
    // the copy kept when the level-up was asked for.
    const HeroPtr held = HeroModel::Instance()[hero_->ID];
    (held ? held : hero_)->InitData(record);
    StopFollowingRoster();
    return SCHeroHandler::SCHeroUpgradeSuccessful(record);
  }
  CSHeroUpgrade(*hero_, Picked());
  StopFollowingRoster();
}

void Window_HeroLevelUpScript::onHandleUseItem() {
  HOTFIX(this);
  // Asked again at the tap, since the button's visibility was settled when the window opened.
  if (!ApplicationModel::Instance().HeroLevelUpByItemSwitch()) return;
  if (LevelsLeftInRank(*hero_) == 0) return TipManager::ShowErrorTip("promote_item_des2");
  WindowManager::ShowWindow(WindowType::Window_LevelUpUseItem, HeroParam{hero_});
}

LevelUpPreview Window_HeroLevelUpScript::Preview() const {
  HOTFIX_RETURN(this);
  return PreviewLevelUp(*hero_, Picked());
}

int Window_HeroLevelUpScript::LevelsLeft() const {
  HOTFIX_RETURN(this);
  return LevelsLeftInRank(*hero_);
}

bool Window_HeroLevelUpScript::CanGrow() const {
  HOTFIX_RETURN(this);
  return CanStillGrow(*hero_);
}
