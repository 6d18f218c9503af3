// One hero's talents: the class they follow, the items and orbs that pay for them, the tree, and
// the way to reset it.
#pragma once

#include <memory>

#include "heroes/params.h"
#include "items/model/item_data.h"
#include "ui/framework/ui_window.h"

class TalentTreeLogic;

class Window_Talent final : public UIWindow {
 public:
  using Param = TalentParam;

  bool IsFullScreen() const override { return true; }

  // The first talent orb in the bag; null when there is none.
  static ItemPtr FindOrbItem();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateData();
  void ShowHeroCard();
  void SetInfo();
  void refreshUI();
  void RefreshShow();
  void ListenForRefreshes();
  void OpenReset();
  void ShowTip(std::string_view button, std::string title, std::string info, Vec2 offset);

  std::shared_ptr<TalentTreeLogic> treeLogic;
  ItemPtr OrbItemData;
  Param param;
};
