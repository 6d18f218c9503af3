#include "engine/graphics/texture.h"

#include <utility>

#include "engine/backend/picture_file.h"
#include "engine/base/heap_trim.h"
#include "engine/base/log.h"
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

std::shared_ptr<Texture> Texture::Deferred(std::string bytes, std::string name, Source source) {
  const std::optional<PixelRect> size = PeekPngSize(bytes);
  if (!size) return Decode(bytes, std::move(name));
  std::shared_ptr<Texture> texture = Create({}, std::move(name));
  texture->width_ = size->width;
  texture->height_ = size->height;
  texture->encoded_ = std::move(bytes);
  texture->source_ = std::move(source);
  return texture;
}

bool Texture::DecodesAhead() const {
  // Once decoded, the display has its own copy, and another decoding would only take memory.
  return !decoding_.valid() && !decoded_once_ && CanDecodeAgain() &&
         width_ * height_ >= kSmallestDecodedAhead;
}

void Texture::DecodeAhead(Rows into) {
  if (!DecodesAhead()) return;
  if (Decoded failed; !HasBytes(failed.error)) return TakeDecoded(std::move(failed));
  StartDecoding(std::move(into));
}

bool Texture::DecodeAgainInto(Rows into) {
  FinishDecoding();
  if (!CanDecodeAgain()) return false;
  if (Decoded failed; !HasBytes(failed.error)) {
    TakeDecoded(std::move(failed));
    return false;
  }
  StartDecoding(std::move(into));
  return true;
}

void Texture::StartDecoding(Rows into) {
  // The bytes do not change until the result has been taken.
  decoding_ = std::async(std::launch::async, [bytes = std::string_view(encoded_), width = width_,
                                              height = height_, into = std::move(into)] {
    Decoded decoded;
    if (!into.first) {
      decoded.pixels = DecodePictureQuietly(bytes, decoded.error);
      return decoded;
    }
    decoded.taken =
        DecodePictureInto(bytes, into.first, into.pitch, width, height, decoded.error, into.only);
    if (decoded.taken && into.then) into.then();
    return decoded;
  });
}

void Texture::FinishDecoding() {
  if (decoding_.valid()) TakeDecoded(decoding_.get());
}

const Bitmap& Texture::Pixels() {
  FinishDecoding();
  if (pixels_.IsEmpty() && CanDecodeAgain()) {
    Decoded decoded;
    if (HasBytes(decoded.error)) decoded.pixels = DecodePictureQuietly(encoded_, decoded.error);
    TakeDecoded(std::move(decoded));
  }
  return pixels_;
}

bool Texture::HasBytes(std::string& error) {
  if (!encoded_.empty()) return true;
  error = "its file cannot be read again";
  if (!source_) return false;
  std::optional<std::string> bytes;
  try {
    bytes = source_();
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  if (!bytes) return false;
  // Another picture in its place would not fit the display's copy.
  const std::optional<PixelRect> size = PeekPngSize(*bytes);
  if (!size || size->width != width_ || size->height != height_) {
    error = "its file holds another picture now";
    return false;
  }
  encoded_ = std::move(*bytes);
  return true;
}

void Texture::LetBytesGo() {
  if (!source_ || !decoded_once_) return;
  // Such files are mostly smaller than the blocks that the heap maps on their own.
  NoteFreedInTheHeap(encoded_.capacity());
  std::string().swap(encoded_);
}

void Texture::ForgetFile() {
  std::string().swap(encoded_);
  source_ = {};
}

void Texture::TakeDecoded(Decoded decoded) {
  decoded_once_ = true;
  if (decoded.pixels) {
    pixels_ = std::move(*decoded.pixels);
    return;
  }
  if (decoded.taken) return LetBytesGo();
  // Reported once; it stays blank.
  LogError("Cannot read the picture {0}: {1}", name_, decoded.error);
  ForgetFile();
  pixels_ = Bitmap(width_, height_);
}

void Texture::ReleasePixels() {
  FinishDecoding();
  if (!CanDecodeAgain()) return;
  pixels_ = {};
  LetBytesGo();
}

void Texture::Paste(const Bitmap& source, int x, int y) {
  Pixels();
  // The file no longer holds these pixels.
  ForgetFile();
  pixels_.Paste(source, x, y);
  ++revision_;
  Scene::MarkChanged();
}
