// The story of a head that portrays a player.
#pragma once

#include "player/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Window_SpecialHeadInfo final : public DialogWindow {
 public:
  using Param = SpecialHeadInfoParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;

  void ShowPortrayedPlayer();
};
