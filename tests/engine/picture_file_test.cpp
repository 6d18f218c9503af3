#include "engine/backend/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/engine/png_support.h"

namespace {

// Each row gets the filter after the one above, starting with `first_filter`. Small values make
// the ties that the Paeth filter must break as libpng does.
std::string RandomRows(int width, int height, int first_filter, std::mt19937& random,
                       int pixel_bytes = 4) {
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += static_cast<char>((first_filter + y) % 5);
    for (int i = 0; i < width * pixel_bytes; ++i) {
      rows += static_cast<char>(y % 2 ? random() % 3 : random());
    }
  }
  return rows;
}

// The plain reader, either way, gives exactly libpng's pixels.
void ExpectLibpngPixels(std::string_view png) {
  std::string error;
  const std::optional<Bitmap> expected = DecodePngWithLibpng(png, error);
  ASSERT_TRUE(expected) << error;
  for (const PngFilters filters : {PngFilters::kPortable, PngFilters::kFastest}) {
    const std::optional<Bitmap> plain = DecodePlainPng(png, filters);
    ASSERT_TRUE(plain) << static_cast<int>(filters);
    EXPECT_TRUE(std::ranges::equal(plain->Pixels(), expected->Pixels()))
        << static_cast<int>(filters);
  }
}

// The plain reader declines, and the picture is read as libpng alone reads it.
void ExpectLeftToLibpng(std::string_view png) {
  EXPECT_FALSE(DecodePlainPng(png, PngFilters::kPortable));
  EXPECT_FALSE(DecodePlainPng(png, PngFilters::kFastest));
  std::string error, libpng_error;
  const std::optional<Bitmap> read = DecodePictureQuietly(png, error);
  const std::optional<Bitmap> expected = DecodePngWithLibpng(png, libpng_error);
  ASSERT_EQ(read.has_value(), expected.has_value()) << error;
  EXPECT_EQ(error, libpng_error);
  if (read) EXPECT_TRUE(std::ranges::equal(read->Pixels(), expected->Pixels()));
}

TEST(PlainPngs, GiveLibpngsPixelsWithEveryFilterOnEveryRow) {
  std::mt19937 random(1);
  for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {3, 5}, {17, 7}, {64, 10}}) {
    for (int first_filter = 0; first_filter < 5; ++first_filter) {
      SCOPED_TRACE(testing::Message() << width << 'x' << height << " from " << first_filter);
      ExpectLibpngPixels(
          PngFile(width, height, ImageData(RandomRows(width, height, first_filter, random))));
    }
  }
}

TEST(PlainPngs, AreWhatThePackerWritesAndMayCutTheirDataAnywhere) {
  Bitmap pixels(301, 9);
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      pixels.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 30),
                         static_cast<uint8_t>(x * y), static_cast<uint8_t>(255 - x)};
    }
  }
  const std::optional<Bitmap> packed = DecodePlainPng(EncodePng(pixels));
  ASSERT_TRUE(packed);
  EXPECT_TRUE(std::ranges::equal(packed->Pixels(), pixels.Pixels()));

  std::mt19937 random(2);
  // Large enough that the rows already unfiltered are given back on the way.
  ExpectLibpngPixels(PngFile(700, 1600, ImageData(RandomRows(700, 1600, 1, random))));

  const std::string rows = RandomRows(7, 4, 3, random);
  // Empty IDAT chunks, one of a single byte, and chunks beside them that change no pixel.
  ExpectLibpngPixels(PngFile(7, 4,
                             PngChunk("tEXt", std::string("Title\0page", 10)) +
                                 ImageData(rows, {0, 1, 1, 9}) + PngChunk("tIME", "1234567")));
}

TEST(PlainPngs, LeaveAnyOtherPngToLibpng) {
  std::mt19937 random(3);
  const std::string rows = RandomRows(6, 3, 0, random);
  const std::string data = ImageData(rows, {5});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a gamma", PngFile(6, 3, PngChunk("gAMA", BigEndian(100000)) + data)},
      {"a colour space", PngFile(6, 3, PngChunk("sRGB", "\x01") + data)},
      {"significant bits", PngFile(6, 3, PngChunk("sBIT", "\x05\x05\x05\x05") + data)},
      {"primaries", PngFile(6, 3, PngChunk("cHRM", std::string(32, '\x01')) + data)},
      {"an unknown critical chunk", PngFile(6, 3, PngChunk("QUIX", "?") + data)},
      {"a palette", PngFile(6, 3, PngChunk("PLTE", "\0\0\0") + data)},
      {"a chunk between the data",
       PngFile(6, 3, data.substr(0, 17) + PngChunk("tEXt", "a\0b") + data.substr(17))},
      {"16 bits a channel",
       PngFile(6, 3, ImageData(RandomRows(6, 3, 0, random, 8)), {"\x10\x06\0\0\0", 5})},
      {"no alpha", PngFile(6, 3, ImageData(RandomRows(6, 3, 0, random, 3)), {"\x08\x02\0\0\0", 5})},
      {"interlaced", PngFile(6, 3, data, {"\x08\x06\0\0\x01", 5})},
  };
  for (const auto& [name, png] : cases) {
    SCOPED_TRACE(name);
    ExpectLeftToLibpng(png);
  }
}

