// A button that repeats while it is held, as the plus and minus of an amount do.
#pragma once

#include <limits>

#include "engine/controls/button.h"
#include "ui/widgets/buttons/press_feedback.h"

class UIButton final : public Button, public HoverHandler {
 public:
  // Locks and greys it, or the reverse.
  void SetButtOnEnable(bool enable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override { LetGo(); }
  void OnPointerExit(const PointerEvent& event) override { LetGo(); }
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  // (true, 1), (true, 2)... while it is held, then (false, 0). A hold gives no click.
  Signal<bool, int> onPress;
  // A tap while it is locked, so that it can say why.
  Signal<> on_locked_click;

  // A click comes within this time of its press, and presses at least this far apart.
  float clickIntervalTime = 0.25F;
  float longPressTriggerTime = 0.5F;
  float longPressIntervalTime = 0.1F;
  bool IsSoundOn = true;
  bool IsScale = true;
  Vec2 pressed{0.95F};

 private:
  void OnUpdate() override;
  void OnDisable() override { LetGo(); }
  void LetGo();

  Ref<Node> tweenTarget;
  PressScale scale_;
  GreyLook grey_;
  double downTime = std::numeric_limits<double>::lowest();
  double next_repeat_ = 0;
  int longPressIndex = 0;
  bool isDown = false;
  bool may_click_ = false;
};
