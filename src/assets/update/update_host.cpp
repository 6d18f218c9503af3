#include "assets/update/update_host.h"

#include "core/event_helper.h"

void UpdateHost::ShowRetryDialog(Action retry) {
  show_dialog({.title_key = "reconnect_message_sign_error",
               .text_key = "reconnect_message_sign_error_desc",
               .button_key = "UI_Window_HeroLevelUpResult_04",
               .on_button = {this, [this, retry] {
                               hide_dialog();
                               retry();
                             }}});
}

void UpdateHost::Report(UpdateStep step, const std::string& text) const {
  EventHelper::Do(report_step, static_cast<int>(step), text);
}
