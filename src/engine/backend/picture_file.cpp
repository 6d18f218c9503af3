#include "engine/backend/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <libdeflate.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace {

constexpr uint32_t kMaxPictureSide = 8192;
constexpr std::string_view kPngHeader{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr size_t kPngSignature = 8;
// Eight bits a channel, RGBA, the only compression and filtering there are, and no interlacing.
constexpr std::string_view kPlainPngFormat{"\x08\x06\0\0\0", 5};
// Chunks that libpng reads to change the colours, or would one day.
constexpr std::array<std::string_view, 7> kColourChunks{"gAMA", "cHRM", "sRGB", "iCCP",
                                                        "sBIT", "tRNS", "cICP"};
constexpr size_t kPixelBytes = sizeof(Pixel);
static_assert(kPixelBytes == 4);

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

bool IsUsableSide(uint32_t side) { return side > 0 && side <= kMaxPictureSide; }

// Whether each chunk of a PNG fits in what is left of the file. A length that runs past its end
// would have the decoders allocate for it before they find the bytes missing.
bool ChunksFit(std::string_view bytes) {
  constexpr size_t kFraming = 12;  // length, type and checksum
  for (size_t offset = kPngSignature; offset < bytes.size();) {
    if (bytes.size() - offset < kFraming) return false;
    const uint32_t length = ReadBigEndian(bytes.substr(offset));
    if (length > bytes.size() - offset - kFraming) return false;
    if (bytes.substr(offset + 4, 4) == "IEND") return true;
    offset += kFraming + length;
  }
  return true;
}

// Whether a JPEG's frame header, the first there is, gives a size within the limits. The
// segments before it must fit in the file.
bool HasUsableJpegSize(std::string_view bytes) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
  if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
  for (size_t offset = 2; offset + 4 <= bytes.size();) {
    if (byte(offset) != 0xFF) return false;
    const uint8_t marker = byte(offset + 1);
    if (marker == 0xFF) {  // fill
      ++offset;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      offset += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // the image ended, or began, unsized
    const size_t length = size_t{byte(offset + 2)} << 8 | byte(offset + 3);
    if (length < 2 || length > bytes.size() - offset - 2) return false;
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7) return false;
      const uint32_t height = uint32_t{byte(offset + 5)} << 8 | byte(offset + 6);
      const uint32_t width = uint32_t{byte(offset + 7)} << 8 | byte(offset + 8);
      return IsUsableSide(width) && IsUsableSide(height);
    }
    offset += 2 + length;
  }
  return false;
}

Surface LoadSurface(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  Surface surface;
  if (PeekPngSize(bytes) && ChunksFit(bytes)) {
    surface.reset(IMG_LoadPNG_RW(stream));
  } else if (IMG_isJPG(stream) && HasUsableJpegSize(bytes)) {
    surface.reset(IMG_LoadJPG_RW(stream));
  } else {
    SDL_SetError("neither a JPEG nor a PNG of a usable size");
  }
  SDL_RWclose(stream);
  return surface;
}

// A huge page: a large block begins on one.
constexpr ptrdiff_t kReleasedAtOnce = ptrdiff_t{2} << 20;

// Where a picture is decoded to: `height` rows of `row_size` bytes, each `pitch` after the last.
struct Rows {
  uint8_t* first;
  size_t pitch;
  size_t row_size;
  int height;
};

Rows RowsOf(Bitmap& bitmap) {
  const size_t row_size = static_cast<size_t>(bitmap.Width()) * kPixelBytes;
  return {reinterpret_cast<uint8_t*>(bitmap.Pixels().data()), row_size, row_size, bitmap.Height()};
}

