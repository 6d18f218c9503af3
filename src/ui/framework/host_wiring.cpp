/*
 * Fills the hook tables of the network host and the update host with functions that call the
 * window, face, screen and tip managers. Some hooks point straight at a manager's method; the
 * small functions here stand between where types or arguments differ. The wiring itself shows
 * nothing: control comes back through the hooks when a lower layer calls them.
 */
#include "ui/framework/host_wiring.h"

#include "assets/update/update_host.h"
#include "net/net_host.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

// The number goes through unchanged, so the values of NetHost::Window must equal the window ids of
// WindowManager.
bool IsOpen(NetHost::Window window) { return WindowManager::IsOpen(static_cast<int>(window)); }

void Open(NetHost::Window window) { WindowManager::ShowWindow(static_cast<int>(window)); }

bool IsBattleScreen() { return ScreenManager::CurrentScreen() == ScreenType::BATTLE_SCREEN; }

void HideWindows() {
  UIFaceManager::Hide();
  WindowManager::HideAllWindow();
}

void ShowText(const std::string& text) { TipManager::ShowErrorTip(text, 0, false); }

void ShowNetDialog(const NetHost::Dialog& dialog) {
  TipManager::Dialog(dialog.title, dialog.message, dialog.button, dialog.on_click, false);
}

void ShowUpdateDialog(const UpdateDialog& dialog) {
  TipManager::Dialog(dialog.title_key, dialog.text_key, dialog.button_key, dialog.on_button, false);
}

}  // namespace

void WireUiToLowerLayers() {
  const Owner always = Owner::Forever();
  // The table is replaced as a whole, so a hook set earlier and not named here falls back to its
  // default.
  NetHost::Instance().ui = {
      .is_open = {always, &IsOpen},
      .open = {always, &Open},
      .is_battle_screen = {always, &IsBattleScreen},
      .hide_screens = {always, [] { ScreenManager::HideAllScreen(); }},
      .hide_windows = {always, &HideWindows},
      .show_wait_tip = {always, &TipManager::WaitTips},
      .hide_wait_tip = {always, &TipManager::HideWaitTips},
      .show_network_tip = {always, &TipManager::WifiTips},
      .hide_network_tip = {always, &TipManager::HideWifiTips},
      .hide_all_tips = {always, &TipManager::HideAllTips},
      .show_error_tip = {always, &ShowText},
      .show_dialog = {always, &ShowNetDialog},
      .hide_dialog = {always, &TipManager::HideDialog},
  };
  UpdateHost::Instance().show_dialog = {always, &ShowUpdateDialog};
  UpdateHost::Instance().hide_dialog = {always, &TipManager::HideDialog};
}
