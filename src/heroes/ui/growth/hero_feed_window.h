// The windows in which other heroes are fed to one: the grid of candidates, its orders and the sort
// menu. The cards apply the rules of picking; the window hears of each pick and shows what it does.
#pragma once

#include "heroes/model/hero_list_sort_type.h"
#include "heroes/model/hero_selection.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class ScrollViewLoop;

class HeroFeedWindow : public UIWindow {
 public:
  static constexpr int kCardsPerRow = 5;

  bool IsFullScreen() const override { return true; }

 protected:
  // `mode` is that of the cards, and `materials` where they put the picks.
  HeroFeedWindow(OpenHeroInfoType mode, HeroSelection::Materials& (*materials)())
      : mode_(mode), materials_(materials) {}

  HeroSelection::Materials& Materials() const { return materials_(); }
  const HeroList& Picked() const { return Materials().ReturnHeroDatas; }

  // In OnInit.
  void BindMaterialList();
  // Orders the candidates as the player last chose, or for the tutorial, and shows them.
  void SortMaterials(bool for_guide);
  // Shows these heroes again wherever a card holds the same one.
  void RepaintCards(const HeroPtr& hero);

  // A card has been picked or put back.
  virtual void ClickHeroItem(const HeroPtr& hero) = 0;

  HeroList heroDatasNoMy;  // The candidates, in the order shown.

 private:
  void SortBy(HeroListSortType type);
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> card);
  void sortList();
  void closeSort();
  void setBottonState();

  OpenHeroInfoType mode_;
  HeroSelection::Materials& (*materials_)();
  HeroListSortType heroListSortType = HeroListSortType::Power;
  bool isFirst = true;
  Ref<ScrollViewLoop> list_;
};
