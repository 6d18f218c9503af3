// The first window: a splash whose bar follows the start-up, and which opens the login at its end.
#pragma once

#include "app/start_progress.h"
#include "ui/framework/ui_window.h"

class HotUpdateManagerBase;
class Label;
class Slider;

class StartWindow final : public UIWindow {
 public:
  bool IsAutoClose() const override { return false; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override { Dispose(); }

  void OnUpdate();
  // Shows the bundle update by its bytes. False when there is none to show.
  bool CheckHotUpdate(InitializeState state);
  void ShowProgress(InitializeState state);
  // Gives the downloaded fraction.
  float ShowSizes(const HotUpdateManagerBase& update);

  Ref<Slider> bar_;
  Ref<Label> state_text_;
  Ref<Node> service_button_;
  StartProgress progress_;
};
