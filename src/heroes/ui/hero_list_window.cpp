/*
 * Shows the player's heroes as a scrolling list of HeroItem_New cards and acts on a tap by the
 * mode in param_.clickHeroType. Sorting leads to initHeroList, which sizes the list and starts the
 * fill; the list then has its cards painted through UpdateHeroItemInfo. A model update runs the
 * same path again. Two bars take turns: EnterLevelUpMode slides the cancel bar in, and Cancel
 * either slides it out or leaves the window.
 */
#include "heroes/ui/hero_list_window.h"

#include <array>

#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "common/common_util.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_item.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_sort.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

using enum OnClickHeroType;

// Counts cards, not heroes: a longer list shows its heroes in turn on these.
constexpr int kMostCards = 30;
// The same numbers as kSecondLevelUpStep and kAscendPupilStep in hero_item.cpp, and to be changed
// with them: OnClose removes these steps when the list goes.
constexpr int kCardGuideSteps[] = {320001, 360001};
constexpr int kHeroRedPoint = 2;

// The menu lists the current order first, then the others, the likeliest next.
std::array<HeroListSortType, 4> MenuOrder(HeroListSortType current) {
  using enum HeroListSortType;
  switch (current) {
    case Element: return {Element, Power, Name, Class};
    case Name: return {Name, Element, Power, Class};
    case Class: return {Class, Name, Element, Power};
    default: return {Power, Element, Name, Class};
  }
}

const char* SortButton(HeroListSortType type) {
  for (const auto& [each, button] : kHeroSortButtons) {
    if (each == type) return button;
  }
  return kHeroSortButtons[0].second;
}

const char* PromptKey(OnClickHeroType mode) {
  if (mode == ShowTalent) return "UI_Window_talentgrid_select_hero";
  // ShowInfo gets the level-up prompt too. OnOpen sets the text once, and EnterLevelUpMode later
  // slides the bar in without setting it again.
  return mode == ShowAscendedByItem ? "promote_item_des5" : "UI_Window_HeroLevelUp_14";
}

// The key of the tip, or null when the hero will do.
const char* Refusal(OnClickHeroType mode, const HeroPtr& hero) {
  static constexpr char kOnlyFood[] = "UI_Window_talentgrid_select_hero_reason_noclass";
  const int rank = hero->Dhero->getRank();
  switch (mode) {
    case ShowInfo: return nullptr;
    case ShowLevelUp:
    case ShowLevelUpByItem:
      if (!hero->ConfHeroUpLevel || hero->ConfHeroUpLevel->upgradeExp == 0) {
        return "UI_Window_HeroLevelUp_15";
      }
      return HeroModel::IsTrainerCard(hero) ? kOnlyFood : nullptr;
    case ShowTalent:
      if (isExpCard(*hero)) return kOnlyFood;
      return rank <= 1 ? "UI_Window_talentgrid_select_hero_reason_under2" : nullptr;
    case ShowAscendedByItem:
      // With a maxTitle of 5, rank 5 is refused here. At rank 3 with an upgradeLevel of 40, level
      // 39 is refused below and 40 passes; a missing row also refuses.
      if (rank >= hero->ConfHero->maxTitle) return "promote_item_des4";
      if (HeroModel::IsTrainerCard(hero)) return kOnlyFood;
      const auto ascension = HeroUpgradeRow(*hero->ConfHero, rank);
      return !ascension || hero->HeroLevel < ascension->upgradeLevel ? "promote_item_des" : nullptr;
  }
  return nullptr;
}

}  // namespace

void Window_HeroListScript::OnInit() {
  HOTFIX(this);
  Bind(list_, "scrollViewLoop_HeroLoopList");
  Bind(bottom_bar_, "Rect_UT1/Rect_Bottom");
  Bind(cancel_bar_, "Rect_Ut2/Rect_Cancel");
  list_->OnUpdateItem = Handle<void(int, Ref<Node>)>(&Window_HeroListScript::UpdateHeroItemInfo);

  OnClick("Rect_Top/gameButton_Close", &Window_HeroListScript::Leave);
  OnClick("Rect_Top/gameButton_SortSelect", [this] { ShowSortMenu(true); });
  OnClick("gameButton_SortBg", [this] { ShowSortMenu(false); });
  for (const auto& [type, button] : kHeroSortButtons) {
    OnClick(button, [this, type] { SortBy(type); });
    OnClick(Highlighted(button), [this, type] { SortBy(type); });
  }
  OnClick("gameButton_EditTeam", &Window_HeroListScript::OpenFormation);
  OnClick("gameButton_LevelUp", &Window_HeroListScript::EnterLevelUpMode);
  OnClick("GameButton_Cancel", &Window_HeroListScript::Cancel);
}

