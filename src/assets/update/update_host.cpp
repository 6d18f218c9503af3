/*
 * Builds the one-button dialogs of the update flow and passes its progress steps to analytics.
 * Both public dialog methods only choose localisation keys and then meet in ShowWithRetry, which
 * attaches the button's action and hands the dialog to the show_dialog callback.
 */
#include "assets/update/update_host.h"

#include "core/event_helper.h"

namespace {

const char* FailureText(DownloadFailure failure) {
  switch (failure) {
    case DownloadFailure::NoRoom: return "update_failed_no_room";
    case DownloadFailure::Damaged: return "update_failed_damaged";
    // Covers every other value too, so a failure added later shows this text until it gets a case.
    default: return "update_failed_unreachable";
  }
}

}  // namespace

void UpdateHost::ShowRetryDialog(Action retry) {
  ShowWithRetry({.title_key = "reconnect_message_sign_error",
                 .text_key = "reconnect_message_sign_error_desc",
                 .button_key = "UI_Window_HeroLevelUpResult_04"},
                std::move(retry));
}

void UpdateHost::ShowDownloadFailure(DownloadFailure failure, Action retry) {
  ShowWithRetry({.title_key = "update_failed_title",
                 .text_key = FailureText(failure),
                 .button_key = "update_failed_retry"},
                std::move(retry));
}

void UpdateHost::ShowWithRetry(UpdateDialog dialog, Action retry) {
  // The closure keeps its own copy of retry, because the button is pressed long after this call
  // has returned.
  dialog.on_button = {this, [this, retry] {
                        // Hiding comes first: retry may fail at once and open a new dialog, which
                        // a later hide would close.
                        hide_dialog();
                        retry();
                      }};
  show_dialog(dialog);
}

void UpdateHost::Report(UpdateStep step, const std::string& text) const {
  EventHelper::Do(report_step, static_cast<int>(step), text);
}
