#include "engine/graphics/texture.h"

#include <utility>

#include "engine/backend/picture_file.h"
#include "engine/scene/scene.h"

std::shared_ptr<Texture> Texture::Create(Bitmap pixels, std::string name) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->name_ = std::move(name);
  texture->width_ = pixels.Width();
  texture->height_ = pixels.Height();
  texture->pixels_ = std::move(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string name) {
  std::optional<Bitmap> pixels = DecodePicture(bytes, name);
  return pixels ? Create(std::move(*pixels), std::move(name)) : nullptr;
}

std::shared_ptr<Texture> Texture::Deferred(std::string bytes, std::string name) {
  const std::optional<PixelRect> size = PeekPngSize(bytes);
  if (!size) return Decode(bytes, std::move(name));
  std::shared_ptr<Texture> texture = Create({}, std::move(name));
  texture->width_ = size->width;
  texture->height_ = size->height;
  texture->encoded_ = std::move(bytes);
  return texture;
}

const Bitmap& Texture::Pixels() {
  if (pixels_.IsEmpty() && !encoded_.empty()) {
    std::optional<Bitmap> decoded = DecodePicture(encoded_, name_);
    if (decoded) {
      pixels_ = std::move(*decoded);
    } else {
      // Reported once; it stays blank.
      encoded_.clear();
      pixels_ = Bitmap(width_, height_);
    }
  }
  return pixels_;
}

void Texture::ReleasePixels() {
  if (!encoded_.empty()) pixels_ = {};
}

void Texture::Paste(const Bitmap& source, int x, int y) {
  Pixels();
  // The file no longer holds these pixels.
  encoded_.clear();
  pixels_.Paste(source, x, y);
  ++revision_;
  Scene::MarkChanged();
}
