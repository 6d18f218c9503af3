#include "engine/storage/deflate.h"

#include <libdeflate.h>
#define ZLIB_CONST
#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/storage/files.h"

namespace {

constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;
using Decompressor =
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;
using Buffer = std::unique_ptr<char, decltype(&std::free)>;

// A stream does not say how large it unpacks; most files here unpack to a few times their size.
// The first guess is generous, as the pages that are never written to cost nothing.
constexpr size_t kFirstGuess = 8;
constexpr size_t kLeastGuess = size_t{64} << 10;

// A large output asks for huge pages, so that filling it takes a fault every 2 MB instead of
// every 4 KB. Only the whole huge pages inside it can be had.
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

void AskForHugePages(char* bytes, size_t size) {
  const uintptr_t start = (reinterpret_cast<uintptr_t>(bytes) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// Runs `step`, deflate, over the whole input.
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

// In one call, into a buffer that is made larger until the stream fits, and then cut to what it
// holds, which moves no byte.
ByteBuffer InflateToBuffer(std::string_view input) {
  if (input.size() > kMaxUnpackedBytes) throw StorageError("DEFLATE stream is too large");
  const Decompressor decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!decompressor) throw std::bad_alloc();
  size_t room = std::min(std::max(input.size() * kFirstGuess, kLeastGuess), kMaxUnpackedBytes);
  for (;;) {
    Buffer buffer(static_cast<char*>(std::malloc(room)), std::free);
    if (!buffer) throw std::bad_alloc();
    AskForHugePages(buffer.get(), room);
    size_t unpacked = 0;
    switch (libdeflate_deflate_decompress(decompressor.get(), input.data(), input.size(),
                                          buffer.get(), room, &unpacked)) {
      case LIBDEFLATE_SUCCESS: {
        if (unpacked == 0) return {};
        char* bytes = buffer.release();
        // Cut down in place: a large block gives its tail back to the system.
        if (char* cut = static_cast<char*>(std::realloc(bytes, unpacked))) bytes = cut;
        return ByteBuffer::Adopt(bytes, unpacked);
      }
      case LIBDEFLATE_INSUFFICIENT_SPACE:
        if (room == kMaxUnpackedBytes) throw StorageError("DEFLATE stream is too large");
        room = std::min(room * 2, kMaxUnpackedBytes);
        break;
      default: throw StorageError("damaged DEFLATE stream, or one that ends too early");
    }
  }
}

std::string Inflate(std::string_view input) { return InflateToBuffer(input).str(); }
