// The one-button dialogs of the top layer. Shown by TipManager::Dialog and SystemDialog.
#pragma once

#include <string>

#include "engine/scene/node.h"

class GameButton;
class Label;

class TipDialog : public Component {
 public:
  void OnOpen(const std::string& title, const std::string& msg, const std::string& btn,
              Action callback, bool isClose);
  void OnClose() { callback_ = nullptr; }
  void Describe(Fields& fields) override;

 protected:
  TipDialog(void (*hide)(), bool always_has_close_button)
      : hide_(hide), always_has_close_button_(always_has_close_button) {}

 private:
  void OnCreate() override;

  void (*hide_)();
  bool always_has_close_button_;
  Ref<Label> Text_Title;
  Ref<Label> Text_Info;
  Ref<Label> Text_Notarize;
  Ref<GameButton> GameButton_Bg;
  Ref<GameButton> GameButton_Notarize;
  Ref<GameButton> GameButton_Close;
  Action callback_;
  bool is_close_ = false;
};

class Window_Dialog final : public TipDialog {
 public:
  Window_Dialog();
};

// For messages from the server, which the player can always close.
class Window_SystemDialog final : public TipDialog {
 public:
  Window_SystemDialog();
};
