#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/service.h"

namespace {

// A page is as wide as before and half as high: the glyphs of the home city fill some 160 rows, and
// each row costs 4 KB twice, in memory and in the display's copy. Twice as many pages may be made
// before all are forgotten, which keeps room for as many glyphs.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 512;
constexpr int kMaxPages = 12;
constexpr int kGap = 1;
// White, so that filtering does not blend a dark fringe into the glyphs.
constexpr Pixel kBlank = {255, 255, 255, 0};

}  // namespace

const PackedGlyph& GlyphAtlas::Get(const Glyph& glyph, const GlyphLook& look) {
  const std::pair key(glyph, look);
  if (const auto known = packed_.find(key); known != packed_.end()) return known->second;
  PackedGlyph packed = Pack(Service<Fonts>().Rasterise(glyph, look));
  return packed_.emplace(key, std::move(packed)).first->second;
}

PackedGlyph GlyphAtlas::Pack(const GlyphImage& image) {
  const int width = image.pixels.Width() + kGap;
  const int height = image.pixels.Height() + kGap;
  if (image.pixels.IsEmpty() || width + kGap > kPageWidth || height + kGap > kPageHeight) return {};

  if (shelf_.width + width + kGap > kPageWidth) shelf_ = {.y = shelf_.y + shelf_.height};
  if (!page_ || shelf_.y + height + kGap > kPageHeight) StartPage();
  const PixelRect area = {shelf_.width + kGap, shelf_.y + kGap, width - kGap, height - kGap};
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  page_->Paste(image.pixels, area.x, area.y);
  return {page_, area, image.left, image.top};
}

void GlyphAtlas::StartPage() {
  // Forgetting is safe at any time: a label's mesh keeps the pages it draws from alive.
  if (++page_count_ > kMaxPages) {
    packed_.clear();
    page_count_ = 1;
  }
  page_ = Texture::Create(Bitmap(kPageWidth, kPageHeight, kBlank), "glyphs");
  shelf_ = {};
}
