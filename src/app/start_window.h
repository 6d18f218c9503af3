// The first window: a splash whose bar follows the start-up, and which opens the login at its end.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "app/start_progress.h"
#include "ui/framework/ui_window.h"

class Label;
class Slider;

// How long the start window's bar took to run to its end once the login was done, for the launch's
// timing; reached as a service.
struct StartBarRun {
  std::optional<double> seconds;
};

class StartWindow final : public UIWindow {
 public:
  bool IsAutoClose() const override { return false; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void OnUpdate();
  // Shows the bundle update by its bytes. False when there is none to show.
  bool CheckHotUpdate(InitializeState state);
  void ShowProgress(InitializeState state);
  // Keeps how long the bar took to run to its end once the login was done.
  void NoteTheBarsRun();
  // Of bytes. Gives the downloaded fraction.
  float ShowSizes(int64_t downloaded, int64_t total);

  Ref<Slider> bar_;
  Ref<Label> state_text_;
  Ref<Node> service_button_;
  StartProgress progress_;
  std::optional<std::chrono::steady_clock::time_point> logged_in_at_;
};
