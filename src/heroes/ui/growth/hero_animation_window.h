// The short show that follows a hero's growth: the grown hero appears, each hero or item that was
// spent flies into it and bursts, a last burst ends it, and the window of the result follows.
#pragma once

#include <array>

#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class SummonHeroColorControl;

class Window_HeroAnimationScriptNew final : public UIWindow {
 public:
  using Param = HeroAnimationParam;

  static constexpr float EndEffectTime = 0.73F;
  static constexpr float kPauseAfterClip = 0.2F;
  static constexpr float kFlightSeconds = 0.17F;
  static constexpr int kBurstSound = 2008;
  static constexpr int kLastBurstSound = 2009;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnBlockerClick() override;
  void OnClose() override;

  bool FliesHeroes() const;
  int& Index();
  int Count() const;
  void NextIcon();
  void Land();
  void PlayOneEff();
  void PlayLastEff();
  void FadeToken();
  void OnHandlePos();
  void closeUI();
  // Closes the window once the window opened by the callback is up.
  void HandOver();
  // Runs `action` later, unless the show has ended by then.
  void Later(float seconds, std::function<void()> action);
  void NextFrame(std::function<void()> action);
  Ref<Node> Burst(std::string_view effect, std::string_view holder, float scale);

  Param param;
  int Heroindex = 0;
  int Tokenindex = 0;
  std::array<Vec2, 6> starts_{};
  Vec2 token_target_{};
  Ref<SummonHeroColorControl> colour_;
  Scope sequence_;
  Scope handover_;
  bool closing_ = false;
};
