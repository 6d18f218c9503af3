/*
 * Moves a content node within its viewport in answer to drags, the wheel, scrollbars and code.
 * Drag events shift the content at once and add up their travel; the late update then settles the
 * layout, turns that travel into a speed or lets the content coast or spring back, and finally
 * tells the bars and listeners what changed. Fraction 0 is the highest resting position, where the
 * low ends of content and view meet, and fraction 1 the lowest.
 */
#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/controls/scrollbar.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/input/event_router.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::array kAxes = {kHorizontal, kVertical};

constexpr float kFriction = 2;         // A fling loses speed at this rate per second.
constexpr float kSpringRate = 20;      // Per second.
constexpr float kSpeedTracking = 20;   // How fast the fling speed follows the finger, per second.
constexpr float kRestSpeed = 10;       // Units per second.
constexpr float kRestDistance = 0.5F;  // From an edge.
constexpr float kWheelStep = 120;
constexpr float kResistance = 0.55F;
constexpr float kSmallestHandle = 0.05F;

// How far the content goes past an edge for a pull of that length; never as far as `limit`.
float Stretch(float pull, float limit) {
  // With a limit of 100, a pull of 100 gives 5500 / 155, about 35.5. The sign of the pull is kept.
  return pull * kResistance * limit / (std::abs(pull) * kResistance + limit);
}

// The inverse of Stretch.
float PullFor(float stretch, float limit) {
  // The floor of 1 keeps the divisor positive when the content already lies a whole view or more
  // past the edge.
  return stretch * limit / (kResistance * std::max(limit - std::abs(stretch), 1.0F));
}

}  // namespace

void ScrollView::SetContent(Ref<Node> content) {
  content_ = content;
  if (content_ && clips_) Viewport()->GetOrAdd<RectClip>();
}

Ref<Node> ScrollView::Viewport() const { return content_ ? content_->Parent() : GetNode(); }

bool ScrollView::Scrolls(Axis axis) const {
  return axes_ != (axis == kHorizontal ? Axes::kVertical : Axes::kHorizontal);
}

void ScrollView::SetDraggable(bool draggable) {
  draggable_ = draggable;
  if (!draggable) drag_.reset();
}

float ScrollView::Fraction(Axis axis) const {
  if (!content_) return 0;
  const Range range = RestRange(axis);
  // Content that fits has a single resting position, and dividing by its empty range must be
  // avoided.
  if (range.max <= range.min) return 0;
  // Falls below 0 or rises above 1 while the content is pulled past an edge.
  return (range.max - content_->Position()[axis]) / (range.max - range.min);
}

void ScrollView::SetFraction(Axis axis, float fraction) {
  if (!content_) return;
  // The range depends on the content's size, so pending layout has to be applied before it is
  // read.
  FlushLayout();
  const Range range = RestRange(axis);
  // With a range of -200 to 0, fraction 0.25 puts the content at -50.
  SetContentPosition(axis, std::lerp(range.max, range.min, fraction));
  velocity_[axis] = 0;
}

float ScrollView::ContentLength(Axis axis) const {
  return content_ ? content_->Size()[axis] * content_->Scale()[axis] : 0;
}

void ScrollView::BringIntoView(const Node& item) {
  if (!content_) return;
  FlushLayout();
  const Ref<Node> viewport = Viewport();
  const Rect view = viewport->LocalRect();
  const Rect shown = viewport->ToCanvas().Inverse().Apply(item.CanvasRect());
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    float shift = 0;
    // In a view from 0 to 100, an item from 80 to 130 shifts by -30. One that sticks out on both
    // sides is aligned by its low end.
    if (shown.min[axis] < view.min[axis]) {
      shift = view.min[axis] - shown.min[axis];
    } else if (shown.max[axis] > view.max[axis]) {
      shift = view.max[axis] - shown.max[axis];
    }
    // Clamped even without a shift, so stretched content returns to its range, and open edges are
    // bounded here too.
    SetContentPosition(axis, RestRange(axis).Clamp(content_->Position()[axis] + shift));
    velocity_[axis] = 0;
  }
}

void ScrollView::SetBar(Axis axis, Ref<Scrollbar> bar) {
  // OnCreate passes in the bar that is already set, so the old listener must go first or a bar
  // could be heard twice.
  if (bars_.at(axis)) bars_[axis]->on_changed.RemoveAll(this);
  bars_[axis] = bar;
  if (bar) bar->on_changed.Add(this, [this, axis](float value) { SetFraction(axis, value); });
  // Forgetting the last report makes the next late update fill in the new bar.
  reported_ = {};
}

