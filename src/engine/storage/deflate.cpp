#include "engine/storage/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

#include "engine/storage/files.h"

namespace {

constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Runs `step` over the whole input; it is deflate or inflate.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
  if (input.size() > kMaxUnpackedBytes) throw StorageError("DEFLATE stream is too large");
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 32 * 1024> block;
  for (int result = Z_OK; result != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    result = step(&stream, flush);
    if (result != Z_OK && result != Z_STREAM_END) {
      throw StorageError(std::string("damaged DEFLATE stream: ") +
                         (stream.msg ? stream.msg : "it ends too early"));
    }
    output.append(block.data(), block.size() - stream.avail_out);
    if (output.size() > kMaxUnpackedBytes) throw StorageError("DEFLATE stream is too large");
  }
  return output;
}

}  // namespace

std::string Deflate(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const StreamEnd end(&stream, deflateEnd);
  return Pump(stream, bytes, deflate, Z_FINISH);
}

std::string Inflate(std::string_view input) {
  z_stream stream{};
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) throw std::bad_alloc();
  const StreamEnd end(&stream, inflateEnd);
  return Pump(stream, input, inflate, Z_NO_FLUSH);
}
