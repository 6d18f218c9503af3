// The first step of an inheritance: the heroes that may give their growth to the heir, the fit
// ones first, and once one is chosen the heir as it is beside the heir as it would become.
#pragma once

#include "heroes/params.h"
#include "heroes/ui/inheritance/inheritance_panels.h"
#include "ui/framework/ui_window.h"

class ScrollViewLoop;

class Window_HeroInheritanceShow final : public UIWindow {
 public:
  using Param = HeroInheritanceShowParam;

  Window_HeroInheritanceShow();

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void setData();
  bool IsEligible(const HeroData& hero) const;
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> item);
  void ClickHeroItem(const HeroPtr& hero);
  void RefreshSelectState();
  void RefreshUI();
  void ResetSelect();
  void closeUI();
  void OnInheritanceClick();

  Param param;
  HeroList heroDatasNoMy;
  HeroPtr selectHeroData;
  InheritancePanels panels_;
  Ref<ScrollViewLoop> scrollViewLoop_HeroLoopList;
};
