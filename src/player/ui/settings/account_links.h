// The part of the settings that connects the game to platform accounts, and disconnects it.
#pragma once

#include "ui/framework/ui_view.h"

class AccountLinks final : public UIInlineView {
 public:
  using UIInlineView::UIInlineView;

  void OnUpdateView() override;

 private:
  void OnInit() override;

  void ShowSignIn(std::string_view button, const std::string& name);
  void ShowFacebook();
};
