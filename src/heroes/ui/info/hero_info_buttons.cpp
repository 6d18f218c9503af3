// The buttons of the hero window: which of them show, where, and what they do.

#include "campaign/model/chapter_mission_model.h"
#include "config/tables/conf_hero.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/layout/layout.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_prospects.h"
#include "heroes/model/talent_model.h"
#include "heroes/ui/info/hero_actions.h"
#include "heroes/ui/info/hero_info_window.h"
#include "net/net.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kTalentGuideStep = 2000052;
constexpr int kBreakThroughGuideStep = 1220001;
constexpr int kHeroListLevel = 1;

// Above the number, and MAX under it: "Level 60 MAX", "Stufe 60 MAX".
constexpr float kLevelCaptionY = 26;

// The width given to each button of a row, and their x positions from left to right.
struct ButtonRow {
  float width;
  std::array<float, 4> x;
};
// For two, three and four buttons. Ascension and break-through never show together.
constexpr size_t kFewestButtons = 2;
// Indexed by the number of buttons less two. The spacing leaves gaps of 200 between two buttons,
// 53 between three and 25 or 26 between four. Places that a row does not use are zero and are not
// read.
constexpr std::array<ButtonRow, 3> kButtonRows{
    {{350, {-275, 275}}, {270, {-323, 0, 323}}, {248, {-410, -137, 136, 410}}}};

}  // namespace

void Window_HeroInfoScript::BindButtons() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_HeroInfoScript::closeUI);
  OnClick("GameButton_OK", &Window_HeroInfoScript::closeUI);
  OnClick("GameButton_OK_All", &Window_HeroInfoScript::closeUIAll);
  // These two are named for the state that they show.
  OnClick("GameButton_Lock", [this] { SendLock(false); });
  OnClick("GameButton_UnLock", [this] { SendLock(true); });
  OnClick("GameButton_Inheritance", &Window_HeroInfoScript::OnClickInheritance);
  OnClick("GameButton_LevelUp", &Window_HeroInfoScript::levelUp);
  // A tap on a grey button has an event of its own. The handlers read hero_ at the time of the
  // tap, so they need no new binding when the window turns to another hero.
  On(Child<GameButton>("GameButton_LevelUp")->onUnEnableClick(),
     [this] { OnGreyLevelUpTap(hero_); });
  OnClick("GameButton_Ascend", [this] { OpenAscension(hero_); });
  On(Child<GameButton>("GameButton_Ascend")->onUnEnableClick(), [this] { OnGreyAscendTap(hero_); });
  OnClick("GameButton_Talent", &Window_HeroInfoScript::heroTalent);
  // Grey or lit, the tap takes the same path: heroTalent shows the tip itself while talents are
  // locked.
  On(Child<GameButton>("GameButton_Talent")->onUnEnableClick(), [this] { heroTalent(); });
  OnClick("GameButton_Evolution", [this] {
    WindowManager::ShowWindow(WindowType::WINDOW_HEROEVOLUTION,
                              HeroGrowthParam{hero_, FromHeroLevelUp});
  });
  On(Child<GameButton>("GameButton_Evolution")->onUnEnableClick(),
     [this] { OnGreyEvolveTap(hero_); });
  OnClick("GameButton_BreakThrough", &Window_HeroInfoScript::OneEnBreakThroughClick);
  On(Child<GameButton>("GameButton_BreakThrough")->onUnEnableClick(),
     [] { TipManager::ShowErrorTip("hero_break_not_open"); });
}

