// One offered task made ready to go: its reward and the experience the chosen heroes would earn,
// its slots and conditions, their power and its grade, and a picker of heroes below.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/hero_list_sort_type.h"
#include "ui/framework/ui_window.h"

class BaseConditionComponent;
class RaidsHeroItemInfoScript;
class ScrollViewLoop;

// The picker that slides up inside the task window. It is made for each task shown.
class Window_HeroSelect {
 public:
  using Click = Callback<void(const HeroPtr&)>;
  static constexpr int kGuideStep = 1180004;
  static constexpr float kSlideSeconds = 0.25F;
  static constexpr float kHiddenDrop = 900;

  Window_HeroSelect(UIWindow& view, Click itemClick);

  void Open(bool animated);
  void Close();
  void RefreshHeroList();
  bool IsOpen() const { return opened; }
  void SortBy(HeroListSortType type);
  void sortList();
  void closeSort();

 private:
  void SetHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> item);

  UIWindow& view_;
  Click itemClick;
  HeroList heroDatas;
  HeroListSortType heroListSortType = HeroListSortType::Power;
  bool opened = false;
  Ref<Node> panel_;
  Vec2 shown_place_{};
  Ref<ScrollViewLoop> scrollViewLoop_HeroLoopList;
  Scope life_;
};

class Window_HeroDispatchTaskDetail final : public UIWindow {
 public:
  static constexpr float kPowerSeconds = 1;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowRewards();
  void ShowExperience(bool animated);
  void ShowPower(bool animated);
  void SetUpSlots();
  void FillSlot(const Ref<RaidsHeroItemInfoScript>& card, const HeroPtr& hero);
  void Refresh();
  void SetUpConditions();
  void CheckConditions();
  void OnPicked(const HeroPtr& hero);
  void OneKey();
  void Dispatch();

  std::vector<Ref<RaidsHeroItemInfoScript>> HeroPos;
  Ref<RaidsHeroItemInfoScript> CurPos;
  std::unique_ptr<Window_HeroSelect> window_HeroSelect;
  std::map<int, std::vector<std::unique_ptr<BaseConditionComponent>>> Conditions;
  int n_forceFromValue = 0;
  Tween power_tween_;
};
