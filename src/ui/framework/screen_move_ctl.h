// Pans and zooms a large picture, such as the home city or a world map: drag, flick, pinch and
// wheel, with elastic bounds that grow with the zoom, two parallax layers and scripted glides.
//
// A screen owns one and calls OnOpen and OnClose. A drag counts only once something on the map has
// said that it was pressed, by setting isElementOperate().
#pragma once

#include <array>
#include <optional>

#include "engine/base/callback.h"
#include "engine/layout/layout.h"
#include "ui/framework/screen_move_param.h"

struct Touch;

class ScreenMoveCtl final : public Object {
 public:
  ScreenMoveCtl(Ref<Node> target, FloatRange scale_range, FloatRange x_range, FloatRange y_range,
                float outer_range_rate);

  // Shared by all controllers, and cleared when a gesture ends. A click starts no flick.
  static bool& isElementOperate();
  static bool& isClickElement();

  // Children of the target that lag behind it.
  void SetDepthOfField(Ref<Node> middle, Ref<Node> distant);
  void OnOpen();
  void OnClose();
  void Dispose();

  Ref<Node> TargetTf() const { return target_; }
  void SetScale(float scale);

  // To jump, set Point and call UpdatePosition(false, false).
  void UpdatePosition(bool is_move, bool is_inner_limit);
  // Shows Point within the hard bounds, or else first brings it inside the move bounds.
  void SetTargetPosition(bool is_inner_limit);
  // Glides there, and calls back when a move next ends. A speed of 0 is the usual one.
  void SkipMoveTo(Vec2 position, Action on_arrival = nullptr, float speed = 0);
  void StopMove(bool force);
  // Ends the gesture, and lets the map run on unless it was a click.
  void SetIntertia();

  // The move bounds at the present zoom.
  FloatRange XRange() const;
  FloatRange YRange() const;
  float RectRangeScaleRate() const;

  ScreenMoveParam moveParam;
  // Writing these two moves nothing by itself. Point may lie beyond what is shown.
  Vec2 Point{};
  float CurrentScale = 1;
  bool IsScale = true;
  bool IsCanMove = true;

 private:
  enum class Move { kNone, kLerp, kInertia };

  void OnUpdate();
  void UseTouch(const Touch& touch);
  void UseTouches(const Touch& first, const Touch& second);
  void UseMouse();
  void UseWheel();
  void CalculateGesture(Vec2 first, Vec2 second);
  void Grab(Vec2 screen_point, bool force);
  void OnMove(Vec2 screen_point);

  void OnLateUpdate();
  void LerpMove();
  void InertiaMove();
  void CheckMoveSpringback(Axis axis);
  void CheckScaleSpringback();
  void SpringBack(Axis axis);
  void SpringScaleBack();

  FloatRange MoveRange(Axis axis) const;

  Ref<Node> target_;
  Ref<Node> middle_;
  Ref<Node> distant_;
  Scope while_open_;

  Vec2 down_position_{};  // From where the next step of a drag is measured.
  Vec2 previous_position_{};
  Vec2 latest_position_{};
  float finger_distance_ = 0;

  Move move_ = Move::kNone;
  Vec2 target_point_{};
  float move_speed_;
  Vec2 inertia_speed_{};  // Units per frame.
  Action on_arrival_;
  std::array<std::optional<float>, 2> springback_rate_;
  std::optional<float> springback_scale_;
};
