// Leaving this account: for another one, or for good.
#pragma once

#include "ui/widgets/dialogs/dialog_window.h"

// Offers two platforms to switch by, of which the second differs.
class SwitchAccountWindow : public DialogWindow {
 protected:
  SwitchAccountWindow(std::string_view second_button, int second_tag);

 private:
  void OnInit() override;
  void SwitchOnClick(std::string_view button, int tag);

  std::string_view second_button_;
  int second_tag_;
};

class Window_SwitchAccountScript final : public SwitchAccountWindow {
 public:
  Window_SwitchAccountScript();
};

class Window_SwitchAccount1Script final : public SwitchAccountWindow {
 public:
  Window_SwitchAccount1Script();
};

// Asks five times, opening anew for each question.
class Window_DeleteAccountScript final : public DialogWindow {
 public:
  // Opens it at the first question.
  static void Begin();

  Window_DeleteAccountScript();

 private:
  void OnInit() override;
  void OnData() override;
  void Confirm();

  int tipIndex = 0;
};

// Moves an account between devices: one gives out a code, and the other enters it.
class Window_ShortIdScript final : public DialogWindow {
  void OnInit() override;
  void OnOpen() override;
  void ShowCode();
  void ShowSwitch();
  void AskToSwitch(const std::string& owner);
};