// When the rows follow each other with nothing between, every byte of their memory is about to be
// written, so what it holds need not be kept meanwhile. Its pages are given back to the system
// and taken again as the rows are written, so that a picture's inflated data, which is given
// back as the rows fill, takes their place instead of coming on top of them. The whole huge pages
// inside are asked for, as for a picture's own blocks, or taking the memory again would cost
// some 8 ms for a page of 8 MB instead of 2.
void GiveBack(const Rows& rows, int huge_pages) {
  if (rows.pitch != rows.row_size) return;
  const auto within = [start = reinterpret_cast<uintptr_t>(rows.first),
                       end = reinterpret_cast<uintptr_t>(rows.first) +
                             rows.row_size * rows.height](uintptr_t page) {
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t last = end & ~(page - 1);
    return std::pair{reinterpret_cast<void*>(first), last > first ? last - first : 0};
  };
  if (const auto [from, size] = within(sysconf(_SC_PAGESIZE)); size > 0) {
    madvise(from, size, MADV_DONTNEED);
  }
  if (const auto [from, size] = within(kReleasedAtOnce); size > 0) madvise(from, size, huge_pages);
  // A picture's block asks for huge pages from its start, a few bytes before the rows begin. Left
  // so, its first huge page, which holds a byte or two in use, would be gathered whole in the
  // background at some later time, and 2 MB of rows that are not written would take memory.
  const auto start = reinterpret_cast<uintptr_t>(rows.first);
  if (huge_pages == MADV_NOHUGEPAGE && rows.row_size * rows.height >= kReleasedAtOnce &&
      start % kReleasedAtOnce != 0) {
    madvise(reinterpret_cast<void*>(start & ~(kReleasedAtOnce - 1)), kReleasedAtOnce,
            MADV_NOHUGEPAGE);
  }
}

void GiveBackUntilWritten(const Rows& rows) { GiveBack(rows, MADV_HUGEPAGE); }

void Clear(const Rows& rows) {
  for (int row = 0; row < rows.height; ++row) {
    std::memset(rows.first + rows.pitch * row, 0, rows.row_size);
  }
}

