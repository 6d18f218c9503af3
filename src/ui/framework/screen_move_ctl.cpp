/*
 * Drags, zooms and glides a map node and lets it spring back when it is pulled past its limits.
 * Each frame OnUpdate turns wheel, touch or mouse input into goals, and OnLateUpdate moves Point
 * and CurrentScale towards them and writes them to the nodes. Touches and the mouse count while
 * isElementOperate is set, which SetIntertia clears on release. The map rests within the inner
 * range, while a drag may show it as far as the outer one. OnOpen starts the updates and OnClose
 * ends them.
 */
#include "ui/framework/screen_move_ctl.h"

#include <cmath>
#include <utility>

#include "core/guide_facts.h"
#include "core/run_timer.h"
#include "engine/graphics/raycast.h"
#include "engine/input/input.h"
#include "script/hot_fix.h"

namespace {

constexpr std::array kAxes = {kHorizontal, kVertical};

constexpr float kWheelNotch = 70;  // Zooms as much as fingers that part by this distance.
constexpr float kSmallestDrag = 0.01F;
constexpr float kRestSpeed = 1;
constexpr float kDiagonalOvershoot = 1.15F;
constexpr float kSlowestSpringback = 0.5F;  // A slower one was no flick, and gets the full rate.
// Approach covers a share of what is left and may never quite arrive, so within these distances
// the value is set to its goal.
constexpr float kSnapDistance = 1;
constexpr float kSnapScale = 0.01F;

// Held as a service, so the controllers share one gesture.
struct MapGesture {
  bool operating = false;
  bool clicked = false;
};

// One frame's share of the way, at `rate` per second.
template <class T>
T Approach(T from, T to, float rate) {
  // The cap keeps a long frame from overshooting: at a rate of 10, a frame of 0.02 s covers a
  // fifth of the way, and one of 0.25 s lands on the goal.
  return glm::mix(from, to, std::min(Clock::Delta() * rate, 1.0F));
}

}  // namespace

ScreenMoveCtl::ScreenMoveCtl(Ref<Node> target, FloatRange scale_range, FloatRange x_range,
                             FloatRange y_range, float outer_range_rate)
    : target_(std::move(target)), move_speed_(moveParam.operateMoveSpeed) {
  // The ranges come first, because the scale and the position set below are clamped by them.
  moveParam.SetRange(scale_range, x_range, y_range);
  moveParam.outerRangeRate = outer_range_rate;
  SetScale(scale_range.min);
  SetTargetPosition(false);
}

bool& ScreenMoveCtl::isElementOperate() { return Service<MapGesture>().operating; }
bool& ScreenMoveCtl::isClickElement() { return Service<MapGesture>().clicked; }

void ScreenMoveCtl::SetDepthOfField(Ref<Node> middle, Ref<Node> distant) {
  HOTFIX(this, middle, distant);
  middle_ = std::move(middle);
  distant_ = std::move(distant);
}

void ScreenMoveCtl::OnOpen() {
  HOTFIX(this);
  RunTimer::Instance().OnUpdate.Add({while_open_, this, &ScreenMoveCtl::OnUpdate});
  RunTimer::Instance().OnLateUpdate.Add({while_open_, this, &ScreenMoveCtl::OnLateUpdate});
}

void ScreenMoveCtl::OnClose() {
  HOTFIX(this);
  while_open_.End();
}

void ScreenMoveCtl::Dispose() {
  HOTFIX(this);
  // A callback still waiting is dropped without being run. With the nodes let go as well, later
  // calls change the numbers alone.
  on_arrival_ = nullptr;
  target_ = middle_ = distant_ = nullptr;
}

void ScreenMoveCtl::SetScale(float scale) {
  HOTFIX(this, scale);
  if (!IsScale) return;
  // Clamps to the outer range, so a pinch can leave scaleRange until CheckScaleSpringback sends it
  // back.
  CurrentScale = moveParam.scaleOuterRange.Clamp(scale);
  if (target_) target_->SetScale(CurrentScale);
}