TEST(PlainPngs, RefuseDamageWithLibpngsError) {
  std::mt19937 random(4);
  const std::string rows = RandomRows(5, 4, 4, random);
  const std::string good = PngFile(5, 4, ImageData(rows));
  std::string checksum = good;
  checksum[checksum.size() - 13] ^= 1;  // the last byte of the data's checksum
  std::string filter = rows;
  filter[2 * (1 + 5 * 4)] = 5;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a damaged checksum", checksum},
      {"a short stream", PngFile(5, 4, ImageData(rows.substr(0, rows.size() - 3)))},
      {"a filter of 5", PngFile(5, 4, ImageData(filter))},
      {"a file cut in its data", good.substr(0, good.size() - 30)},
      {"a file cut in its header", good.substr(0, 30)},
  };
  for (const auto& [name, png] : cases) {
    SCOPED_TRACE(name);
    ExpectLeftToLibpng(png);
    std::string error;
    EXPECT_FALSE(DecodePictureQuietly(png, error));
    EXPECT_FALSE(error.empty());
  }
  // A chunk that declares more than the file holds is refused before it is read.
  std::string long_text = good;
  long_text.insert(33, BigEndian(2'097'177'347) + "tEXtkey");
  std::string error;
  EXPECT_FALSE(DecodePictureQuietly(long_text, error));
  EXPECT_EQ(error, "a chunk runs past the end of the file");
  // libpng judges data that runs on past the picture, and a file without its end.
  ExpectLeftToLibpng(PngFile(5, 4, ImageData(rows + rows.substr(0, 21))));
  ExpectLeftToLibpng(good.substr(0, good.size() - 12));
}

// Rows of the caller's, with `spare` bytes after each, that start out holding nothing but
// kUnwritten.
class CallersRows {
 public:
  static constexpr std::byte kUnwritten{0xab};

  CallersRows(int width, int height, int spare = 12)
      : width_(width),
        height_(height),
        spare_(spare),
        memory_(static_cast<size_t>(Pitch()) * height, kUnwritten) {}

  bool Decode(std::string_view bytes, std::string& error, const RowBands& only = {}) {
    return DecodePictureInto(bytes, memory_.data(), Pitch(), width_, height_, error, only);
  }

  int Pitch() const { return width_ * 4 + spare_; }
  // The picture's pixels, as a bitmap.
  Bitmap Pixels() const {
    Bitmap pixels(width_, height_);
    for (int y = 0; y < height_; ++y) {
      std::memcpy(&pixels.At(0, y), &memory_[static_cast<size_t>(y) * Pitch()], width_ * 4);
    }
    return pixels;
  }
  // Whether nothing of that row was written.
  bool RowUnwritten(int y) const {
    const auto row = std::span(memory_).subspan(static_cast<size_t>(y) * Pitch(), width_ * 4);
    return std::ranges::all_of(row, [](std::byte b) { return b == kUnwritten; });
  }
  // Whether nothing between the rows was written.
  bool SpareUnwritten() const {
    for (int y = 0; y < height_; ++y) {
      const auto spare =
          std::span(memory_).subspan(static_cast<size_t>(y) * Pitch() + width_ * 4, spare_);
      if (!std::ranges::all_of(spare, [](std::byte b) { return b == kUnwritten; })) return false;
    }
    return true;
  }

 private:
  int width_, height_, spare_;
  std::vector<std::byte> memory_;
};

// Either with room between the rows or with none, over many pages of memory.
constexpr std::array kSpareBytes{12, 0};

// Asked for some bands of rows only, they write those and leave the others as they were.
TEST(PicturesIntoRows, GetTheBitmapsPixelsWhicheverReaderReadsThem) {
  std::mt19937 random(5);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a plain page", PngFile(300, 100, ImageData(RandomRows(300, 100, 0, random)))},
      {"a page that libpng reads",
       PngFile(300, 100, PngChunk("sRGB", "\x01") + ImageData(RandomRows(300, 100, 2, random)))},
  };
  const RowBands some{false, true, false, true};
  for (const auto& [name, png] : cases) {
    std::string error;
    const std::optional<Bitmap> expected = DecodePictureQuietly(png, error);
    ASSERT_TRUE(expected) << error;
    for (const int spare : kSpareBytes) {
      SCOPED_TRACE(testing::Message() << name << ", " << spare << " bytes between the rows");
      CallersRows rows(300, 100, spare);
      ASSERT_TRUE(rows.Decode(png, error)) << error;
      EXPECT_TRUE(std::ranges::equal(rows.Pixels().Pixels(), expected->Pixels()));
      EXPECT_TRUE(rows.SpareUnwritten());

      CallersRows bands(300, 100, spare);
      ASSERT_TRUE(bands.Decode(png, error, some)) << error;
      const Bitmap written = bands.Pixels();
      for (int y = 0; y < 100; ++y) {
        if (IsMeant(some, y)) {
          EXPECT_TRUE(std::ranges::equal(std::span(&written.At(0, y), 300),
                                         std::span(&expected->At(0, y), 300)))
              << "row " << y;
        } else {
          EXPECT_TRUE(bands.RowUnwritten(y)) << "row " << y;
        }
      }
      EXPECT_TRUE(bands.SpareUnwritten());
    }
  }
}