// libpng's own reader keeps no state for the thread, as SDL's errors do, so it serves every thread.
bool DecodePng(std::string_view bytes, const PixelRect& size, const Rows& out, std::string& error) {
  if (!ChunksFit(bytes)) {
    error = "a chunk runs past the end of the file";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  if (static_cast<int>(image.width) != size.width ||
      static_cast<int>(image.height) != size.height) {
    png_image_free(&image);
    error = "its size changed while it was read";
    return false;
  }
  // In bytes, as each of the four channels takes one.
  const bool read = png_image_finish_read(&image, nullptr, out.first,
                                          static_cast<png_int_32>(out.pitch), nullptr);
  png_image_free(&image);
  if (!read) error = image.message;
  return read;
}

struct FreeBlock {
  void operator()(uint8_t* block) const { std::free(block); }
};
using Block = std::unique_ptr<uint8_t[], FreeBlock>;

struct PngChunk {
  std::string_view type;
  std::string_view data;
};

// The chunk at `offset`, which then moves past it; nothing when it runs past the end of the file,
// fails its checksum or has a type that is not four letters.
std::optional<PngChunk> ReadChunk(std::string_view bytes, size_t& offset) {
  constexpr size_t kFraming = 12;  // length, type and checksum
  if (bytes.size() - offset < kFraming) return std::nullopt;
  const uint32_t length = ReadBigEndian(bytes.substr(offset));
  if (length > INT32_MAX || bytes.size() - offset - kFraming < length) return std::nullopt;
  const std::string_view checked = bytes.substr(offset + 4, 4 + length);
  if (libdeflate_crc32(0, checked.data(), checked.size()) !=
      ReadBigEndian(bytes.substr(offset + 8 + length))) {
    return std::nullopt;
  }
  const std::string_view type = checked.substr(0, 4);
  if (!std::ranges::all_of(type, [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; })) {
    return std::nullopt;
  }
  offset += kFraming + length;
  return PngChunk{type, checked.substr(4)};
}

// The zlib stream of a plain PNG, as its IDAT chunks cut it; nothing when libpng should read it.
std::optional<std::vector<std::string_view>> FindImageData(std::string_view bytes,
                                                           const PixelRect& size) {
  size_t offset = kPngSignature;
  const std::optional<PngChunk> header = ReadChunk(bytes, offset);
  if (!header || header->type != "IHDR" || header->data.size() != 13 ||
      ReadBigEndian(header->data) != static_cast<uint32_t>(size.width) ||
      ReadBigEndian(header->data.substr(4)) != static_cast<uint32_t>(size.height) ||
      header->data.substr(8) != kPlainPngFormat) {
    return std::nullopt;
  }
  std::vector<std::string_view> pieces;
  bool image_data_over = false;
  while (const std::optional<PngChunk> chunk = ReadChunk(bytes, offset)) {
    if (chunk->type == "IEND") {
      if (pieces.empty() || !chunk->data.empty()) return std::nullopt;
      return pieces;
    }
    if (chunk->type == "IDAT") {
      if (image_data_over) return std::nullopt;
      pieces.push_back(chunk->data);
      continue;
    }
    image_data_over = !pieces.empty();
    const bool critical = (chunk->type[0] & 0x20) == 0;
    if (critical || std::ranges::find(kColourChunks, chunk->type) != kColourChunks.end()) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Fills `out` exactly, from one zlib stream that ends where the data does.
bool InflateImageData(const std::vector<std::string_view>& pieces, std::span<uint8_t> out) {
  Block joined;
  std::string_view stream;
  if (std::ranges::count_if(pieces, [](std::string_view piece) { return !piece.empty(); }) <= 1) {
    stream = *std::ranges::max_element(pieces, {}, &std::string_view::size);
  } else {
    size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    joined.reset(static_cast<uint8_t*>(AllocatePictureBlock(size)));
    if (!joined) return false;
    size = 0;
    for (const std::string_view piece : pieces) {
      std::memcpy(joined.get() + size, piece.data(), piece.size());
      size += piece.size();
    }
    stream = {reinterpret_cast<const char*>(joined.get()), size};
  }
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
      decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  size_t used = 0;
  return decompressor &&
         libdeflate_zlib_decompress_ex(decompressor.get(), stream.data(), stream.size(), out.data(),
                                       out.size(), &used, nullptr) == LIBDEFLATE_SUCCESS &&
         used == stream.size();
}

// Each undoes one of the row filters: `in` is the row as stored, `above` the row above as
// decoded (zeros above the first), and `out` gets the row's `size` bytes.
using RowFilter = void (*)(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t size);

struct RowFilters {
  RowFilter sub, up, average, paeth;
};

uint8_t Nearest(int left, int up, int up_left) {
  const int to_left = std::abs(up - up_left);
  const int to_up = std::abs(left - up_left);
  const int to_up_left = std::abs(left + up - 2 * up_left);
  if (to_left <= to_up && to_left <= to_up_left) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(to_up <= to_up_left ? up : up_left);
}

void Sub(const uint8_t* in, const uint8_t*, uint8_t* out, size_t size) {
  std::memcpy(out, in, kPixelBytes);
  for (size_t i = kPixelBytes; i < size; ++i) out[i] = in[i] + out[i - kPixelBytes];
}

void Up(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t size) {
  for (size_t i = 0; i < size; ++i) out[i] = in[i] + above[i];
}

void Average(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t size) {
  for (size_t i = 0; i < kPixelBytes; ++i) out[i] = in[i] + above[i] / 2;
  for (size_t i = kPixelBytes; i < size; ++i) {
    out[i] = in[i] + (out[i - kPixelBytes] + above[i]) / 2;
  }
}

void Paeth(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t size) {
  for (size_t i = 0; i < kPixelBytes; ++i) out[i] = in[i] + above[i];
  for (size_t i = kPixelBytes; i < size; ++i) {
    out[i] = in[i] + Nearest(out[i - kPixelBytes], above[i], above[i - kPixelBytes]);
  }
}

constexpr RowFilters kPortableFilters{Sub, Up, Average, Paeth};

#if defined(__SSE2__)
// A pixel at a time, as each depends on the one to its left; the bytes in the low four lanes.
__m128i LoadPixel(const uint8_t* from) {
  int32_t bytes = 0;
  std::memcpy(&bytes, from, kPixelBytes);
  return _mm_cvtsi32_si128(bytes);
}

void StorePixel(uint8_t* to, __m128i pixel) {
  const int32_t bytes = _mm_cvtsi128_si32(pixel);
  std::memcpy(to, &bytes, kPixelBytes);
}

void SubWide(const uint8_t* in, const uint8_t*, uint8_t* out, size_t size) {
  __m128i left = _mm_setzero_si128();
  for (size_t i = 0; i < size; i += kPixelBytes) {
    left = _mm_add_epi8(LoadPixel(in + i), left);
    StorePixel(out + i, left);
  }
}

void AverageWide(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t size) {
  const __m128i ones = _mm_set1_epi8(1);
  __m128i left = _mm_setzero_si128();
  for (size_t i = 0; i < size; i += kPixelBytes) {
    const __m128i up = LoadPixel(above + i);
    // The processor's average rounds up; the filter's rounds down.
    const __m128i mean =
        _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), ones));
    left = _mm_add_epi8(LoadPixel(in + i), mean);
    StorePixel(out + i, left);
  }
}

__m128i Distance(__m128i difference) {
  return _mm_max_epi16(difference, _mm_sub_epi16(_mm_setzero_si128(), difference));
}

__m128i Choose(__m128i mask, __m128i chosen, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, otherwise));
}

