// The outlines of recipe shapes. Every shape becomes polygons, so one routine measures them all.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/packer/attributes.h"
#include "tools/packer/paint/surface.h"

using Contour = std::vector<Vec2>;

struct Outline {
  Rect Bounds() const;

  // In the sprite's pixels. Where two contours overlap there is a hole.
  std::vector<Contour> contours;
  // Above 0, the contours are open lines drawn with a round pen this wide.
  float pen_width = 0;
};

// Nothing when `tag` is not a shape.
std::optional<Outline> ReadOutline(std::string_view tag, Attributes& attributes,
                                   const Frame& frame);
