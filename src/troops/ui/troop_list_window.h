// The barracks: every troop but the trainers in a grid, with a sort menu and, once conversion is
// open, a tab of the troops that can be converted. A tap goes on to grow the troop.
#pragma once

#include "common/list_preferences.h"
#include "troops/params.h"
#include "ui/framework/ui_window.h"

class ScrollViewLoop;
class Toggle;
class TroopsItem_New;

class Window_TroopListScript final : public UIWindow {
 public:
  using Param = TroopListParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void Layout();
  void initData();
  void OnToggleTroopLevelUpClick();
  void OnToggleTroopConvertClick();
  void sortByRaRity();
  void sortByElement();
  void SortBy(TroopListSortType type);
  void initUI();
  void UpdateTroopsItem(int index, Ref<Node> item);
  void refreshUI(const TroopPtr& data);
  void FillCard(TroopsItem_New& card, const TroopPtr& troop);
  void sortList();
  void closeSort();
  void showTip();
  void OnEveryFrame();
  void InitTroopTransTime();
  void InitRedDotItemActive();

  Param param;
  TroopList troopDatas;
  TroopListSortType troopListSortType = TroopListSortType::Rarity;

  Ref<ScrollViewLoop> scrollViewLoop_TroopLoopList;
  Ref<Toggle> toggle_TroopLevelUp;
  Ref<Toggle> toggle_TroopConvert;
  Ref<Node> rect_RedDotItem;
};
