/*
 * Converts between bitmaps of bytes and surfaces of premultiplied ink, and works out which pixels
 * a layer needs. Glyph images come in through ToSurface, and the finished sprite leaves through
 * ToBitmap.
 */
#include "tools/packer/paint/surface.h"

namespace {

// Hides the bands of a long, dark gradient.
constexpr float kDither[2][2] = {{0.125F, 0.625F}, {0.875F, 0.375F}};
// Below this, alpha rounds to 0 in a byte.
constexpr float kLeastVisibleAlpha = 0.5F / 255;

Ink NeighbourInk(const Surface& surface, int x, int y) {
  return surface.Nearest(x - 1, y) + surface.Nearest(x + 1, y) + surface.Nearest(x, y - 1) +
         surface.Nearest(x, y + 1);
}

}  // namespace

PixelRect AreaAround(const Rect& bounds, float margin, const PixelRect& limit) {
  const Rect allowed{Vec2(limit.x, limit.y), Vec2(limit.x + limit.width, limit.y + limit.height)};
  const Rect shared = bounds.Intersection(allowed);
  // The margin is added after clipping, so the area may stick out of the limit by that much.
  const Vec2 min = glm::floor(shared.min - margin);
  const Vec2 size = glm::ceil(shared.max + margin) - min;
  // Written as a negation so that a NaN also gives an empty area.
  if (!(size.x > 0 && size.y > 0)) return {};
  return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x),
          static_cast<int>(size.y)};
}

Surface ToSurface(const Bitmap& bitmap) {
  Surface surface({0, 0, bitmap.Width(), bitmap.Height()}, Ink(0));
  surface.ForEach([&](int x, int y, Ink& ink) {
    const Pixel& pixel = bitmap.At(x, y);
    ink = ToInk(Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a));
  });
  return surface;
}

Bitmap ToBitmap(const Surface& surface) {
  Bitmap bitmap(surface.Area().width, surface.Area().height);
  Pixel* pixel = bitmap.Pixels().data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x, ++pixel) {
      const float alpha = surface.At(x, y).a;
      // The sum of four neighbours, divided by its own alpha below, is their average colour
      // weighted by alpha. The pixel's own alpha is still what gets written.
      const Ink ink = alpha < kLeastVisibleAlpha ? NeighbourInk(surface, x, y) : surface.At(x, y);
      if (ink.a < kLeastVisibleAlpha) continue;
      const auto channel = [&](float value) {
        // The dither stands in for the usual 0.5 and stays below 1, so 255 cannot overflow.
        return static_cast<uint8_t>(Clamp01(value / ink.a) * 255 + kDither[y % 2][x % 2]);
      };
      *pixel = {channel(ink.r), channel(ink.g), channel(ink.b),
                static_cast<uint8_t>(Clamp01(alpha) * 255 + 0.5F)};
    }
  }
  return bitmap;
}