// As Nearest, in sixteen-bit lanes.
void PaethWide(const uint8_t* in, const uint8_t* above, uint8_t* out, size_t size) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low_byte = _mm_set1_epi16(0xff);
  __m128i left = zero;
  __m128i up_left = zero;
  for (size_t i = 0; i < size; i += kPixelBytes) {
    const __m128i up = _mm_unpacklo_epi8(LoadPixel(above + i), zero);
    const __m128i from_up = _mm_sub_epi16(up, up_left);
    const __m128i from_left = _mm_sub_epi16(left, up_left);
    const __m128i to_left = Distance(from_up);
    const __m128i to_up = Distance(from_left);
    const __m128i to_up_left = Distance(_mm_add_epi16(from_up, from_left));
    const __m128i least = _mm_min_epi16(_mm_min_epi16(to_left, to_up), to_up_left);
    const __m128i nearest = Choose(_mm_cmpeq_epi16(least, to_left), left,
                                   Choose(_mm_cmpeq_epi16(least, to_up), up, up_left));
    left =
        _mm_and_si128(_mm_add_epi16(_mm_unpacklo_epi8(LoadPixel(in + i), zero), nearest), low_byte);
    StorePixel(out + i, _mm_packus_epi16(left, zero));
    up_left = up;
  }
}

constexpr RowFilters kFastestFilters{SubWide, Up, AverageWide, PaethWide};
#else
constexpr RowFilters kFastestFilters = kPortableFilters;
#endif

// False, and perhaps some of the rows written, when libpng should read it.
bool DecodePlain(std::string_view bytes, const PixelRect& size, PngFilters filters, const Rows& out,
                 const RowBands& only = {}) {
  const std::optional<std::vector<std::string_view>> pieces = FindImageData(bytes, size);
  if (!pieces) return false;
  const size_t row_size = out.row_size;
  const size_t stored_row_size = 1 + row_size;
  const size_t stored_size = stored_row_size * size.height;
  const Block stored(static_cast<uint8_t*>(AllocatePictureBlock(stored_size)));
  if (!stored || !InflateImageData(*pieces, {stored.get(), stored_size})) return false;

  const RowFilters& undo = filters == PngFilters::kPortable ? kPortableFilters : kFastestFilters;
  uint8_t* to = out.first;
  const std::vector<uint8_t> zeros(row_size);
  const uint8_t* above = zeros.data();
  // A row that is not meant is still unfiltered, as the next may need it, but elsewhere.
  std::vector<uint8_t> passed(only.empty() ? 0 : 2 * row_size);
  int number = 0;
  // The stored rows already read are given back as the picture fills, so that the two together
  // take little more memory than the picture alone.
  uint8_t* kept = stored.get();
  for (uint8_t* row = stored.get(); row < stored.get() + stored_size; row += stored_row_size) {
    if (row - kept >= kReleasedAtOnce) {
      madvise(kept, kReleasedAtOnce, MADV_DONTNEED);
      kept += kReleasedAtOnce;
    }
    const uint8_t* in = row + 1;
    uint8_t* into = IsMeant(only, number) ? to : passed.data() + row_size * (number % 2);
    switch (row[0]) {
      case 0: std::memcpy(into, in, row_size); break;
      case 1: undo.sub(in, above, into, row_size); break;
      case 2: undo.up(in, above, into, row_size); break;
      case 3: undo.average(in, above, into, row_size); break;
      case 4: undo.paeth(in, above, into, row_size); break;
      default: return false;
    }
    above = into;
    to += out.pitch;
    ++number;
  }
  return true;
}

