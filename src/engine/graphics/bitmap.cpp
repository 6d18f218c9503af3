/*
 * Allocates the memory of pictures, and fills, pastes and shrinks them, with sizes below zero
 * taken as zero.
 */
#include "engine/graphics/bitmap.h"

#include <sys/mman.h>

#include <algorithm>

namespace {

// Colours are weighted by their alpha, or invisible pixels would darken the edges.
Pixel Average(const Bitmap& bitmap, PixelRect area) {
  // Opaque white adds 65025 a pixel, which would overflow 32 bits after some 66,000 pixels.
  uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (const Pixel& pixel : std::span(&bitmap.At(area.x, y), area.width)) {
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      a += pixel.a;
    }
  }
  if (a == 0) return {};
  // Opaque red beside a clear pixel stays full red, 65025 / 255, with alpha 255 / 2 = 127.
  return {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
          static_cast<uint8_t>(a / (area.width * area.height))};
}

}  // namespace

void* AllocatePictureBlock(size_t size) {
  constexpr size_t kHugePage = size_t{2} << 20;
  if (size < kHugePage) return std::malloc(size);
  void* block = nullptr;
  if (posix_memalign(&block, kHugePage, size) != 0) return nullptr;
  // Rounded down to whole huge pages: 4 MB of a 5 MB block. It is only advice, so a refusal leaves
  // the block usable.
  madvise(block, size & ~(kHugePage - 1), MADV_HUGEPAGE);
  return block;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Bitmap Bitmap::Unfilled(int width, int height) {
  Bitmap bitmap;
  bitmap.width_ = std::max(width, 0);
  bitmap.height_ = std::max(height, 0);
  // Passing a value to resize would write every pixel; without one the allocator's empty construct
  // runs.
  bitmap.pixels_.resize(static_cast<size_t>(bitmap.width_) * bitmap.height_);
  return bitmap;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const int left = std::max(x, 0);
  // A source 10 wide pasted at x = -3 covers columns 0 to 6, read from its column 3 on.
  const int right = std::min(x + source.width_, width_);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

Bitmap Bitmap::Resized(int width, int height) const {
  Bitmap result(width, height);
  if (IsEmpty()) return result;
  for (int y = 0; y < height; ++y) {
    const int top = y * height_ / height;
    const int rows = std::max((y + 1) * height_ / height - top, 1);
    for (int x = 0; x < width; ++x) {
      const int left = x * width_ / width;
      // Shrinking 5 columns to 2 averages 2 and then 3, without gaps. When growing, the minimum of
      // 1 repeats pixels where an empty area would come out clear.
      const int columns = std::max((x + 1) * width_ / width - left, 1);
      result.At(x, y) = Average(*this, {left, top, columns, rows});
    }
  }
  return result;
}
