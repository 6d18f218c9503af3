/*
 * Renders emoji and words as pictures cropped to their visible ink, and paints such a picture into
 * a frame. Emoji pictures are kept for later calls, while a word is drawn afresh each time. Both
 * methods hold the mutex while they use the fonts, which load on first need. DrawPicture works
 * backwards, from each target pixel to the point of the picture that it shows.
 */
#include "tools/packer/paint/lettering.h"

#include <utf8.h>

#include "engine/text/fonts.h"

namespace {

// The text size at which an emoji comes out with the pixels that the font stores.
constexpr float kEmojiSize = 121;
constexpr int kWordSize = 200;

// Invalid UTF-8 gives no codes, so Word is left with a blank line and returns null.
std::u32string Decode(const std::string& text) {
  std::u32string codes;
  if (utf8::is_valid(text.begin(), text.end())) {
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(codes));
  }
  return codes;
}

std::shared_ptr<const Surface> Trimmed(Surface surface) {
  glm::ivec2 min(surface.Area().width, surface.Area().height), max(-1);
  surface.ForEach([&](int x, int y, const Ink& ink) {
    if (ink.a < 0.03F) return;
    min = glm::min(min, {x, y});
    max = glm::max(max, {x, y});
  });
  // No pixel counted as ink, so max still holds its starting -1.
  if (max.x < 0) return nullptr;
  Surface trimmed({0, 0, max.x - min.x + 1, max.y - min.y + 1}, Ink(0));
  trimmed.ForEach([&](int x, int y, Ink& ink) { ink = surface.At(min.x + x, min.y + y); });
  return std::make_shared<Surface>(std::move(trimmed));
}

// Cubic filtering, which keeps an enlarged emoji's edges crisper than a linear one does.
Ink Sample(const Surface& picture, Vec2 point) {
  // Catmull-Rom weights: 1 at gap 0, 0.5625 at 0.5, -0.0625 at 1.5 and 0 at 2, hence four pixels
  // each way.
  const auto weight = [](float gap) {
    gap = std::abs(gap);
    return gap < 1 ? (1.5F * gap - 2.5F) * gap * gap + 1
                   : ((2.5F - 0.5F * gap) * gap - 4) * gap + 2;
  };
  point -= 0.5F;
  const glm::ivec2 base(glm::floor(point));
  Ink sum(0);
  for (int y = base.y - 1; y <= base.y + 2; ++y) {
    for (int x = base.x - 1; x <= base.x + 2; ++x) {
      if (!picture.Contains(x, y)) continue;
      sum += picture.At(x, y) * (weight(point.x - x) * weight(point.y - y));
    }
  }
  // The negative weights can overshoot, and no colour may exceed its alpha.
  return glm::clamp(sum, 0.0F, Clamp01(sum.a));
}

}  // namespace

Lettering::Lettering() = default;
// Deleting the fonts needs the complete type, which the header only declares.
Lettering::~Lettering() = default;

// Callers must hold the mutex.
Fonts& Lettering::LoadedFonts() {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  return *fonts_;
}

std::shared_ptr<const Surface> Lettering::Emoji(const std::string& character) {
  const std::scoped_lock lock(mutex_);
  // A failed lookup leaves a null entry, so the next call tries again.
  std::shared_ptr<const Surface>& picture = emoji_[character];
  if (picture) return picture;
  const std::optional<Glyph> glyph = LoadedFonts().FindEmoji(character);
  if (glyph) picture = Trimmed(ToSurface(fonts_->Rasterise(*glyph, {.size = kEmojiSize}).pixels));
  return picture;
}

std::shared_ptr<const Surface> Lettering::Word(const std::string& text) {
  const std::scoped_lock lock(mutex_);
  const std::u32string codes = Decode(text);
  // Two letters give 800 by 400 pixels, with the pen starting at 100 and the baseline at 300.
  Surface line({0, 0, static_cast<int>(codes.size() + 2) * kWordSize, 2 * kWordSize}, Ink(0));
  int pen = kWordSize / 2;
  for (const char32_t code : codes) {
    const Glyph glyph = LoadedFonts().Find(code, /*bold=*/true);
    const GlyphImage image = fonts_->Rasterise(glyph, {.size = kWordSize});
    const glm::ivec2 corner(pen + image.left, kWordSize * 3 / 2 - image.top);
    ToSurface(image.pixels).ForEach([&](int x, int y, const Ink& ink) {
      if (!line.Contains(corner.x + x, corner.y + y)) return;
      line.At(corner.x + x, corner.y + y) = Over(ink, line.At(corner.x + x, corner.y + y));
    });
    pen += static_cast<int>(glyph.advance * kWordSize);
  }
  return Trimmed(std::move(line));
}

void DrawPicture(const Surface& picture, const Frame& frame, bool stretch, Surface& target) {
  constexpr int kMaxSamples = 6;
  const Vec2 size(picture.Area().width, picture.Area().height);
  Vec2 shrink = size / glm::max(frame.size, Vec2(1));
  // A 200 by 100 picture in a 50 by 50 frame has ratios 4 and 2; taking 4 for both draws it 50 by
  // 25.
  if (!stretch) shrink = Vec2(std::max(shrink.x, shrink.y));
  const Affine to_picture = Affine::From(size / 2.0F, 0, shrink) * frame.to_sprite.Inverse();
  // A shrink of 4 averages 4 by 4 samples per pixel; an enlargement takes one.
  const int samples = std::min(static_cast<int>(std::max(shrink.x, shrink.y) + 0.7F), kMaxSamples);
  const int across = std::max(samples, 1);
  const Rect near{Vec2(-2) - shrink, size + shrink + 2.0F};
  target.ForEach([&](int x, int y, Ink& ink) {
    if (!near.Contains(to_picture.Apply(PixelCenter(x, y)))) return;
    for (int i = 0; i < across * across; ++i) {
      const Vec2 within = (Vec2(i % across, i / across) + 0.5F) / static_cast<float>(across);
      // Adds to what the pixel holds before the division below, so the target has to arrive clear.
      ink += Sample(picture, to_picture.Apply(Vec2(x, y) + within));
    }
    ink /= across * across;
  });
}
