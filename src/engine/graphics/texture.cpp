#include "engine/graphics/texture.h"

#include <mutex>
#include <utility>

#include "engine/backend/picture_file.h"
#include "engine/base/heap_trim.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace {

// Where no display takes them, as in a program without a window, the oldest are let go; and
// those whose owners let go of them go at once, or each would hold its share of the heap for as
// long as 64 more pictures take to come.
constexpr size_t kMostMadeDeferred = 64;
std::mutex made_deferred_lock;
std::vector<std::weak_ptr<Texture>> made_deferred;

}  // namespace

std::vector<std::weak_ptr<Texture>> Texture::TakeMadeDeferred() {
  const std::lock_guard lock(made_deferred_lock);
  return std::exchange(made_deferred, {});
}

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
  texture->source_ = std::move(source);
  if (!texture->source_) texture->encoded_ = std::move(bytes);
  if (texture->DecodesAhead()) {
    const std::lock_guard lock(made_deferred_lock);
    std::erase_if(made_deferred, [](const auto& made) { return made.expired(); });
    if (made_deferred.size() >= kMostMadeDeferred) made_deferred.erase(made_deferred.begin());
    made_deferred.push_back(texture);
  }
  return texture;
}

bool Texture::DecodesAhead() const {
  // Once decoded, the display has its own copy, and another decoding would only take memory.
  return !decoding_.valid() && !decoded_once_ && CanDecodeAgain() &&
         width_ * height_ >= kSmallestDecodedAhead;
}

void Texture::DecodeAhead(Rows into) {
  if (DecodesAhead()) StartDecoding(std::move(into));
}

bool Texture::DecodeAgainInto(Rows into) {
  FinishDecoding();
  if (!CanDecodeAgain()) return false;
  StartDecoding(std::move(into));
  return true;
}

void Texture::StartDecoding(Rows into) {
  // The bytes do not change until the result has been taken. Without them, the file is read
  // there.
  decoding_ =
      std::async(std::launch::async, [bytes = std::string_view(encoded_),
                                      source = encoded_.empty() ? source_ : Source(),
                                      width = width_, height = height_, into = std::move(into)] {
        Decoded decoded;
        std::optional<std::string> read;
        if (source && !(read = ReadAgain(source, width, height, decoded.error))) return decoded;
        const std::string_view file = read ? std::string_view(*read) : bytes;
        if (!into.first) {
          decoded.pixels = DecodePictureQuietly(file, decoded.error);
          return decoded;
        }
        decoded.taken = DecodePictureInto(file, into.first, into.pitch, width, height,
                                          decoded.error, into.only);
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
  std::optional<std::string> bytes = ReadAgain(source_, width_, height_, error);
  if (!bytes) return false;
  encoded_ = std::move(*bytes);
  return true;
}

std::optional<std::string> Texture::ReadAgain(const Source& source, int width, int height,
                                              std::string& error) {
  error = "its file cannot be read again";
  if (!source) return std::nullopt;
  std::optional<std::string> bytes;
  try {
    bytes = source();
  } catch (const std::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
  if (!bytes) return std::nullopt;
  // Another picture in its place would not fit the display's copy.
  const std::optional<PixelRect> size = PeekPngSize(*bytes);
  if (!size || size->width != width || size->height != height) {
    error = "its file holds another picture now";
    return std::nullopt;
  }
  return bytes;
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
