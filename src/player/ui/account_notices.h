// The notices of a refused login. Neither leaves anything to go back to, so every way of dismissing
// one leads on.
#pragma once

#include "player/model/ban_model.h"
#include "player/params.h"
#include "ui/framework/ui_window.h"

class Label;

class AccountNotice : public UIWindow {
 public:
  void OnBlockerClick() final;

 protected:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() final;
  void OnClose() final;

 private:
  void Dismiss();
  virtual void LeadOn() = 0;
  // The last step of closing.
  virtual void OnClosed() {}
};

// Counts down to the end of a ban, and starts the login over.
class Window_TwiceNotarizeBanScript final : public AccountNotice {
 public:
  using Param = BanNoticeParam;

 private:
  void OnInit() override;
  void OnData() override;
  void LeadOn() override;
  void OnClosed() override;

  void ShowBan();

  Ref<Label> info_;
  BanInfo ban_;
};

// Says that the account is gone, and quits.
class Window_TwiceNotarizeDeleteActScript final : public AccountNotice {
  void LeadOn() override;
};
