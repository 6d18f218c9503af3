// The settings, support and about tabs.
#pragma once

#include <optional>

#include "player/ui/settings/account_links.h"
#include "ui/framework/ui_window.h"

class Window_GameSettingScript final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void BindTabs();
  void BindSettingsTab();
  void BindSupportTab();
  void BindAboutTab();
  void OpenOnClick(std::string_view button, int window);

  // Redraws from the models and may be repeated at will, but not before OnInit has filled links_.
  void Refresh();
  void ShowLanguage();
  void ShowSwitches();
  void ShowOptionalEntries();
  void ShowUnread();
  void ShowAboutText();
  void EnableAccountSwitch(bool enabled);

  // Empty until OnInit builds it over Rect_Setting, which is why it is optional; Refresh uses it
  // without a check.
  std::optional<AccountLinks> links_;
};