void ScrollView::Describe(Fields& fields) {
  fields("scroll", axes_, {"vertical", "horizontal", "both"});
  fields("edges", edges_, {"elastic", "clamped", "open"});
  fields("inertia", inertia_);
  fields("draggable", draggable_);
  fields("clips", clips_);
  fields.Optional("Content", content_);
  fields.Optional("HorizontalBar", bars_[kHorizontal]);
  fields.Optional("VerticalBar", bars_[kVertical]);
}

void ScrollView::OnGrab(const PointerEvent& event) {
  if (event.IsPrimary() && !drag_) StopMoving();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!event.IsPrimary() || !content_) return;
  // Remembered because only a drag that began with the pointer down can be ended by finding it up.
  const bool held = Service<EventRouter>().IsDown(event.pointer);
  // Starts one step back, so that the first OnDrag also covers the movement that began the drag.
  drag_ = Drag{event.pointer, held, event.position - event.delta};
  on_drag_begun.Emit(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!drag_ || drag_->pointer != event.pointer || !content_) return;
  const Vec2 moved = event.position - std::exchange(drag_->last_point, event.position);
  // Pointer movement is converted to the viewport's units, so the content keeps pace with the
  // pointer on a scaled canvas.
  const Vec2 travel = Viewport()->ToCanvas().Inverse().ApplyToVector(moved);
  drag_->travel += travel;
  for (const Axis axis : kAxes) {
    if (Scrolls(axis)) Pull(axis, travel[axis]);
  }
  on_dragged.Emit(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!drag_ || drag_->pointer != event.pointer) return;
  drag_.reset();
  on_drag_ended.Emit(event);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!content_) return;
  StopMoving();
  const Vec2 notches = event.wheel_notches;
  // Most mice have one wheel, so it also turns a view that only scrolls sideways.
  const Vec2 steps = Scrolls(kVertical) ? -notches : Vec2(notches.y - notches.x, 0);
  for (const Axis axis : kAxes) {
    // One notch up moves a vertical view's content by -120 and a sideways view's by +120. Clamping
    // keeps the wheel from stretching an elastic edge.
    const float position = content_->Position()[axis] + steps[axis] * kWheelStep;
    if (Scrolls(axis)) SetContentPosition(axis, LimitsOf(axis).Clamp(position));
  }
}

void ScrollView::OnCreate() {
  // The fields may have been filled directly by Describe; passing them through the setters adds
  // the clip and the bar listeners.
  SetContent(content_);
  for (const Axis axis : kAxes) SetBar(axis, bars_[axis]);
  // The gaps between rows must drag too.
  if (!GetNode().Peek<Graphic>()) GetNode().Add<HitArea>();
}

void ScrollView::OnDisable() {
  drag_.reset();
  StopMoving();
}

void ScrollView::OnLateUpdate() {
  if (!content_) return;
  FlushLayout();
  Coast();
  Report();
}

ScrollView::Range ScrollView::RestRange(Axis axis) const {
  const float view = Viewport()->Size()[axis];
  const float length = ContentLength(axis);
  const float pivot = content_->Pivot()[axis];
  // With a view of 100, a content of 300 and pivot and anchor both 1, max is 300 - 100 = 200 and
  // min is 0, where the high ends meet.
  const float anchor = std::lerp(content_->AnchorMin()[axis], content_->AnchorMax()[axis], pivot);
  const float max = length * pivot - view * anchor;  // The two low ends meet.
  // A content of 40 in a view of 100, with pivot and anchor 0.5, has max 20 - 50 = -30 and 60 to
  // spare, so both ends of its range are 0.
  const float spare = view - length;
  if (spare <= 0) return {max + spare, max};
  // A content shorter than the view rests where its pivot says.
  return {max + spare * pivot, max + spare * pivot};
}

