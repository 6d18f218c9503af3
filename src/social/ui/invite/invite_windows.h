// The dialog that tells an invitee who invited them, or that invitations are open, and the window
// that shows an invitation reward.
#pragma once

#include "social/params.h"
#include "ui/framework/ui_window.h"

class BoxRewardScript;
class HeroDisplayHandlePool;
class Label;

// Shows the hero that hands out invitations.
class InviteHeroWindow : public UIWindow {
 public:
  static constexpr int kHero = 5311;

 protected:
  void OnInit() override;
  void OnData() override;

  Ref<HeroDisplayHandlePool> heroDisplayHandlePool;
};

class Window_Friend final : public InviteHeroWindow {
 public:
  using Param = FriendParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnOk();
};

class Window_FriendReward final : public InviteHeroWindow {
 public:
  using Param = FriendRewardParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnOk();

  Ref<BoxRewardScript> box_;
  std::shared_ptr<const msg::DDropInfo> drop_;
};
