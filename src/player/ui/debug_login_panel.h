// The part of the login window that signs in by account and password, in builds without the SDK.
#pragma once

#include "ui/framework/ui_view.h"

class EditBox;

class DebugLoginPanel final : public UIInlineView {
 public:
  using UIInlineView::UIInlineView;

  void Show();

 private:
  void OnInit() override;

  void InitServerChoice();
  void ConsoleResult(int index);
  void LoginFun();

  Ref<EditBox> address_;
  Ref<EditBox> account_;
  Ref<EditBox> password_;
};