// The growth buttons show only when the window was opened from the hero list. Their enabled state
// is set in the other modes too, where it has no visible effect.
void Window_HeroInfoScript::SetButtonState() {
  HOTFIX(this);
  const bool can_grow = Mode() == FromHeroList;
  const auto set = [&](std::string_view name, bool offered, bool enabled) {
    Child(name)->SetActive(can_grow && offered);
    Child<GameButton>(name)->SetButtonEnable(enabled);
  };
  const GrowthState evolution = EvolutionStateOf(*hero_);
  const GrowthState break_through = BreakThroughStateOf(*hero_);
  const bool evolves = evolution != GrowthState::kNotOffered;
  const bool breaks = break_through != GrowthState::kNotOffered;
  // Ascend also shows for a hero that can do none of the three, so that the place isn't left
  // empty: at the last rank, with no evolution or break-through on offer, it stands there grey.
  const bool ascends = CanAscend(*hero_);
  set("GameButton_Talent", ShowsTalents(*hero_, Mode()), AreTalentsLit());
  set("GameButton_LevelUp", true, LevelStateOf(*hero_) != LevelState::kCapped);
  set("GameButton_Ascend", ascends || !(evolves || breaks), IsAscensionLit(*hero_));
  set("GameButton_Evolution", evolves, evolution == GrowthState::kReady);
  set("GameButton_BreakThrough", breaks, break_through == GrowthState::kReady);
  set("GameButton_Inheritance",
      ApplicationModel::Instance().HeroIheritanceOpen() && hero_->ConfHero->heroInherited != 0,
      true);
  // What the evolution still waits for reads under its caption, which then makes room for it.
  const bool waits = evolution == GrowthState::kWaiting;
  Child("GameButton_Evolution/Text_Des")->SetActive(waits);
  Child<Label>("GameButton_Evolution/Text")->SetAlignment(waits ? Align::kTop : Align::kCenter);
  Child("GameButton_OK")->SetActive(IsOnlyViewing(Mode()) || Mode() == FromBuildTrain);
  Child("GameButton_OK_All")->SetActive(Mode() == FromBuildTrain && param.OK_All);
  // Has to follow the calls above, because it lays out only the buttons that are active by now.
  UpdateButtonPosition();
  ShowLevelState();
}

void Window_HeroInfoScript::ShowLevelState() {
  HOTFIX(this);
  const LevelState level = LevelStateOf(*hero_);
  // MAX shows for a capped hero and also for one with only its skill left to raise.
  const bool is_max = level != LevelState::kGrowing;
  Child("Text_Max")->SetActive(is_max);
  Child("Image_Level/Text")
      ->SetLocalPosition({Child("Text_Level")->LocalPosition().x, kLevelCaptionY});
  Child("MaxLevelTipObj")
      ->SetActive(level == LevelState::kOnlySkillLeft && !IsSummonPreview(Mode()) &&
                  skillType == SkillType::SpecialSkill);
}

// Spreads the active buttons in the order of the node's children. Three buttons pick entry 1:
// width 270 at -323, 0 and 323. A single button keeps its place, and more than four would make
// at() throw.
void Window_HeroInfoScript::UpdateButtonPosition() {
  HOTFIX(this);
  std::vector<Ref<Node>> shown = Child("Rect_GameButtons")->Children();
  std::erase_if(shown, [](const Ref<Node>& button) { return !button->IsActive(); });
  if (shown.size() < kFewestButtons) return;
  const ButtonRow& row = kButtonRows.at(shown.size() - kFewestButtons);
  std::vector<Ref<Label>> captions;
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->SetWidth(row.width);
    shown[i]->SetLocalPosition({row.x.at(i), shown[i]->LocalPosition().y});
    if (const Ref<Node> caption = shown[i]->Child("Text"))
      captions.push_back(caption->Get<Label>());
  }
  // Side by side, a caption drawn smaller than the rest reads as a lesser button.
  FlushLayout();
  // The layout is flushed first so that the captions are fitted to the new button widths, not the
  // old ones.
  FitLabelsAlike(captions);
}

void Window_HeroInfoScript::AddGuideTargets() {
  HOTFIX(this);
  OfferButtonsToGuide(*this);
  GuideManager::Instance().Add(kTalentGuideStep, Child("GameButton_Talent"));
  GuideManager::Instance().Add(kBreakThroughGuideStep, Child("GameButton_BreakThrough"));
}

