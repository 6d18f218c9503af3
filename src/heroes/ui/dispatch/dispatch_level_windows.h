// The dispatch level as pictures: where it stands and what the next one offers, and the news of a
// level gained.
#pragma once

#include <optional>

#include "heroes/ui/dispatch/dispatch_cells.h"
#include "ui/framework/ui_window.h"

// Both show one level on the left and, unless it is the top, the one after it on the right.
class DispatchLevelWindow : public UIWindow {
 public:
  static constexpr float kLeftX = -254;

 protected:
  void OnInit() override;
  // Shows `left`, and `left + 1` beside it unless `left` is the top level. Returns whether it did.
  bool ShowLevels(int left, int right);

  std::optional<LevelDisplay> LeftLevel;
  std::optional<LevelDisplay> RightLevel;
};

class Window_HeroDispatchTaskLevel final : public DispatchLevelWindow {
 private:
  void OnOpen() override;
};

class Window_HeroDispatchLevelUP final : public DispatchLevelWindow {
 private:
  void OnInit() override;
  void OnOpen() override;
};
