// The general dialogs. dialogs.h has their records and says what each button does.
#pragma once

#include "ui/widgets/dialogs/dialog_window.h"
#include "ui/widgets/dialogs/dialogs.h"

// Four windows that differ in the record each takes and in how OnData lays it out; opening,
// closing and button wiring come from DialogWindow. Only the first passes a blocker order, so the
// other three open and close without adding a canvas.
class Window_TwiceNotarizeScript final : public DialogWindow {
 public:
  using Param = TwiceNotarizeParam;

  Window_TwiceNotarizeScript() : DialogWindow(kBlockerOrder) {}

 private:
  void OnData() override;
  void ArrangeButtons(OpenTwiceNotarizeType type);
  void OpenFeedback();
};

class Window_TwiceNotarize2Script final : public DialogWindow {
 public:
  using Param = TwiceNotarize2Param;

 private:
  void OnData() override;
};

class Window_RedTwiceNotarizeScript final : public DialogWindow {
 public:
  using Param = RedTwiceNotarizeParam;

 private:
  void OnData() override;
};

class Window_FunctionOpenTip final : public DialogWindow {
 public:
  using Param = FunctionOpenTipParam;

 private:
  void OnData() override;
};
