// The confirmation of an inheritance: the heir as it is beside the heir with the source's growth.
// The press sends it; a success plays out here and hands over to the result.
#pragma once

#include "heroes/params.h"
#include "heroes/ui/inheritance/inheritance_panels.h"
#include "ui/framework/ui_window.h"

class GameButton;

class Window_HeroInheritance final : public UIWindow {
 public:
  using Param = HeroInheritanceParam;

  static constexpr float kResultDelay = 3.0F;
  static constexpr float kFrameSeconds = 0.75F;

  Window_HeroInheritance();

  bool IsFullScreen() const override { return true; }
  // Not while the growth passes over: the result follows it.
  bool IsAutoClose() const override { return !playing_; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowElement();
  void SetButtons(bool enabled);
  void OnInheritance();
  void RefreshUI();
  void closeUI();
  void OnBackClick();

  Param param;
  InheritancePanels panels_;
  bool playing_ = false;
};
