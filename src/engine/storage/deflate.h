// Raw DEFLATE streams: no zlib or gzip header.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/storage/byte_buffer.h"

// The most that one compressed stream or bundle entry may unpack to.
inline constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;

std::string Deflate(std::string_view bytes);

// Throws StorageError when the stream is damaged, cut short or too large.
std::string Inflate(std::string_view stream);
// The same, into a buffer that is handed over as it was filled.
ByteBuffer InflateToBuffer(std::string_view stream);
