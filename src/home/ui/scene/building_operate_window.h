// The row of actions under the selected building, which it follows across the screen.
#pragma once

#include <string>
#include <utility>
#include "engine/base/geometry.h"
#include "home/ui/scene/building_operate.h"

#include "ui/framework/ui_window.h"

class CanvasGroup;

class Window_BuildingOperate final : public UIWindow {
 public:
  struct Param {
    std::vector<eBuildSelect> selectList;
    Callback<void(eBuildSelect)> clickAction;
    Action closeAction;
    Ref<Node> target;
    BuildingRecord buildingData;
  };

  // Where a row of `count` buttons draws, from the place of the building it stands under.
  static Rect RowReach(int count);

 private:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;
  void ShowButton(eBuildSelect action, int index, int count);
  void ShowPrices();

  Param param_;
  Ref<Node> container_;
  Ref<Node> name_;
  Ref<CanvasGroup> name_group_;
  // Of finishing the building's own work and its production, as the buttons show them.
  std::pair<std::string, std::string> shown_prices_;
};
