// The player's profile: avatar, name, level and records.
#pragma once

#include "ui/framework/ui_window.h"

class AvatarItem;
class GameButton;

class Window_SetNameAndHeadScript final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowName();
  void ShowRecords();
  void ChangeAvatar();

  Ref<AvatarItem> avatar_;
  // Disabled by ChangeAvatar when it opens the avatar window, and enabled again by the second
  // callback given to that window.
  Ref<GameButton> change_;
};
