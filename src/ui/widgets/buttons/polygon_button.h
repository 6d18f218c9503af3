// A button in the shape of a polygon, such as a region of a map. A tap that hits its graphic but
// misses the polygon goes to the first button of the same name below that contains it, and one that
// none of them contains goes to what lies below them all, such as the ground of a map.
//
//   <PolygonButton name="Region" points="-90 -60, 90 -60, 0 80"/>
#pragma once

#include <vector>

#include "ui/widgets/buttons/button_scale.h"

class PolygonButton final : public ScaleOnPress {
 public:
  PolygonButton() : ScaleOnPress(0.9F) {}

  // By the even-odd rule, for a point in the node's own space.
  bool Contains(Vec2 point) const;
  void SetActive(bool active) { GetNode().SetActive(active); }

  using ScaleOnPress::OnPointerDown;
  using ScaleOnPress::OnPointerUp;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  Callback<void(Ref<Node>)> onClick;
  // When a press lands inside the polygon, before any drag or click.
  Callback<void()> onPress;
  std::vector<Vec2> points;

 private:
  bool IsOneOfThisName(const Ref<Node>& node) const;
  Ref<PolygonButton> ButtonAt(Vec2 screen_point) const;
  Ref<Node> BelowAt(Vec2 screen_point) const;
  void PassOn(PointerEvent::Kind kind, const PointerEvent& event) const;

  Ref<PolygonButton> held_;  // The one that the last press on this one was meant for.
  Ref<Node> below_;          // Or else what lies under all of them there.
};