void Window_HeroInfoScript::RemoveGuideTargets() {
  HOTFIX(this);
  WithdrawButtonsFromGuide();
  GuideManager::Instance().Remove(kBreakThroughGuideStep);
}

// Starts the break-through guide once per player. While another guide runs it returns before the
// mark is written, so the chance is kept for a later call.
void Window_HeroInfoScript::SetHeroBreakThroughGuide() {
  HOTFIX(this);
  GuideManager& guide = GuideManager::Instance();
  if (guide.IsGuide() || Mode() != FromHeroList) return;
  if (BreakThroughStateOf(*hero_) != GrowthState::kReady) return;
  // The player's id is part of the key, so accounts that share a device each get the guide: id 42
  // gives HeroBreakThroughGuide_421220001.
  const std::string key =
      Format("HeroBreakThroughGuide_{0}{1}", PlayerFacts::Instance().id(), kBreakThroughGuideStep);
  if (Service<Preferences>().GetInt(key) == 1) return;
  Service<Preferences>().SetInt(key, 1);
  guide.SetAccwiz(kBreakThroughGuideStep);
}

void Window_HeroInfoScript::closeUI() {
  HOTFIX(this);
  // The action may show this window anew, with another record.
  const Param closing = param;
  EventHelper::Do(closing.OK);
  // Evaluated after the OK action, which may itself have opened the list; then it isn't opened a
  // second time.
  if (closing.OpenHeroInfoType == FromHeroList &&
      !WindowManager::IsOpen(WindowType::WINDOW_HEROLIST)) {
    WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
  }
  Close();
}

void Window_HeroInfoScript::closeUIAll() {
  HOTFIX(this);
  // The action is copied before it runs, so it stays valid even if it replaces param by showing
  // this window anew.
  EventHelper::Do(Action(param.OK_All));
  Close();
}

// Only sends the request; the two lock buttons are not switched here.
void Window_HeroInfoScript::SendLock(bool locked) {
  HOTFIX(this, locked);
  msg::CSHeroLock request;
  request.setTargetId(hero_->ID);
  request.setLocked(locked);
  Net::Send(request, true);
}

void Window_HeroInfoScript::OnClickInheritance() {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::Window_HeroInheritanceShow,
                            HeroInheritanceShowParam{hero_, nullptr, FromHeroList});
  Close();
}

void Window_HeroInfoScript::OneEnBreakThroughClick() {
  HOTFIX(this);
  // The hero is held before the guide moves on, so the window opens for the hero that was tapped
  // even if that step changes hero_.
  const HeroPtr hero = hero_;
  if (GuideManager::Instance().Id() == kBreakThroughGuideStep) GuideManager::Instance().Next();
  WindowManager::ShowWindow(WindowType::Window_HeroBreakThrough, HeroParam{hero});
}

void Window_HeroInfoScript::levelUp() {
  HOTFIX(this);
  // A hero with no break-through yet goes to the ordinary level-up window, which also moves the
  // guide on; from a count of 1 it gets the window for broken-through heroes.
  if (hero_->Dhero->getBreakCount() < 1) return OpenLevelUp(hero_);
  WindowManager::ShowWindow(WindowType::Window_HeroBreakLevelUp,
                            HeroGrowthParam{hero_, FromHeroBreakLevelUp});
}

void Window_HeroInfoScript::heroTalent() {
  HOTFIX(this);
  // While talents are locked the tap ends here, before the guide or the chapter missions hear of
  // it.
  if (TalentModel::Instance().TalentLockTip()) return;
  const HeroPtr hero = hero_;
  if (GuideManager::Instance().IsChapterMissionGuide()) GuideManager::Instance().Next();
  ChapterMissionModel::Instance().CSViewHeroTalent();
  OpenTalents(hero);
}
