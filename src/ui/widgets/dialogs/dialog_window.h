// What the question dialogs have in common. Each lays itself out in OnData, so that showing an
// open one again replaces its texts along with its callbacks.
#pragma once

#include <optional>
#include <string>

#include "ui/framework/ui_window.h"

class DialogWindow : public UIWindow {
 protected:
  // Just below the style "raised".
  static constexpr int kBlockerOrder = 24;

  // A dialog whose template sorts above the windows lifts the modal blocker to that order.
  explicit DialogWindow(std::optional<int> blocker_order = std::nullopt);

  void SetText(std::string_view label, const std::string& text);
  void SetShown(std::string_view node, bool shown) { Child(node)->SetActive(shown); }

  // What a button can do with a callback of the dialog's record, which may be empty.
  void RunOnClick(std::string_view button, Action action);
  void RunOrCloseOnClick(std::string_view button, Action action);
  void CloseThenRunOnClick(std::string_view button, Action action);

  void OnOpen() override;
  void OnClose() override;

 private:
  std::optional<int> blocker_order_;
};
