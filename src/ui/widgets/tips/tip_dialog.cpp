/*
 * Runs a dialog with a title, a message and one confirming button. The click handlers are added
 * once and read callback_ and is_close_ when tapped, so each OnOpen changes what they do.
 * Confirming runs the callback but does not itself call hide_, which the close button and the
 * background use.
 */
#include "ui/widgets/tips/tip_dialog.h"

#include "core/event_helper.h"
#include "core/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

void TipDialog::Describe(Fields& fields) {
  fields("Text_Title", Text_Title);
  fields("Text_Info", Text_Info);
  fields("Text_Notarize", Text_Notarize);
  fields("Bg", GameButton_Bg);
  fields("GameButton_Notarize", GameButton_Notarize);
  fields("GameButton_Close", GameButton_Close);
}

void TipDialog::OnCreate() {
  GameButton_Close->on_click.Add({this, hide_});
  GameButton_Notarize->on_click.Add({this, [this] { EventHelper::Do(callback_); }});
  GameButton_Bg->on_click.Add({this, [this] {
                                 if (is_close_) hide_();
                               }});
}

void TipDialog::OnOpen(const std::string& title, const std::string& msg, const std::string& btn,
                       Action callback, bool isClose) {
  Text_Title->SetText(Tr(title));
  Text_Info->SetText(Tr(msg));
  Text_Notarize->SetText(Tr(btn));
  // With isClose false, Window_SystemDialog still shows this button, but a tap on its background
  // does nothing.
  GameButton_Close->GetNode().SetActive(isClose || always_has_close_button_);
  callback_ = std::move(callback);
  is_close_ = isClose;
}

Window_Dialog::Window_Dialog() : TipDialog(&TipManager::HideDialog, false) {}

Window_SystemDialog::Window_SystemDialog() : TipDialog(&TipManager::HideSystemDialog, true) {}
