// What the painter works on: grids of values over an area of the sprite. The y axis points down.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

// Red, green and blue are already multiplied by alpha, so mixing is plain arithmetic.
using Ink = glm::vec4;

inline Ink ToInk(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
inline Ink Over(const Ink& top, const Ink& bottom) { return top + bottom * (1 - top.a); }
inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
// The share of a pixel that a shape covers, from the distance between its centre and the edge.
inline float Coverage(float distance) { return Clamp01(0.5F - distance); }

// Addressed in the sprite's own pixels, wherever its area lies.
template <class T>
class Grid {
 public:
  Grid(PixelRect area, T value)
      : area_(area), cells_(static_cast<size_t>(area.width) * area.height, value) {}

  const PixelRect& Area() const { return area_; }
  bool Contains(int x, int y) const {
    return x >= area_.x && y >= area_.y && x < area_.x + area_.width && y < area_.y + area_.height;
  }
  T& At(int x, int y) { return cells_[Index(x, y)]; }
  const T& At(int x, int y) const { return cells_[Index(x, y)]; }
  const T& Nearest(int x, int y) const {
    return At(std::clamp(x, area_.x, area_.x + area_.width - 1),
              std::clamp(y, area_.y, area_.y + area_.height - 1));
  }

  // Calls visit(x, y, cell) for every cell.
  template <class Visit>
  void ForEach(Visit visit) {
    T* cell = cells_.data();
    for (int y = area_.y; y < area_.y + area_.height; ++y) {
      for (int x = area_.x; x < area_.x + area_.width; ++x) visit(x, y, *cell++);
    }
  }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y - area_.y) * area_.width + (x - area_.x);
  }

  PixelRect area_;
  std::vector<T> cells_;
};

using Surface = Grid<Ink>;
// The distance of each pixel from a shape's edge: negative inside.
using DistanceField = Grid<float>;

inline Vec2 PixelCenter(int x, int y) { return Vec2(x, y) + 0.5F; }

// A box that may be turned and mirrored. Its own coordinates are pixels from its centre.
struct Frame {
  Vec2 FromPercent(Vec2 percent) const { return (percent / 100.0F - 0.5F) * size; }
  Rect Bounds() const { return to_sprite.Apply(Rect{-size / 2.0F, size / 2.0F}); }

  Affine to_sprite;
  Vec2 size{};
};

// The pixels within `margin` of both `bounds` and `limit`.
PixelRect AreaAround(const Rect& bounds, float margin, const PixelRect& limit);

Surface ToSurface(const Bitmap& bitmap);
// Clear pixels take a neighbour's colour, so that filtering draws no dark fringe.
Bitmap ToBitmap(const Surface& surface);
