// Stands between the start window and the home screen: loads what the game needs, connects, and
// leaves once the server has sent the player's state.
#pragma once

#include "ui/framework/ui_window.h"

class Label;
class ProgressItemBase;
class Slider;
class DebugLoginPanel;

class LoginWindow final : public UIWindow {
 public:
  LoginWindow();
  ~LoginWindow() override;

  bool IsAutoClose() const override { return false; }

  // Starts the script layer afresh and reads every table again.
  static void ReloadConfigAndCode();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // The first opening, in order. It goes on even if the window is closed meanwhile.
  void LoadAssets();
  void PreloadGuideBattle();
  void Connect();
  void LoadHomeTemplates();
  void OnHomeTemplatesStatus(ProgressItemBase& queue);

  void showSucceedUI();
  void ShowProgress(float progress);
  Routine AnimateDots();

  Ref<Slider> loading_bar_;
  Ref<Label> version_;
  Ref<Label> dots_;
  std::unique_ptr<DebugLoginPanel> debug_panel_;
  float asset_share_ = 0.5F;  // of the bar; the rest is the tutorial battle's
  bool is_first_open_ = true;
  bool home_is_loaded_ = false;
};