// The flags of the memory mapping at `address`, as the system lists them.
std::string MappingFlags(const void* address) {
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    uintptr_t from = 0, to = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2) {
      inside =
          from <= reinterpret_cast<uintptr_t>(address) && reinterpret_cast<uintptr_t>(address) < to;
    } else if (inside && line.starts_with("VmFlags:")) {
      return line;
    }
  }
  return {};
}

// Rows given back take memory again only where they are written: the huge page in which they
// begin, that the picture's block asked for, no longer asks for it, or the system would gather it
// whole in the background for the few bytes in use before the rows.
TEST(PicturesIntoRows, GivenBackLeaveNoHugePageToBeGatheredWhole) {
  constexpr int kWidth = 1000, kHeight = 1000;
  constexpr size_t kBefore = 64;
  auto* block = static_cast<std::byte*>(AllocatePictureBlock(kBefore + kWidth * kHeight * 4));
  ASSERT_TRUE(block);
  ASSERT_NE(MappingFlags(block).find(" hg"), std::string::npos) << MappingFlags(block);
  GiveBackRows(block + kBefore, kWidth * 4, kWidth, kHeight);
  EXPECT_EQ(MappingFlags(block).find(" hg"), std::string::npos) << MappingFlags(block);
  std::free(block);
}

// Whatever was already written, as when the damage comes rows into the data, is cleared.
TEST(PicturesIntoRows, AreLeftBlankByDamageWithTheBitmapsError) {
  std::mt19937 random(6);
  std::string rows = RandomRows(300, 40, 0, random);
  rows[4 * (1 + 300 * 4)] = 5;
  const std::string good = PngFile(300, 40, ImageData(RandomRows(300, 40, 1, random)));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a filter of 5 in the fifth row", PngFile(300, 40, ImageData(rows))},
      {"a file cut in its data", good.substr(0, good.size() - 30)},
      {"neither a PNG nor a JPEG", "not a picture"},
  };
  const auto blank = [](const CallersRows& rows) {
    return std::ranges::all_of(rows.Pixels().Pixels(), [](Pixel p) { return p == Pixel{}; });
  };
  for (const auto& [name, bytes] : cases) {
    std::string expected_error;
    ASSERT_FALSE(DecodePictureQuietly(bytes, expected_error));
    for (const int spare : kSpareBytes) {
      SCOPED_TRACE(testing::Message() << name << ", " << spare << " bytes between the rows");
      std::string error;
      CallersRows into(300, 40, spare);
      EXPECT_FALSE(into.Decode(bytes, error));
      EXPECT_EQ(error, expected_error);
      EXPECT_TRUE(blank(into));
      EXPECT_TRUE(into.SpareUnwritten());
    }
  }

  std::string error;
  CallersRows smaller(300, 39);
  EXPECT_FALSE(smaller.Decode(good, error));
  EXPECT_EQ(error, "it is 300x40 pixels, not 300x39");
  EXPECT_TRUE(blank(smaller));
}

}  // namespace

namespace {

// A JPEG of that size, as SDL_image writes one.
std::string Jpeg(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  std::vector<char> file(1 << 16);
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  IMG_SaveJPG_RW(surface, stream, SDL_FALSE, 90);
  file.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return {file.begin(), file.end()};
}

TEST(Jpegs, AreReadOnlyWhenTheirFrameGivesAUsableSize) {
  const std::string good = Jpeg(24, 10);
  std::string error;
  const std::optional<Bitmap> read = DecodePictureQuietly(good, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->Width(), 24);
  EXPECT_EQ(read->Height(), 10);

  const size_t frame = good.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  std::string wide = good;
  wide[frame + 7] = wide[frame + 8] = '\xFF';  // 65535 pixels wide
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"too wide", wide},
      {"cut before its frame", good.substr(0, frame)},
      {"a segment longer than the file", good.substr(0, 4) + "\xFF\xFF" + good.substr(6, 10)},
  };
  for (const auto& [name, jpeg] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DecodePictureQuietly(jpeg, error));
    EXPECT_EQ(error, "neither a JPEG nor a PNG of a usable size");
  }
}

}  // namespace
