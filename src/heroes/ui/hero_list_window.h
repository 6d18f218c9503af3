// The roster as a grid of cards. A tap shows a hero, or picks it for a level-up, talents or an
// item.
#pragma once

#include "heroes/model/hero_list_sort_type.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class ScrollViewLoop;
class UTweenPosition;

class Window_HeroListScript final : public UIWindow {
 public:
  using Param = HeroListParam;

  bool IsFullScreen() const override { return true; }
  // Slides the cancel bar in for the bottom bar.
  void ShowRect_Cancel();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void SortHeroList();
  void SortBy(HeroListSortType type);
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> card);
  void ShowSortMenu(bool shown);

  bool IsPickMode() const;
  void Leave();
  void ClickHero(const HeroPtr& hero);
  void OpenFormation();
  void EnterLevelUpMode();
  void Cancel();
  void AfterSlide(UTweenPosition& bar, std::function<void()> next);

  Param param_;
  HeroList heroDatas;
  HeroListSortType heroListSortType = HeroListSortType::Power;
  // The one size of the cards' names, measured over the whole list when it is filled: below zero
  // until then.
  float name_scale_ = -1;

  Ref<ScrollViewLoop> list_;
  Ref<UTweenPosition> bottom_bar_;
  Ref<UTweenPosition> cancel_bar_;
  Scope sliding_;
};