void ScrollView::Coast() {
  // A drag that another node passed on may never be told of its end.
  if (drag_ && drag_->was_held && !Service<EventRouter>().IsDown(drag_->pointer)) drag_.reset();
  const float seconds = StepSeconds();
  // No time has passed, so there is no speed to derive; the travel stays for the next frame.
  if (seconds <= 0) return;
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) {
      velocity_[axis] = 0;
    } else if (drag_) {
      // Travel is used up each frame, so a finger held still lets the speed fade before release.
      // At 60 frames per second the old speed keeps about 72% of the weight.
      const float speed = std::exchange(drag_->travel[axis], 0) / seconds;
      velocity_[axis] = std::lerp(speed, velocity_[axis], std::exp(-kSpeedTracking * seconds));
    } else {
      Coast(axis, seconds);
    }
  }
}

void ScrollView::Report() {
  const std::array state = {content_->Position(),
                            Vec2(ContentLength(kHorizontal), ContentLength(kVertical)),
                            Viewport()->Size()};
  // Listeners hear only of a change in position, content length or view size, whatever caused it.
  if (std::exchange(reported_, state) == state) return;
  for (const Axis axis : kAxes) {
    if (!bars_[axis]) continue;
    const float share = Viewport()->Size()[axis] / std::max(ContentLength(axis), 1.0F);
    bars_[axis]->SetHandleSize(std::max(share, kSmallestHandle));
    // Set silently, or the bar would call SetFraction, which stops a fling.
    bars_[axis]->SetValueSilently(Fraction(axis));
  }
  on_scrolled.EmitAs("scroll");
}

void ScrollView::SetContentPosition(Axis axis, float position) {
  Vec2 both = content_->Position();
  both[axis] = position;
  content_->SetPosition(both);
}

// A long stall counts as one longest step, so a fling does not leap.
float ScrollView::StepSeconds() { return std::min(Clock::RealDelta(), Clock::kLongestStep); }

ScrollView::Range ScrollView::LimitsOf(Axis axis) const {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  return edges_ == Edges::kOpen ? Range{-kInfinity, kInfinity} : RestRange(axis);
}

// Starts from where the content is now, not from where the drag began.
void ScrollView::Pull(Axis axis, float distance) {
  const Range limits = LimitsOf(axis);
  const float view = std::max(Viewport()->Size()[axis], 1.0F);
  const float position = content_->Position()[axis];
  const float inside = limits.Clamp(position);
  // The visible stretch is turned back into the pull behind it before the new distance is added.
  // In a view of 100, content 35.5 past the edge stands for a pull of 100; 20 more makes 120,
  // which shows as about 39.8.
  const float pulled = inside + PullFor(position - inside, view) + distance;
  const float edge = limits.Clamp(pulled);
  SetContentPosition(axis, edges_ == Edges::kElastic ? edge + Stretch(pulled - edge, view) : edge);
}

void ScrollView::Coast(Axis axis, float seconds) {
  const Range limits = LimitsOf(axis);
  const float position = content_->Position()[axis];
  const float edge = limits.Clamp(position);
  if (edges_ == Edges::kElastic && position != edge) return SpringBack(axis, edge, seconds);

  float& speed = velocity_[axis];
  // A speed of 500 falls to about 68 after one second. Without inertia it drops to 0 on the first
  // step after release.
  speed = inertia_ && std::abs(speed) > kRestSpeed ? speed * std::exp(-kFriction * seconds) : 0;
  const float next = position + speed * seconds;
  // Only clamped edges stop the content here; an elastic view lets it cross with its speed, and
  // SpringBack takes over on the next step.
  const bool blocked = edges_ == Edges::kClamped && limits.Clamp(next) != next;
  SetContentPosition(axis, blocked ? limits.Clamp(next) : next);
  if (blocked) speed = 0;
}

// A critically damped spring, solved exactly so that a long frame cannot upset it.
void ScrollView::SpringBack(Axis axis, float edge, float seconds) {
  float& speed = velocity_[axis];
  const float stretch = content_->Position()[axis] - edge;
  // From a stretch of 50 at rest, a step of 0.05 seconds gives a push of 50 and a decay of 0.37,
  // so the stretch becomes about 37 and the speed about -368.
  const float push = (speed + kSpringRate * stretch) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  const float next = (stretch + push) * decay;
  speed = (speed - kSpringRate * push) * decay;
  // Both must be small, since content can cross the edge at speed. Landing exactly on the edge is
  // what ends the spring and its reports.
  const bool at_rest = std::abs(next) < kRestDistance && std::abs(speed) < kRestSpeed;
  SetContentPosition(axis, at_rest ? edge : edge + next);
  if (at_rest) speed = 0;
}
