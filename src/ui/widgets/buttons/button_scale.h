// Press feedback for any node: it changes size under the pointer.
#pragma once

#include "engine/input/pointer_event.h"
#include "ui/widgets/buttons/press_feedback.h"

// Scales its node, or "TweenTarget", while it is pressed.
class ScaleOnPress : public Component, public PressHandler {
 public:
  // For code that plays a press.
  void OnPointerDown() { EaseTo(pressed); }
  void OnPointerUp() { EaseTo({1, 1}); }

  void OnPointerDown(const PointerEvent& event) override { OnPointerDown(); }
  void OnPointerUp(const PointerEvent& event) override { OnPointerUp(); }
  void Describe(Fields& fields) override;

  bool IsScale = true;
  Vec2 pressed;

 protected:
  explicit ScaleOnPress(float pressed_scale) : pressed(pressed_scale) {}

  void EaseTo(Vec2 factor);
  void OnDisable() override { scale_.Reset(); }

 private:
  Ref<Node> tweenTarget;
  PressScale scale_;
};

// Grows under the pointer, and a little less when pressed.
class ButtonScale final : public ScaleOnPress, public HoverHandler {
 public:
  ButtonScale() : ScaleOnPress(1.05F) {}

  void OnPointerEnter(const PointerEvent& event) override { EaseTo(hover); }
  void OnPointerExit(const PointerEvent& event) override { OnPointerUp(); }
  void Describe(Fields& fields) override;

  Vec2 hover{1.1F};
};

// Shrinks when pressed.
class ButtonScale1 final : public ScaleOnPress, public HoverHandler {
 public:
  ButtonScale1() : ScaleOnPress(0.9F) {}

  void OnPointerEnter(const PointerEvent& event) override { OnPointerUp(); }
};
