// Arranges pictures on the pages of an atlas.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/bundle.h"

// The longest side that a sprite may have.
inline constexpr int kMaxSpriteSide = 2044;

struct AtlasPicture {
  std::vector<std::string> names;  // Sprites that look alike share their pixels.
  Bitmap pixels;
  Insets border;
  float scale = 1;
};

// The entries of the atlas's bundle, as Atlas::Read expects them.
BundleEntries BuildAtlas(std::vector<AtlasPicture> pictures);
