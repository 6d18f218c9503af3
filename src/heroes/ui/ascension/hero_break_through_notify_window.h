// Tells the player that some heroes can now break through: a toggle for each of up to four of
// them, with its name, hints, figure and rule, and a way to the hero list to pick one.
#pragma once

#include <vector>

#include "assets/items/load_asset_item.h"
#include "ui/framework/ui_window.h"

class Label;
class Toggle;
struct ConfHeroBreakOpen;

class Window_HeroBreakThroughNotify final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void AddListener();
  void UpdateView();
  void SetModel(const ConfHeroBreakOpen& HeroBreakOpenInfo);
  void OnModelLoaded(const LoadAssetItem& item, int hero_sn);
  void HideWindow();
  void OnConfirmClick();
  void OnQuestionClick();

  int mCurSelectHero = 0;
  std::vector<Ref<Toggle>> mHeroToggleList;
  std::vector<int> mHeroSnList;
  std::vector<Ptr<const ConfHeroBreakOpen>> mHeroBreakOpenList;
  Ref<Node> Rect_Model;
  Scope loading_model_;
};