void Window_HeroListScript::OnData() {
  HOTFIX(this);
  param_ = DataOrDefault<Param>();
  SortHeroList();
  Child<Label>("text_HeroNums")
      ->SetText(Tr("UI_Window_HeroListScript_05", heroDatas.size(),
                   PlayerModel::Instance().MaxHeroBagNum()));
  On(HeroModel::Instance().OnUpdate, [this] { SortHeroList(); });
}

void Window_HeroListScript::OnOpen() {
  HOTFIX(this);
  // A slide from the last showing may still be waiting to start the other bar, so it is ended
  // before both are put in place. In view, the bottom bar stands at its `from` and the cancel bar
  // at its `to`.
  sliding_.End();
  bottom_bar_->Stop();
  cancel_bar_->Stop();
  bottom_bar_->GetNode().SetPosition(bottom_bar_->from);
  cancel_bar_->GetNode().SetPosition(cancel_bar_->to);
  bottom_bar_->GetNode().SetActive(!IsPickMode());
  cancel_bar_->GetNode().SetActive(IsPickMode());
  Child<Label>("Rect_Cancel/Text")->SetText(Tr(PromptKey(param_.clickHeroType)));
  // The team editor is the script layer's.
  Child("gameButton_EditTeam")->SetActive(WindowManager::HasWindow(WindowType::Window_EditTeam));
}

void Window_HeroListScript::OnClose() {
  HOTFIX(this);
  CommonUtil::ClearRedPoint(kHeroRedPoint);
  HeroModel::Instance().ClearNewState();
  RedDotManager::Instance().SetPoint(RedDotType::Hero, 0);
  for (const int step : kCardGuideSteps) GuideFacts::Instance().Remove(step);
  OnCloseClearRes();
}

void Window_HeroListScript::SortHeroList() {
  HOTFIX(this);
  heroDatas = HeroModel::Instance().GetAllValues();
  heroListSortType = CommonUtil::GetHeroListSortType();
  if (!IsGuideRunning()) {
    // Assist may be the stored order, but the menu here does not offer it, so Power stands in and
    // is then stored by initHeroList.
    const bool is_offered = heroListSortType != HeroListSortType::Assist;
    return SortBy(is_offered ? heroListSortType : HeroListSortType::Power);
  }
  heroDatas = SortHeroesForGuide(heroDatas, IsGuideHero);
  initHeroList();
}

void Window_HeroListScript::SortBy(HeroListSortType type) {
  HOTFIX(this, type);
  heroDatas = SortHeroes(heroDatas, type);
  heroListSortType = type;
  initHeroList();
}

void Window_HeroListScript::initHeroList() {
  HOTFIX(this);
  CommonUtil::SetHeroListSortType(heroListSortType);
  ShowSortMenu(false);
  // Negative means not measured: the first card filled after this measures the names of the new
  // heroDatas.
  name_scale_ = -1;
  // Free bag places show as empty slots: 12 heroes in a bag of 50 give 50 entries. 55 heroes in
  // the same bag give 55, so none is cut off.
  list_->MaxCount = std::max<int>(std::ssize(heroDatas), PlayerModel::Instance().MaxHeroBagNum());
  while (list_->Content()->ChildCount() < std::min(list_->MaxCount, kMostCards)) {
    HeroItem_New::GetHeroItem(list_->Content());
  }
  // Starts from where the list stood, so a new order or a model update does not throw the player
  // back to the top: an UpIndex of 3 with a GroupSize of 4 gives entry 12.
  list_->InitScrollView(list_->UpIndex() * list_->GroupSize, true, false);
}

void Window_HeroListScript::UpdateHeroItemInfo(int index, Ref<Node> card) {
  HOTFIX(this, index, card);
  card->SetActive(index < list_->MaxCount);
  if (!card->IsActive()) return;
  const Ref<HeroItem_New> item = card->Require<HeroItem_New>();
  // With 12 heroes and a MaxCount of 50, entry 11 has a hero, 12 to 49 become empty slots, and 50
  // was already hidden above.
  item->IniUI(index < std::ssize(heroDatas) ? heroDatas[index] : nullptr,
              {.context = OpenHeroInfoType::FromHeroList, .show_team = true},
              {this, &Window_HeroListScript::ClickHero});
  if (name_scale_ < 0) name_scale_ = item->NameScale(heroDatas);
  item->FitName(name_scale_);
}

