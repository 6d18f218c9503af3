// Reading and writing picture files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

// Decodes a PNG or JPEG. A corrupt one gives nothing and an error line that calls it `name`.
std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view name);
// The same, with what went wrong in `error` instead of the log. A PNG may be decoded on any thread.
std::optional<Bitmap> DecodePictureQuietly(std::string_view bytes, std::string& error);
// The same, into memory that the caller owns, such as the display's copy of a picture: `height`
// rows of `width` pixels, the first at `rows` and each `pitch` bytes after the last, which may be
// more than a row takes but not less; what lies between the rows is left as it is. A PNG is decoded
// in place, with no bitmap between; when its rows follow each other with nothing between, their
// memory is given back to the system until they are written, and asks for huge pages. False, with
// what went wrong in `error`, when the picture cannot be read or is of another size, and then every
// row is cleared: a picture is never left half written.
// Given `only` some bands, it writes those rows alone, and leaves the others and their memory as
// they are.
bool DecodePictureInto(std::string_view bytes, std::byte* rows, int pitch, int width, int height,
                       std::string& error, const RowBands& only = {});
// Gives the memory of rows that follow each other with nothing between back to the system, in
// small pages, so that they read as zeros and take memory again only where they are written.
void GiveBackRows(std::byte* rows, int pitch, int width, int height);

// How PNG rows are unfiltered: by code that runs anywhere, or the fastest this processor allows.
enum class PngFilters { kPortable, kFastest };

// Only the PNGs that the packer writes (8 bits a channel, RGBA, not interlaced, nothing that could
// change their colours), read without libpng; nothing for any other PNG and for any damage.
// DecodePictureQuietly tries it first and leaves the rest to libpng, which then gives the same
// pixels, or refuses with its own error.
std::optional<Bitmap> DecodePlainPng(std::string_view bytes,
                                     PngFilters filters = PngFilters::kFastest);
// Any PNG, by libpng alone.
std::optional<Bitmap> DecodePngWithLibpng(std::string_view bytes, std::string& error);

// The size that a PNG's header declares, without decoding it; nothing for any other content.
std::optional<PixelRect> PeekPngSize(std::string_view bytes);
// How many bytes of a file PeekPngSize reads.
inline constexpr size_t kPngSizeBytes = 24;

// Empty, with an error line, when the bitmap cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);

// Creates the folder too. False, with an error line, when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
