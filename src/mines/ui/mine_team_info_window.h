// Who holds a mine: its level, kind and yield from the list, then the defending team as the server
// reports it, with the way to the defender's profile.
#pragma once

#include "mines/params.h"
#include "ui/framework/ui_window.h"

class Label;

class Window_MineTeamInfo final : public UIWindow {
 public:
  using Param = MineTeamInfoParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void ShowDefender();
  void SetHeldTime();
  void OpenPlayerInfo();

  Param param;
  Ref<Node> heroes_;
  Ref<Node> loading_;
  Ref<Node> content_;
  Ref<Node> ok_;
};
