// Moves the descendant "Content" inside its parent, the viewport, by drag, fling and wheel.
//
// Code may move the content at any time, also in mid-drag: the drag goes on from the new place and
// the shift adds nothing to the fling, so a list that recycles rows has nothing to make up for.
#pragma once

#include <array>
#include <optional>

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/layout/layout.h"

class Scrollbar;

class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Axes { kVertical, kHorizontal, kBoth };
  enum class Edges { kElastic, kClamped, kOpen };

  Ref<Node> Content() const { return content_; }
  void SetContent(Ref<Node> content);
  Ref<Node> Viewport() const;

  bool Scrolls(Axis axis) const;
  void SetAxes(Axes axes) { axes_ = axes; }
  void SetEdges(Edges edges) { edges_ = edges; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  // When false, only code moves the content.
  void SetDraggable(bool draggable);

  // 0 when the content's left or bottom end is in view, 1 at its right or top end.
  virtual float Fraction(Axis axis) const;
  virtual void SetFraction(Axis axis, float fraction);
  virtual float ContentLength(Axis axis) const;
  // Moves the content the least that shows all of `item`, a node inside it, where it can rest.
  void BringIntoView(const Node& item);

  // Of the content, in its parent's units per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMoving() { velocity_ = {}; }
  bool IsDragging() const { return drag_.has_value(); }

  // "HorizontalBar" and "VerticalBar" in a template. An empty one lets go of the bar.
  Ref<Scrollbar> Bar(Axis axis) const { return bars_.at(axis); }
  void SetBar(Axis axis, Ref<Scrollbar> bar);

  void Describe(Fields& fields) override;

  bool TakesDrags() const override { return draggable_; }
  void OnGrab(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool TakesWheel() const override { return draggable_; }
  void OnWheel(const PointerEvent& event) override;

  // Late in each frame in which the content moved or changed size, whoever caused it.
  Signal<> on_scrolled;
  Signal<const PointerEvent&> on_drag_begun;
  Signal<const PointerEvent&> on_dragged;
  Signal<const PointerEvent&> on_drag_ended;

 protected:
  struct Range {
    float Clamp(float value) const { return value < min ? min : value > max ? max : value; }

    float min = 0;
    float max = 0;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  // The positions at which the content may rest.
  virtual Range RestRange(Axis axis) const;

  // The two halves of a late update: one frame of fling and spring, then the bars and the signal.
  void Coast();
  void Report();

  Edges GetEdges() const { return edges_; }
  void SetContentPosition(Axis axis, float position);
  // Real time, so that lists scroll while the game is paused.
  static float StepSeconds();

 private:
  struct Drag {
    int pointer = kMousePointer;
    bool was_held = false;
    Vec2 last_point{};  // In screen space.
    Vec2 travel{};      // In this frame.
  };

  Range LimitsOf(Axis axis) const;
  void Pull(Axis axis, float distance);
  void Coast(Axis axis, float seconds);
  void SpringBack(Axis axis, float edge, float seconds);

  Ref<Node> content_;
  std::array<Ref<Scrollbar>, 2> bars_;
  Axes axes_ = Axes::kVertical;
  Edges edges_ = Edges::kElastic;
  bool inertia_ = true;
  bool draggable_ = true;
  bool clips_ = true;

  std::optional<Drag> drag_;
  Vec2 velocity_{};
  std::array<Vec2, 3> reported_{};  // The content's position and size, and the viewport's size.
};