// initHeroList also runs this with false, which sets the buttons for the new order while the menu
// stays closed.
void Window_HeroListScript::ShowSortMenu(bool shown) {
  HOTFIX(this, shown);
  for (const auto& [type, button] : kHeroSortButtons) {
    Child(button)->SetActive(false);
    Child(Highlighted(button))->SetActive(false);
  }
  const auto order = MenuOrder(heroListSortType);
  for (const HeroListSortType type : order) {
    const std::string button = SortButton(type);
    const Ref<Node> shown_button = Child(type == order.front() ? Highlighted(button) : button);
    shown_button->SetActive(true);
    shown_button->MoveToFront();
  }
  Child("gameObject_Sort")->SetActive(shown);
  Child("gameButton_SortBg")->SetActive(shown);
}

// ShowInfo and ShowLevelUp are the two modes the window switches between itself. The others come
// in with param_, so for them Cancel leaves the window instead of going back to ShowInfo.
bool Window_HeroListScript::IsPickMode() const {
  HOTFIX_RETURN(this);
  return param_.clickHeroType != ShowInfo && param_.clickHeroType != ShowLevelUp;
}

// `hero` is not null here: HeroItem_New drops taps on empty slots before it runs the action.
void Window_HeroListScript::ClickHero(const HeroPtr& hero) {
  HOTFIX(this, hero);
  if (const char* refusal = Refusal(param_.clickHeroType, hero)) {
    return TipManager::ShowErrorTip(refusal);
  }
  constexpr auto kFromList = OpenHeroInfoType::FromHeroList;
  const ItemPtr item = param_.ItemData;
  switch (param_.clickHeroType) {
    case ShowInfo:
      WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{hero, kFromList});
      return GuideFacts::Instance().NextIfGuide();
    case ShowLevelUp:
      return WindowManager::ShowWindow(WindowType::WINDOW_HEROLEVELUP,
                                       HeroGrowthParam{hero, kFromList});
    case ShowTalent:
      return WindowMemoryManager::ShowWindow(Id(), param_, WindowType::Window_Talent,
                                             TalentParam{hero});
    case ShowLevelUpByItem:
      return WindowManager::ShowWindow(
          WindowType::Window_HeroLevelUpByItem,
          HeroLevelUpByItemParam{true, hero, item, item ? item->ConfItem->sn : 0});
    case ShowAscendedByItem:
      return WindowManager::ShowWindow(WindowType::Window_HeroAscendedByItem,
                                       HeroAscendedByItemParam{true, hero, item});
  }
}

void Window_HeroListScript::OpenFormation() {
  HOTFIX(this);
  const EditTeamParamMain param{.OpenEditTeamType = 1,
                                .teamId = EditTeamNewModel::Instance().LastPveAttackTeamId(),
                                .isFillItem = true};
  // Hands over Data(), which the window was opened with, and not param_, whose mode
  // EnterLevelUpMode may have changed. For the talent window it is param_ that goes along.
  WindowMemoryManager::ShowWindow(Id(), Data(), WindowType::Window_EditTeam, param);
}

void Window_HeroListScript::EnterLevelUpMode() {
  HOTFIX(this);
  param_.clickHeroType = ShowLevelUp;
  ShowRect_Cancel();
}

void Window_HeroListScript::ShowRect_Cancel() {
  HOTFIX(this);
  AfterSlide(*bottom_bar_, [this] {
    cancel_bar_->GetNode().SetActive(true);
    cancel_bar_->PlayForward();
  });
  bottom_bar_->PlayForward();
}

void Window_HeroListScript::Cancel() {
  HOTFIX(this);
  if (IsPickMode()) return Leave();
  param_.clickHeroType = ShowInfo;
  // The bottom bar was moved but not switched off on the way in, so playing it backward is enough.
  AfterSlide(*cancel_bar_, [this] { bottom_bar_->PlayBackward(); });
  cancel_bar_->PlayBackward();
}

// Only a pick for an item is the bag's, and leads back to it. The bag's way back stays remembered
// after the list is left another way, so a list opened in any other way just closes.
void Window_HeroListScript::Leave() {
  HOTFIX(this);
  const auto mode = param_.clickHeroType;
  if (mode == ShowLevelUpByItem || mode == ShowAscendedByItem) {
    return WindowMemoryManager::HideWindow(Id());
  }
  Close();
}

// Runs `next` once, at the end of the coming slide. The first End drops a step still waiting from
// an earlier slide, as after a quick Cancel. The End inside keeps it to one run: onFinished
// belongs to the bar and fires again when it plays the other way, which would bring the cancel bar
// back in.
void Window_HeroListScript::AfterSlide(UTweenPosition& bar, std::function<void()> next) {
  HOTFIX(this, bar, next);
  sliding_.End();
  bar.onFinished.Add({sliding_, [this, next] {
                        sliding_.End();
                        next();
                      }});
}

void Window_HeroListScript::OnBack() {
  HOTFIX(this);
  // Leave and not Cancel, so going back in level-up mode closes the window.
  Leave();
}
