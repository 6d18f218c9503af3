// The row of actions under the selected building, which it follows across the screen.
#pragma once

#include "home/ui/scene/building_operate.h"
#include "ui/framework/ui_window.h"

class Window_BuildingOperate final : public UIWindow {
 public:
  struct Param {
    std::vector<eBuildSelect> selectList;
    Callback<void(eBuildSelect)> clickAction;
    Action closeAction;
    Ref<Node> target;
    BuildingRecord buildingData;
  };

 private:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;
  void ShowButton(eBuildSelect action, int index, int count);

  Param param_;
  Ref<Node> container_;
  Ref<Node> name_;
};
