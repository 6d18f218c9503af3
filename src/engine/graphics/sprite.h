// A named area of a texture.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/graphics/texture.h"

// Distances inwards from the four edges of a rectangle.
struct Insets {
  bool operator==(const Insets&) const = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Sprite {
  // Over the whole texture; null for none.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

  // In canvas units.
  Vec2 NativeSize() const { return Vec2(region.width, region.height) * scale; }
  bool HasBorder() const { return border != Insets{}; }

  std::string name;
  std::shared_ptr<Texture> texture;
  PixelRect region;
  Insets border;    // The nine-slice frame, in pixels of the texture.
  float scale = 1;  // Canvas units per pixel of the texture.
};
