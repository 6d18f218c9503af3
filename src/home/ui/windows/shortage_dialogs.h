// The dialogs that say what keeps a job from starting, and offer a way out.
#pragma once

#include "home/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

// The only builder is busy.
class Window_BuildQueueNotEnoughScript final : public DialogWindow {
 public:
  using Param = BuildQueueNotEnoughParam;

 private:
  void OnInit() override;
  void OnData() override;
  void Skip();
  void GetABuilder();
};

// The storage cannot hold the price.
class Window_TwiceResourceLimitEnoughScript final : public DialogWindow {
 public:
  using Param = ResourceLimitParam;

  Window_TwiceResourceLimitEnoughScript() : DialogWindow(kBlockerOrder) {}

 private:
  static constexpr int kBlockerOrder = 24;

  void OnInit() override;
  void OnData() override;
  void onhandleClickGoto();
};
