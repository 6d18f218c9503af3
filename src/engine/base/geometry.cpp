/*
 * Computes the shift that brings a rectangle into an area, and builds, applies and inverts affine
 * maps held as two axes and an origin.
 */
#include "engine/base/geometry.h"

#include <cmath>
#include <numbers>

Vec2 ShiftInto(const Rect& rect, const Rect& area) {
  Vec2 shift{};
  if (rect.max.x > area.max.x) shift.x = area.max.x - rect.max.x;
  // Checked last, so the left edge wins: 0 to 12 in an area of 0 to 10 first shifts by -2, then
  // back to 0. Vertically the top edge is last.
  if (rect.min.x + shift.x < area.min.x) shift.x = area.min.x - rect.min.x;
  if (rect.min.y < area.min.y) shift.y = area.min.y - rect.min.y;
  if (rect.max.y + shift.y > area.max.y) shift.y = area.max.y - rect.max.y;
  return shift;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // Absolute values give the farthest corner's distance on each axis; a unit square turned by 45
  // degrees reaches about 0.71.
  const Vec2 reach = (glm::abs(x_axis * rect.Width()) + glm::abs(y_axis * rect.Height())) * 0.5F;
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2(y_axis.y, -x_axis.y) / determinant, Vec2(-y_axis.x, x_axis.x) / determinant};
  // Needs the inverted axes, so it comes after them; it makes the old origin map to zero.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}
