#include "engine/backend/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <fstream>
#include <memory>

#include "engine/base/log.h"

namespace {

constexpr uint32_t kMaxPictureSide = 8192;
constexpr std::string_view kPngHeader{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

Surface LoadSurface(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  Surface surface;
  if (PeekPngSize(bytes)) {
    surface.reset(IMG_LoadPNG_RW(stream));
  } else if (IMG_isJPG(stream)) {
    surface.reset(IMG_LoadJPG_RW(stream));
  } else {
    SDL_SetError("neither a JPEG nor a PNG of a usable size");
  }
  SDL_RWclose(stream);
  return surface;
}

// libpng's own reader keeps no state for the thread, as SDL's errors do, so it serves every thread.
std::optional<Bitmap> DecodePng(std::string_view bytes, const PixelRect& size, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  if (static_cast<int>(image.width) != size.width ||
      static_cast<int>(image.height) != size.height) {
    png_image_free(&image);
    error = "its size changed while it was read";
    return std::nullopt;
  }
  Bitmap bitmap(size.width, size.height);
  const bool read = png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr);
  png_image_free(&image);
  if (!read) {
    error = image.message;
    return std::nullopt;
  }
  return bitmap;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

std::optional<PixelRect> PeekPngSize(std::string_view bytes) {
  if (bytes.size() < kPngHeader.size() + 8 || !bytes.starts_with(kPngHeader)) return std::nullopt;
  const uint32_t width = ReadBigEndian(bytes.substr(kPngHeader.size()));
  const uint32_t height = ReadBigEndian(bytes.substr(kPngHeader.size() + 4));
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    return std::nullopt;
  }
  return PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view name) {
  std::string error;
  std::optional<Bitmap> bitmap = DecodePictureQuietly(bytes, error);
  if (!bitmap) LogError("Cannot read the picture {0}: {1}", name, error);
  return bitmap;
}

std::optional<Bitmap> DecodePictureQuietly(std::string_view bytes, std::string& error) {
  if (const std::optional<PixelRect> size = PeekPngSize(bytes))
    return DecodePng(bytes, *size, error);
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
