/*
 * Wires buttons to the callbacks of a dialog's record, and pairs the blocker's canvas with opening
 * and closing.
 */
#include "ui/widgets/dialogs/dialog_window.h"

#include "core/event_helper.h"
#include "engine/text/label.h"

DialogWindow::DialogWindow(std::optional<int> blocker_order) : blocker_order_(blocker_order) {
  UseScaleBackEffect();
}

void DialogWindow::SetText(std::string_view label, const std::string& text) {
  Child<Label>(label)->SetText(text);
}

void DialogWindow::RunOnClick(std::string_view button, Action action) {
  OnClick(button, [action] { EventHelper::Do(action); });
}

void DialogWindow::RunOrCloseOnClick(std::string_view button, Action action) {
  OnClick(button, [this, action] { action ? EventHelper::Do(action) : Close(); });
}

void DialogWindow::CloseThenRunOnClick(std::string_view button, Action action) {
  // Closes first, so that a window the action opens comes after this one's closing.
  OnClick(button, [this, action] {
    Close();
    EventHelper::Do(action);
  });
}

void DialogWindow::OnOpen() {
  if (blocker_order_) WindowNavigator::AddCanvas(*blocker_order_);
}

void DialogWindow::OnClose() {
  // The order is set only in the constructor, so this removes a canvas just when OnOpen added one.
  if (blocker_order_) WindowNavigator::RemoveCanvas();
  OnCloseClearRes();
}