void ScreenMoveCtl::UpdatePosition(bool is_move, bool is_inner_limit) {
  HOTFIX(this, is_move, is_inner_limit);
  if (!is_move) {
    move_ = Move::kNone;
    target_point_ = Point;
    move_speed_ = moveParam.operateMoveSpeed;
  } else if (move_ == Move::kLerp) {
    LerpMove();
  } else if (move_ == Move::kInertia) {
    InertiaMove();
  }
  SetTargetPosition(is_inner_limit);
  // Runs after the position is shown. The callback is taken out first, so that one which calls
  // SkipMoveTo can set the next. It may also dispose of this object, so nothing may follow it
  // here.
  if (move_ == Move::kNone) std::exchange(on_arrival_, nullptr)();
}

void ScreenMoveCtl::SetTargetPosition(bool is_inner_limit) {
  HOTFIX(this, is_inner_limit);
  const float reach = is_inner_limit ? 1 : moveParam.outerRangeRate;
  const Vec2 shown((XRange() * reach).Clamp(Point.x), (YRange() * reach).Clamp(Point.y));
  // The outer limit cuts what is shown but leaves Point alone: with a range of -100 to 100 and a
  // rate of 1.2, a Point of 150 shows at 120 and stays 150. The inner limit shows 100 and sets
  // Point and its goal to 100 too.
  if (is_inner_limit) Point = target_point_ = shown;
  if (target_) target_->SetLocalPosition(shown);
  if (middle_) middle_->SetLocalPosition(-shown * moveParam.middleMoveRate * CurrentScale);
  if (distant_) distant_->SetLocalPosition(-shown * moveParam.distantMoveRate * CurrentScale);
}

void ScreenMoveCtl::SkipMoveTo(Vec2 position, Action on_arrival, float speed) {
  HOTFIX(this, position, on_arrival, speed);
  // Sets the goal alone; OnLateUpdate does the moving. A glide under way is replaced, and its
  // callback does not run.
  target_point_ = position;
  on_arrival_ = std::move(on_arrival);
  move_speed_ = speed == 0 ? moveParam.operateMoveSpeed : speed;
  move_ = Move::kLerp;
}

void ScreenMoveCtl::StopMove(bool force) {
  HOTFIX(this, force);
  if (force) move_ = Move::kNone;
  // Without `force` the mode stays, and a glide whose goal is now the present point ends at the
  // next LerpMove. When IsCanMove is off, an unforced stop leaves the glide as it was.
  if (IsCanMove) target_point_ = Point;
}

void ScreenMoveCtl::SetIntertia() {
  HOTFIX(this);
  if (!isClickElement() && IsCanMove) {
    const Vec2 step = latest_position_ - previous_position_;
    const float length = glm::length(step);
    inertia_speed_ =
        length > 0 ? step / length * moveParam.inertiaStartSpeedRange.Clamp(length) : Vec2();
    move_ = Move::kInertia;
  }
  Service<MapGesture>() = {};
}

float ScreenMoveCtl::RectRangeScaleRate() const {
  HOTFIX_RETURN(this);
  const FloatRange zoom = moveParam.scaleRange;
  const FloatRange rate = moveParam.rectLimitScaleRateRange;
  // A zoom range of a single value would divide by zero. For a zoom of 1 to 2 and rates of 0.8 to
  // 1, a scale of 1.5 gives 1.5 * 0.9 = 1.35. Outside scaleRange the rate runs on past its ends.
  const float share = zoom.max > zoom.min ? (CurrentScale - zoom.min) / (zoom.max - zoom.min) : 0;
  return CurrentScale * std::lerp(rate.min, rate.max, share);
}

FloatRange ScreenMoveCtl::MoveRange(Axis axis) const {
  HOTFIX_RETURN(this, axis);
  // The limits move with the zoom, so a Point that was inside can lie outside after zooming out.
  return (axis == kHorizontal ? moveParam.xRange : moveParam.yRange) * RectRangeScaleRate();
}

// --- Reading the player's hands ---

void ScreenMoveCtl::OnUpdate() {
  HOTFIX(this);
  // A running guide stops the reading of input, while glides and springbacks go on in
  // OnLateUpdate.
  if (IsGuideRunning()) return;
  UseWheel();
  if (!isElementOperate()) return;
  const std::span<const Touch> touches = Service<Input>().Touches();
  if (touches.empty()) {
    UseMouse();
  } else if (touches.size() == 1) {
    UseTouch(touches[0]);
  } else {
    UseTouches(touches[0], touches[1]);
  }
}

