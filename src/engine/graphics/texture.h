// A picture that graphics draw from. It lives in main memory; the display keeps its own copy for
// as long as the texture exists. A texture that came from a file may let its pixels go once the
// display has them, and decodes them again if they are asked for; one that can read its file
// again lets the file's bytes go as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<Texture> Create(Bitmap pixels, std::string name = {});
  // From a PNG or JPEG; null, with an error line, when it is corrupt.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name);
  // Reads the picture's file once more, or gives nothing when it cannot. It may be called at any
  // later time, on the main thread or on one that decodes the picture, one call at a time, and so
  // owns what it reads from.
  using Source = std::function<std::optional<std::string>()>;
  // The same, but a PNG is only decoded when first drawn. Damage beyond its header is reported
  // then, and the texture is blank. Given its `source`, it keeps none of the bytes, as a picture
  // may wait long to be drawn (one of a window made ahead of its showing), and reads them when it
  // is decoded, on the thread that decodes it.
  static std::shared_ptr<Texture> Deferred(std::string bytes, std::string name, Source source = {});

  // Memory of the caller's, such as the display's own copy of the picture, to decode it straight
  // into: Height() rows of Width() pixels, each `pitch` bytes after the last. It must stay until
  // the decoding is finished. `then`, if given, runs on the decoding thread once the rows hold the
  // pixels, such as to change their tone; when the picture is damaged it does not, and the rows
  // are left blank.
  struct Rows {
    std::byte* first = nullptr;
    int pitch = 0;
    std::function<void()> then;
    // Only these rows are written, and the others left as they are.
    RowBands only;
  };

  // The large deferred pictures made since the last call, newest last, so that the display may make
  // its copy of each ahead of its first drawing, while a frame waits for the next. From any thread.
  static std::vector<std::weak_ptr<Texture>> TakeMadeDeferred();

  // Begins to decode a large deferred picture, such as an atlas page, on a thread of its own, so
  // that the pages that a frame is first to draw decode side by side. Smaller ones are left to
  // the main thread. Decoded `into` the caller's rows, the pixels are not kept here, and are
  // decoded again if asked for.
  void DecodeAhead() { DecodeAhead(Rows{}); }
  void DecodeAhead(Rows into);
  // Whether DecodeAhead would begin to decode it.
  bool DecodesAhead() const;
  static constexpr int kSmallestDecodedAhead = 256 * 256;
  // Begins to decode it once more, of any size, into the caller's rows, after a decoding that
  // is under way; false, and nothing written, when it cannot be read again. A file that can no
  // longer be read is reported once the decoding is taken.
  bool DecodeAgainInto(Rows into);
  // Waits for a decoding begun ahead, without asking for the pixels.
  void FinishDecoding();

  // Drawn in part by nearly every window, each a part of its own, as the theme's pages are: the
  // display writes it whole the first time it is drawn, rather than decoding it again for each
  // window that draws rows of it that the others did not.
  void SetSharedByEveryWindow() { shared_ = true; }
  bool IsSharedByEveryWindow() const { return shared_; }

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const Bitmap& Pixels();
  // Frees the decoded pixels, if they can be decoded again.
  void ReleasePixels();

  void Paste(const Bitmap& source, int x, int y);
  // Counts the changes, so that a copy can tell it is out of date.
  uint32_t Revision() const { return revision_; }

 private:
  Texture() = default;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  struct Decoded {
    std::optional<Bitmap> pixels;
    std::string error;
    bool taken = false;  // decoded into the caller's rows
  };

  void TakeDecoded(Decoded decoded);
  // The bytes are there, and no decoding is under way.
  void StartDecoding(Rows into);
  bool CanDecodeAgain() const { return !encoded_.empty() || source_; }
  // Whether the bytes are there, read again from the source if need be; if not, why.
  bool HasBytes(std::string& error);
  // The picture's file, if the source can give it and it still holds a picture of that size.
  static std::optional<std::string> ReadAgain(const Source& source, int width, int height,
                                              std::string& error);
  void LetBytesGo();
  // Once its file no longer holds its pixels.
  void ForgetFile();

  std::string encoded_;
  Source source_;
  Bitmap pixels_;
  // Declared after what it reads, so that it is waited for before they go.
  std::future<Decoded> decoding_;
  uint32_t revision_ = 0;
  bool decoded_once_ = false;
  bool shared_ = false;
};
