// The bounds and the feel of a map that is panned and zoomed.
#pragma once

#include <algorithm>

#include "engine/base/geometry.h"

class Node;

struct FloatRange {
  bool Contains(float value) const { return value >= min && value <= max; }
  float Clamp(float value) const { return std::max(min, std::min(value, max)); }
  friend FloatRange operator*(FloatRange range, float by) {
    return {range.min * by, range.max * by};
  }

  float min = 0;
  float max = 0;
};

struct ScreenMoveParam {
  // An object in focus is kept between these two heights of the screen.
  static constexpr float skipMoveBottom = 500;
  static float SkipMoveTop();

  void SetRange(FloatRange scale, FloatRange x, FloatRange y);

  float middleMoveRate = 0.05F;
  float distantMoveRate = 0.22F;

  float scaleDelta = 0.0015F;  // For each unit by which two fingers part.
  float scaleStartParam = 2;   // Fingers that part by no more in a frame do not zoom.
  FloatRange scaleRange;
  FloatRange scaleOuterRange;  // What a pinch may reach before it springs back.

  // Shares of the remaining way, per second.
  float scaleSpeed = 12;
  float operateMoveSpeed = 900;
  float springbackMoveMinSpeed = 3;
  float springbackMoveSpeed = 10;
  float springbackSpeedRate = 0.32F;  // From the speed of a flick to that of its spring-back.
  float lerpMoveStopDistance = 10;

  float inertiaAccSpeed = 3.6F;
  FloatRange inertiaStartSpeedRange{2, 80};  // Units per frame.

  FloatRange xRange;
  FloatRange yRange;
  FloatRange rectLimitScaleRateRange{1.2F, 1.5F};  // Widens those two over the zoom's range.
  float outerRangeRate = 1;                        // From them to the hard bounds.
  float exceedRangeMoveRate = 0.3F;                // Damps a drag that is out of bounds.
};

class ScreenMoveCtl;

// A developer's aid: shows "ScreenContainer/TestUIGroup" and lets its fields tune the controller.
void SetScreenMoveParam(Node& view_root, ScreenMoveCtl& controller);
