// Says that the hero bag has grown, and by how much.
#pragma once

#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class Window_ExtenHeroBagScript final : public UIWindow {
 public:
  using Param = ExtenHeroBagParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;
};
