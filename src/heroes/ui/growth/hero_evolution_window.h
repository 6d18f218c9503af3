// Raises a hero's evolution grade by one, for copies of it, heroes of its element and star or a
// special item, and food and a cost item besides.
#pragma once

#include <map>

#include "heroes/model/evolution_choice.h"
#include "heroes/model/hero_list_sort_type.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class HeroItem_New;
class ScrollViewLoop;

class Window_HeroEvolutionScript final : public UIWindow {
 public:
  using Param = HeroGrowthParam;
  using ConsumeType = EvolutionChoice::ConsumeType;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void closeUI();
  void initUI();
  void setHeroInfo();
  void setProperty();
  void RefreshView();
  void RefreshConsumeInfo();
  void RefreshSpecialItemInfo();
  void RefreshSelectState(int hero_id, bool state);
  void refreshUI(const HeroPtr& hero);

  void ShowTip();
  void OnTokenTipClick();
  void OnDustTipClick();
  void OnSoulTipClick();
  void OnUseClick();
  void OnRevokeClick();
  void OnEvolutionClick();
  void SendEvolution();
  void ShowLackOfFood();
  void ShowLackOfDust();

  void ClickHeroItem(const HeroPtr& hero);
  void setData();
  void SortBy(HeroListSortType type);
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> card);
  void FillCard(HeroItem_New& card, const HeroPtr& hero);
  bool IsFirstGroup(const HeroData& hero) const;
  void sortList();
  void closeSort();

  Param param;
  // A card's index in the list is an index into this, so a new order must be followed by
  // initHeroList().
  HeroList heroDatasNoMy;
  HeroListSortType heroListSortType = HeroListSortType::Power;
  EvolutionChoice choice_;
  // The card that last showed a hero, by hero ID. Entries are not removed when a card is reused,
  // so check the card's ID() before using it.
  std::map<int, Ref<HeroItem_New>> _dicHeroItem;
  // Stock of the cost item as of the last setProperty(), used by the check before sending.
  int _costDustNum = 0;
  // Holds the subscription to hero updates, from OnData() until OnClose(). Its callback captures
  // this window, so it must not outlast it.
  Scope roster_;
  Ref<ScrollViewLoop> list_;
};
