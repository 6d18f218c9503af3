/*
 * Prepares the looping grid of hero cards and the sort menu for the windows that pick material
 * heroes. Both functions change only the list or view they are given.
 */
#include "heroes/ui/growth/material_list.h"

#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "ui/framework/view_base.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kMostCards = 20;
constexpr int kCardsPerRow = 5;
constexpr float kCardSpacing = 2.3F;
constexpr Vec2 kCardSize{215, 500};

}  // namespace

void SetUpMaterialList(ScrollViewLoop& list, int count) {
  list.LoopState = true;
  list.GroupSize = kCardsPerRow;
  list.MaxCount = count;
  list.Spacing = kCardSpacing;
  list.ChildSize = kCardSize;
  // Only the missing cards are made: with 5 present and 8 needed, 3 are added. Surplus cards are
  // not removed.
  while (list.Content()->ChildCount() < std::min(count, kMostCards)) {
    HeroItem_New::GetHeroItem(list.Content())->GetNode().SetActive(true);
  }
}

void ShowSortMenu(const ViewBase& view, bool shown, HeroListSortType current) {
  // For an order that has no button here, both forms of each button are hidden.
  const bool known = std::ranges::any_of(
      kHeroSortButtons, [current](const auto& each) { return each.first == current; });
  for (const auto& [type, button] : kHeroSortButtons) {
    view.Child(Highlighted(button))->SetActive(known && type == current);
    view.Child(button)->SetActive(known && type != current);
  }
  view.Child("sceneObject_Sort")->SetActive(shown);
  view.Child("gameButton_SortBg")->SetActive(shown);
}
