// Reading and writing picture files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

// Decodes a PNG or JPEG. A corrupt one gives nothing and an error line that calls it `name`.
std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view name);
// The same, with what went wrong in `error` instead of the log. A PNG may be decoded on any thread.
std::optional<Bitmap> DecodePictureQuietly(std::string_view bytes, std::string& error);

// The size that a PNG's header declares, without decoding it; nothing for any other content.
std::optional<PixelRect> PeekPngSize(std::string_view bytes);

// Empty, with an error line, when the bitmap cannot be encoded.
std::string EncodePng(const Bitmap& bitmap);

// Creates the folder too. False, with an error line, when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
