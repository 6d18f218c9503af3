// Points, rectangles and transforms of the plane. The y axis points up.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// A default-made vector is not zeroed: write `Vec2 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr Vec2 kReferenceCanvasSize{1080, 1920};
inline constexpr float kCanvasUnitsPerWorldUnit = 192;

struct Rect {
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  friend bool operator==(const Rect&, const Rect&) = default;

  Vec2 min{};
  Vec2 max{};
};

// How far `rect` must move to lie wholly within `area`: nothing along an axis where it already
// does. One larger than the area keeps its left and its top edge inside it.
Vec2 ShiftInto(const Rect& rect, const Rect& area);

// An affine map, given by where it takes the two axes and the origin.
struct Affine {
  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 ApplyToVector(Vec2 v) const {
    return {x_axis.x * v.x + y_axis.x * v.y, x_axis.y * v.x + y_axis.y * v.y};
  }
  Vec2 Apply(Vec2 point) const {
    const Vec2 v = ApplyToVector(point);
    return {v.x + origin.x, v.y + origin.y};
  }
  // The upright rectangle around the mapped one.
  Rect Apply(const Rect& rect) const;

  // A map that flattens the plane has no inverse; this then takes every point to zero.
  Affine Inverse() const;

  // `inner` first, then `outer`.
  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.x_axis), outer.ApplyToVector(inner.y_axis),
            outer.Apply(inner.origin)};
  }

  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{};
};
