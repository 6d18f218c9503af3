#include "heroes/ui/growth/hero_feed_window.h"

#include <limits>

#include "common/common_util.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_sort.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kMostCards = 20;
constexpr float kCardSpacing = 2.3F;
constexpr Vec2 kCardSize{215, 500};
constexpr int kRowsMovedAtFirst = 2;

}  // namespace

void HeroFeedWindow::BindMaterialList() {
  Bind(list_, "scrollViewLoop_HeroLoopList");
  list_->OnUpdateItem = Handle<void(int, Ref<Node>)>(&HeroFeedWindow::UpdateHeroItemInfo);
  OnClick("gameButton_SortSelect", &HeroFeedWindow::sortList);
  OnClick("gameButton_SortBg", &HeroFeedWindow::closeSort);
  for (const auto& [type, button] : kHeroSortButtons) {
    OnClick(button, [this, type] { SortBy(type); });
    OnClick(Highlighted(button), [this, type] { SortBy(type); });
  }
}

void HeroFeedWindow::SortMaterials(bool for_guide) {
  heroListSortType = CommonUtil::GetHeroListSortType();
  if (for_guide) {
    heroDatasNoMy = SortHeroesForGuide(heroDatasNoMy, IsGuideMaterial);
    return initHeroList();
  }
  const bool is_offered = heroListSortType != HeroListSortType::Assist;
  SortBy(is_offered ? heroListSortType : HeroListSortType::Power);
}

void HeroFeedWindow::SortBy(HeroListSortType type) {
  heroDatasNoMy = SortHeroes(heroDatasNoMy, type);
  heroListSortType = type;
  initHeroList();
}

void HeroFeedWindow::initHeroList() {
  CommonUtil::SetHeroListSortType(heroListSortType);
  closeSort();
  const int count = static_cast<int>(heroDatasNoMy.size());
  list_->LoopState = true;
  list_->GroupSize = kCardsPerRow;
  list_->MaxCount = count;
  list_->Spacing = kCardSpacing;
  list_->ChildSize = kCardSize;
  while (list_->Content()->ChildCount() < std::min(count, kMostCards)) {
    HeroItem_New::GetHeroItem(list_->Content())->GetNode().SetActive(true);
  }
  const bool guide = GuideManager::Instance().IsGuide();
  const int first = guide     ? 0
                    : isFirst ? std::numeric_limits<int>::max()
                              : list_->UpIndex() * kCardsPerRow;
  list_->InitScrollView(first, true, false);
  if (isFirst && !guide) list_->ChangePosition(kRowsMovedAtFirst * kCardSize.y);
  isFirst = false;
}

void HeroFeedWindow::UpdateHeroItemInfo(int index, Ref<Node> card) {
  const bool shown = index < std::ssize(heroDatasNoMy);
  card->SetActive(shown);
  card->Require<HeroItem_New>()->IniUI(shown ? heroDatasNoMy[index] : nullptr,
                                       {.context = mode_, .show_team = true},
                                       {this, &HeroFeedWindow::ClickHeroItem});
}

void HeroFeedWindow::RepaintCards(const HeroPtr& hero) {
  for (const Ref<Node>& card : list_->Content()->Children()) {
    const Ref<HeroItem_New> item = card->Require<HeroItem_New>();
    if (item->ID() != hero->ID) continue;
    item->IniUI(hero, {.context = mode_, .show_team = true},
                {this, &HeroFeedWindow::ClickHeroItem});
  }
}

void HeroFeedWindow::sortList() {
  setBottonState();
  Child("sceneObject_Sort")->SetActive(true);
  Child("gameButton_SortBg")->SetActive(true);
}

void HeroFeedWindow::closeSort() {
  Child("sceneObject_Sort")->SetActive(false);
  Child("gameButton_SortBg")->SetActive(false);
}

void HeroFeedWindow::setBottonState() {
  const bool known = std::ranges::any_of(
      kHeroSortButtons, [this](const auto& each) { return each.first == heroListSortType; });
  for (const auto& [type, button] : kHeroSortButtons) {
    Child(Highlighted(button))->SetActive(known && type == heroListSortType);
    Child(button)->SetActive(known && type != heroListSortType);
  }
}
