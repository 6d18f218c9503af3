// Says that one thing was received.
#pragma once

#include "shop/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Window_GetAwardScript final : public DialogWindow {
 public:
  using Param = GetAwardParam;

 private:
  void OnData() override;
};