std::optional<Bitmap> DecodePlain(std::string_view bytes, const PixelRect& size,
                                  PngFilters filters) {
  Bitmap bitmap = Bitmap::Unfilled(size.width, size.height);
  if (!DecodePlain(bytes, size, filters, RowsOf(bitmap))) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> DecodeWithLibpng(std::string_view bytes, const PixelRect& size,
                                       std::string& error) {
  Bitmap bitmap = Bitmap::Unfilled(size.width, size.height);
  if (!DecodePng(bytes, size, RowsOf(bitmap), error)) return std::nullopt;
  return bitmap;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

std::optional<PixelRect> PeekPngSize(std::string_view bytes) {
  static_assert(kPngSizeBytes == kPngHeader.size() + 8);
  if (bytes.size() < kPngSizeBytes || !bytes.starts_with(kPngHeader)) return std::nullopt;
  const uint32_t width = ReadBigEndian(bytes.substr(kPngHeader.size()));
  const uint32_t height = ReadBigEndian(bytes.substr(kPngHeader.size() + 4));
  if (!IsUsableSide(width) || !IsUsableSide(height)) return std::nullopt;
  return PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Bitmap> DecodePlainPng(std::string_view bytes, PngFilters filters) {
  const std::optional<PixelRect> size = PeekPngSize(bytes);
  return size ? DecodePlain(bytes, *size, filters) : std::nullopt;
}

std::optional<Bitmap> DecodePngWithLibpng(std::string_view bytes, std::string& error) {
  const std::optional<PixelRect> size = PeekPngSize(bytes);
  if (!size) {
    error = "not a PNG of a usable size";
    return std::nullopt;
  }
  return DecodeWithLibpng(bytes, *size, error);
}

std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view name) {
  std::string error;
  std::optional<Bitmap> bitmap = DecodePictureQuietly(bytes, error);
  if (!bitmap) LogError("Cannot read the picture {0}: {1}", name, error);
  return bitmap;
}

std::optional<Bitmap> DecodePictureQuietly(std::string_view bytes, std::string& error) {
  if (const std::optional<PixelRect> size = PeekPngSize(bytes)) {
    Bitmap bitmap = Bitmap::Unfilled(size->width, size->height);
    const Rows rows = RowsOf(bitmap);
    if (DecodePlain(bytes, *size, PngFilters::kFastest, rows) ||
        DecodePng(bytes, *size, rows, error)) {
      return bitmap;
    }
    return std::nullopt;
  }
  Surface surface = LoadSurface(bytes);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) {
    error = SDL_GetError();
    return std::nullopt;
  }
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(), surface->w * sizeof(Pixel));
  return bitmap;
}

void GiveBackRows(std::byte* rows, int pitch, int width, int height) {
  GiveBack({reinterpret_cast<uint8_t*>(rows), static_cast<size_t>(std::max(pitch, 0)),
            static_cast<size_t>(std::max(width, 0)) * kPixelBytes, std::max(height, 0)},
           MADV_NOHUGEPAGE);
}

bool DecodePictureInto(std::string_view bytes, std::byte* rows, int pitch, int width, int height,
                       std::string& error, const RowBands& only) {
  const Rows out{reinterpret_cast<uint8_t*>(rows), static_cast<size_t>(std::max(pitch, 0)),
                 static_cast<size_t>(std::max(width, 0)) * kPixelBytes, std::max(height, 0)};
  if (out.pitch < out.row_size) {
    error = "its rows would overlap";
    return false;
  }
  const auto is_expected = [&](int found_width, int found_height) {
    if (found_width == width && found_height == height) return true;
    error =
        fmt::format("it is {0}x{1} pixels, not {2}x{3}", found_width, found_height, width, height);
    return false;
  };
  const auto copy_meant = [&](const Bitmap& bitmap) {
    const std::byte* from = reinterpret_cast<const std::byte*>(bitmap.Pixels().data());
    for (int row = 0; row < out.height; ++row) {
      if (IsMeant(only, row)) {
        std::memcpy(out.first + out.pitch * row, from + out.row_size * row, out.row_size);
      }
    }
  };
  bool decoded = false;
  if (const std::optional<PixelRect> size = PeekPngSize(bytes)) {
    if (!is_expected(size->width, size->height)) {
      decoded = false;
    } else if (only.empty()) {
      GiveBackUntilWritten(out);
      decoded = DecodePlain(bytes, *size, PngFilters::kFastest, out) ||
                DecodePng(bytes, *size, out, error);
    } else if (DecodePlain(bytes, *size, PngFilters::kFastest, out, only)) {
      decoded = true;
    } else if (const std::optional<Bitmap> bitmap = DecodeWithLibpng(bytes, *size, error)) {
      // Rare enough to be decoded on its own and copied.
      decoded = true;
      copy_meant(*bitmap);
    }
  } else if (const std::optional<Bitmap> bitmap = DecodePictureQuietly(bytes, error)) {
    decoded = is_expected(bitmap->Width(), bitmap->Height());
    if (decoded) copy_meant(*bitmap);
  }
  if (!decoded) Clear(out);
  return decoded;
}

std::string EncodePng(const Bitmap& bitmap) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(), 32,
      bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
    LogError("Cannot encode a picture: {0}", SDL_GetError());
    return {};
  }
  return bytes;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const std::string bytes = EncodePng(bitmap);
  if (bytes.empty()) return false;
  std::error_code reported_below;
  std::filesystem::create_directories(file.parent_path(), reported_below);
  std::ofstream stream(file, std::ios::binary);
  stream << bytes << std::flush;
  if (!stream) LogError("Cannot write the picture {0}", file.string());
  return stream.good();
}