void ScreenMoveCtl::UseTouch(const Touch& touch) {
  HOTFIX(this, touch);
  if (touch.phase == Touch::kBegan) {
    Grab(touch.position, true);
  } else if (touch.phase == Touch::kEnded) {
    SetIntertia();
    CheckScaleSpringback();
  } else if (touch.phase == Touch::kMoved && touch.delta != Vec2()) {
    OnMove(touch.position);
  }
}

void ScreenMoveCtl::UseTouches(const Touch& first, const Touch& second) {
  HOTFIX(this, first, second);
  if (first.phase == Touch::kBegan || second.phase == Touch::kBegan) {
    // Measured anew when a finger joins, so that the first CalculateGesture sees the change from
    // here and not from an older pinch.
    finger_distance_ = glm::distance(first.position, second.position);
    Grab((first.position + second.position) * 0.5F, true);
  }
  if (first.phase == Touch::kEnded && second.phase == Touch::kEnded) {
    SetIntertia();
    CheckScaleSpringback();
  }
  if (first.phase == Touch::kMoved || second.phase == Touch::kMoved) {
    CalculateGesture(first.position, second.position);
  }
  // The finger that stays carries on the drag from where it is.
  if (first.phase == Touch::kEnded) Grab(second.position, false);
  // Not forced, so that when both fingers lift together the inertia just started above keeps
  // running.
  if (second.phase == Touch::kEnded) Grab(first.position, false);
}

void ScreenMoveCtl::UseMouse() {
  HOTFIX(this);
  const Input& input = Service<Input>();
  if (input.PointerWentDown()) {
    Grab(input.PointerPosition(), true);
  } else if (input.PointerWentUp()) {
    SetIntertia();
  } else if (input.PointerHeld()) {
    // Runs in each held frame, so a mouse that rests before the release ends with a zero step and
    // the map is not flung.
    OnMove(input.PointerPosition());
  }
}

// The wheel needs no press: it is enough that nothing covers the map under the pointer.
void ScreenMoveCtl::UseWheel() {
  HOTFIX(this);
  const Input& input = Service<Input>();
  const float notches = input.WheelNotches().y;
  if (notches == 0 || input.PointerHeld() || !target_) return;
  const Ref<Node> hit = Raycast(input.PointerPosition());
  if (!hit || !hit->IsWithin(*target_)) return;
  // Only the direction of the wheel counts: with a scaleDelta of 0.001, one notch or three in a
  // frame both change the scale by 0.07.
  SetScale(CurrentScale + std::copysign(moveParam.scaleDelta * kWheelNotch, notches));
  // A move under way needs its target_point_, which the springback would overwrite.
  if (move_ != Move::kNone) return;
  for (const Axis axis : kAxes) CheckMoveSpringback(axis);
}

void ScreenMoveCtl::CalculateGesture(Vec2 first, Vec2 second) {
  HOTFIX(this, first, second);
  const float distance = glm::distance(first, second);
  // The distance is stored even when the change is too small to zoom, so slow changes do not add
  // up: with a threshold of 2, three frames of 1 do nothing, while one of 3 zooms.
  const float parted = distance - std::exchange(finger_distance_, distance);
  if (std::abs(parted) > moveParam.scaleStartParam) {
    SetScale(CurrentScale + parted * moveParam.scaleDelta);
  }
  OnMove((first + second) * 0.5F);
}

void ScreenMoveCtl::Grab(Vec2 screen_point, bool force) {
  HOTFIX(this, screen_point, force);
  // All three start at the same point, so the map does not jump when the drag passes to another
  // finger or to the midpoint of two.
  down_position_ = previous_position_ = latest_position_ = screen_point;
  StopMove(force);
}

void ScreenMoveCtl::OnMove(Vec2 screen_point) {
  HOTFIX(this, screen_point);
  if (!IsCanMove) return;
  previous_position_ = std::exchange(latest_position_, screen_point);
  Vec2 step = screen_point - down_position_;
  for (const Axis axis : kAxes) {
    // Past its limit an axis follows the drag at its own rate; the other axis is not affected.
    if (!MoveRange(axis).Contains(Point[axis])) step[axis] *= moveParam.exceedRangeMoveRate;
  }
  // down_position_ stays where it was, so tiny steps add up until they are large enough to count.
  if (glm::length(step) <= kSmallestDrag) return;
  // Moves the goal and not Point, which LerpMove brings after it smoothly.
  target_point_ += step;
  down_position_ = screen_point;
  move_ = Move::kLerp;
}

