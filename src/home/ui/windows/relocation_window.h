// Frames the city while the player picks the building to change places with. Closing it ends that.
#pragma once

#include "ui/framework/ui_window.h"

class UTweenPosition;

class Window_BuildingRelocate final : public UIWindow {
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;
  void CancelOperate();

  Ref<UTweenPosition> title_slide_;
  Ref<UTweenPosition> bar_slide_;
  bool leaving_ = false;
};
