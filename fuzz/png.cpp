// Any bytes as a PNG: whenever the reader of the packer's own pages gives pixels, libpng gives the
// same ones, and so do both ways of undoing the row filters. Decoded into rows of the caller's, a
// picture gives what a bitmap gets, or the same error and blank rows.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/backend/picture_file.h"
#include "tests/engine/png_support.h"

namespace {

uint32_t ReadLength(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// With their checksums made right, changes reach past the chunks' framing.
std::string WithChecksums(std::string bytes) {
  for (size_t offset = kPngSignature.size(); offset + 12 <= bytes.size();) {
    const uint32_t length = ReadLength(std::string_view(bytes).substr(offset));
    if (length > bytes.size() - offset - 12) break;
    bytes.replace(offset + 8 + length, 4,
                  BigEndian(libdeflate_crc32(0, bytes.data() + offset + 4, 4 + length)));
    offset += 12 + length;
  }
  return bytes;
}

// Rows with room to spare after each, which stays unwritten.
void ExpectTheSameInRows(std::string_view png) {
  const std::optional<PixelRect> size = PeekPngSize(png);
  if (!size) return;
  constexpr std::byte kUnwritten{0xab};
  const size_t row_size = static_cast<size_t>(size->width) * sizeof(Pixel);
  const size_t pitch = row_size + 8;
  std::vector<std::byte> rows(pitch * size->height, kUnwritten);
  std::string error, expected_error;
  const std::optional<Bitmap> expected = DecodePictureQuietly(png, expected_error);
  const bool decoded = DecodePictureInto(png, rows.data(), static_cast<int>(pitch), size->width,
                                         size->height, error);
  if (decoded != expected.has_value() || (!decoded && error != expected_error)) std::abort();
  for (int y = 0; y < size->height; ++y) {
    const std::byte* row = rows.data() + pitch * y;
    const bool right =
        decoded ? std::memcmp(row, &expected->At(0, y), row_size) == 0
                : std::all_of(row, row + row_size, [](std::byte b) { return b == std::byte{0}; });
    if (!right ||
        !std::all_of(row + row_size, row + pitch, [](std::byte b) { return b == kUnwritten; })) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string png;
  switch (data[0] % 3) {
    case 0: png = rest; break;
    case 1: png = WithChecksums(std::string(rest)); break;
    default: {
      // A width and a height, then the stored rows, cut or filled with zeros to their size.
      const uint32_t width = data[1] % 32 + 1;
      const uint32_t height = data[2] % 32 + 1;
      std::string rows(rest.substr(2));
      rows.resize(height * (1 + 4 * width));
      png = PngFile(width, height, ImageData(rows, {rows.size() % 7}));
    }
  }
  const std::optional<Bitmap> portable = DecodePlainPng(png, PngFilters::kPortable);
  const std::optional<Bitmap> fastest = DecodePlainPng(png, PngFilters::kFastest);
  if (portable.has_value() != fastest.has_value()) std::abort();
  ExpectTheSameInRows(png);
  if (!portable) return 0;
  std::string error;
  const std::optional<Bitmap> expected = DecodePngWithLibpng(png, error);
  if (!expected || !std::ranges::equal(expected->Pixels(), portable->Pixels()) ||
      !std::ranges::equal(expected->Pixels(), fastest->Pixels())) {
    std::abort();
  }
  return 0;
}
