// Bezier curves in space, of degree one to three.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/base/geometry.h"

class BezierCurve {
 public:
  virtual ~BezierCurve() = default;
  // `t` is not clamped: outside 0..1 the curve runs on beyond its end points.
  virtual Vec3 Evaluate(float t) const = 0;
};

template <size_t kPoints>
  requires(kPoints >= 2 && kPoints <= 4)
class BezierCurveOf final : public BezierCurve {
 public:
  BezierCurveOf() = default;
  BezierCurveOf(std::initializer_list<Vec3> points) { SetPoints(points); }
  explicit BezierCurveOf(std::span<const Vec3> points) { SetPoints(points); }

  // Takes the first kPoints; fewer is an error.
  void SetPoints(std::span<const Vec3> points) {
    if (points.size() < kPoints) {
      const std::string count = std::to_string(kPoints);
      throw std::invalid_argument("BezierCurve" + count + " must have " + count + " points.");
    }
    std::ranges::copy(points.first(kPoints), p_.begin());
  }
  void SetPoints(std::initializer_list<Vec3> points) { SetPoints(std::span(points)); }

  Vec3 Evaluate(float t) const override {
    const float a = 1 - t;
    if constexpr (kPoints == 2) {
      return a * p_[0] + t * p_[1];
    } else if constexpr (kPoints == 3) {
      return (a * a) * p_[0] + ((t + t) * a) * p_[1] + (t * t) * p_[2];
    } else {
      return (a * (a * a)) * p_[0] + ((t * 3) * (a * a)) * p_[1] + (a * ((t * t) * 3)) * p_[2] +
             ((t * t) * t) * p_[3];
    }
  }

 private:
  std::array<Vec3, kPoints> p_{};
};

using BezierCurve2 = BezierCurveOf<2>;
using BezierCurve3 = BezierCurveOf<3>;
using BezierCurve4 = BezierCurveOf<4>;
