// Glyphs rasterised at the size they have on screen and packed into shared textures. Reached
// through Service<GlyphAtlas>().
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/graphics/texture.h"
#include "engine/text/fonts.h"

struct PackedGlyph {
  std::shared_ptr<Texture> page;  // Null for a blank glyph.
  PixelRect area;
  int left = 0;  // As in GlyphImage.
  int top = 0;
};

class GlyphAtlas {
 public:
  // The result is good until the next call.
  const PackedGlyph& Get(const Glyph& glyph, const GlyphLook& look);

 private:
  PackedGlyph Pack(const GlyphImage& image);
  void StartPage();

  std::map<std::pair<Glyph, GlyphLook>, PackedGlyph> packed_;
  std::shared_ptr<Texture> page_;
  int page_count_ = 0;
  PixelRect shelf_;  // The row being filled; its width is the part in use.
};