// --- Moving the map ---

void ScreenMoveCtl::OnLateUpdate() {
  HOTFIX(this);
  // The callback of a glide may dispose of the screen, and of this with it.
  const Ref<ScreenMoveCtl> self = this;
  if (move_ != Move::kNone) UpdatePosition(true, false);
  if (!self) return;
  for (const Axis axis : kAxes) SpringBack(axis);
  SpringScaleBack();
}

void ScreenMoveCtl::LerpMove() {
  HOTFIX(this);
  Point = Approach(Point, target_point_, move_speed_);
  if (glm::distance(Point, target_point_) > moveParam.lerpMoveStopDistance) return;
  move_ = Move::kNone;
  Point = target_point_;
  // Otherwise the next drag would follow at the speed given to SkipMoveTo.
  move_speed_ = moveParam.operateMoveSpeed;
}

void ScreenMoveCtl::InertiaMove() {
  HOTFIX(this);
  // A copy, because the first axis may come to rest in the loop and the second must still count as
  // part of a diagonal flick.
  const Vec2 speed_before = inertia_speed_;
  for (const Axis axis : kAxes) {
    const bool diagonal = speed_before[1 - axis] != 0;
    const FloatRange bounds = MoveRange(axis) * (diagonal ? kDiagonalOvershoot : 1);
    float& speed = inertia_speed_[axis];
    if (bounds.Contains(Point[axis]) && std::abs(speed) > kRestSpeed) {
      speed = Approach(speed, 0.0F, moveParam.inertiaAccSpeed);
      Point[axis] += speed;
      if (speed != 0) continue;
    }
    // Must come before the speed is cleared, because the springback takes its rate from it.
    CheckMoveSpringback(axis);
    speed = 0;
  }
  if (inertia_speed_ == Vec2()) move_ = Move::kNone;
}

void ScreenMoveCtl::CheckMoveSpringback(Axis axis) {
  HOTFIX(this, axis);
  // A springback under way keeps its rate and goal.
  if (springback_rate_[axis] || MoveRange(axis).Contains(Point[axis])) return;
  const FloatRange rates{moveParam.springbackMoveMinSpeed, moveParam.springbackMoveSpeed};
  const float rate = std::abs(inertia_speed_[axis]) * moveParam.springbackSpeedRate;
  // With rates from 3 to 8 and a springbackSpeedRate of 0.2, a speed of 20 returns at 4 and one of
  // 50 at 8. A map let go without speed comes to 0 and returns at 8 as well.
  springback_rate_[axis] = rate <= kSlowestSpringback ? rates.max : rates.Clamp(rate);
  target_point_[axis] = MoveRange(axis).Clamp(Point[axis]);
}

void ScreenMoveCtl::CheckScaleSpringback() {
  HOTFIX(this);
  if (moveParam.scaleRange.Contains(CurrentScale)) return;
  // Sets the goal alone; SpringScaleBack goes there frame by frame.
  springback_scale_ = moveParam.scaleRange.Clamp(CurrentScale);
}

void ScreenMoveCtl::SpringBack(Axis axis) {
  HOTFIX(this, axis);
  if (!springback_rate_[axis]) return;
  Point[axis] = Approach(Point[axis], target_point_[axis], *springback_rate_[axis]);
  if (std::abs(Point[axis] - target_point_[axis]) <= kSnapDistance) {
    Point[axis] = target_point_[axis];
    springback_rate_[axis].reset();
  }
  // Uses the outer limit, since the inner one would put the map on its edge at once instead of
  // letting it travel back.
  SetTargetPosition(false);
}

void ScreenMoveCtl::SpringScaleBack() {
  HOTFIX(this);
  if (!springback_scale_) return;
  CurrentScale = Approach(CurrentScale, *springback_scale_, moveParam.scaleSpeed);
  if (std::abs(CurrentScale - *springback_scale_) <= kSnapScale) {
    CurrentScale = *std::exchange(springback_scale_, std::nullopt);
  }
  // Brings the new value to the node, which the lines above have not touched.
  SetScale(CurrentScale);
}

FloatRange ScreenMoveCtl::XRange() const {
  HOTFIX_RETURN(this);
  return MoveRange(kHorizontal);
}

FloatRange ScreenMoveCtl::YRange() const {
  HOTFIX_RETURN(this);
  return MoveRange(kVertical);
}
