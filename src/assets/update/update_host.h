// What the update flow needs from the layers above it. The application fills this in; a part that
// is left empty is skipped.
#pragma once

#include <string>

#include "assets/download/download_task.h"
#include "core/singleton.h"
#include "engine/base/callback.h"

// A dialog with one button, which the player cannot dismiss. The texts are localisation keys.
struct UpdateDialog {
  std::string title_key;
  std::string text_key;
  std::string button_key;
  Action on_button;
};

// Rows of the load-data table.
enum class UpdateStep {
  VersionCheck = 16,
  VersionReply = 17,
  VersionError = 18,
  UpdateStarted = 19,
  UpdateFinished = 20,
  RetryingFiles = 21,
};

class UpdateHost final : public SimpleSingleton<UpdateHost> {
 public:
  // Says that the servers cannot be reached. The button hides the dialog and runs `retry`.
  void ShowRetryDialog(Action retry);
  // Says why files of the update could not be had. The button hides the dialog and runs `retry`.
  void ShowDownloadFailure(DownloadFailure failure, Action retry);
  void Report(UpdateStep step, const std::string& text = {}) const;

  Callback<void(const UpdateDialog&)> show_dialog;
  Action hide_dialog;
  // Analytics: a load-data id and its text.
  Callback<void(int, const std::string&)> report_step;
  // The update is over; the start-up goes on from here.
  Action show_game_notice;
  Action quit;

 private:
  void ShowWithRetry(UpdateDialog dialog, Action retry);
};
