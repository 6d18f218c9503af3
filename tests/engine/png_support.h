// PNGs made by hand, chunk by chunk, for the tests and the fuzzer of the PNG reader.
#pragma once

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// Eight bits a channel, RGBA, not interlaced: what the packer writes.
constexpr std::string_view kRgbaFormat{"\x08\x06\0\0\0", 5};

inline std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Length, type, data and checksum.
inline std::string PngChunk(std::string_view type, std::string_view data) {
  std::string chunk = BigEndian(static_cast<uint32_t>(data.size()));
  chunk.append(type).append(data);
  return chunk + BigEndian(libdeflate_crc32(0, chunk.data() + 4, chunk.size() - 4));
}

// `chunks` between the header and the end.
inline std::string PngFile(uint32_t width, uint32_t height, std::string_view chunks,
                           std::string_view format = kRgbaFormat) {
  return std::string(kPngSignature)
      .append(PngChunk("IHDR", BigEndian(width) + BigEndian(height) + std::string(format)))
      .append(chunks)
      .append(PngChunk("IEND", ""));
}

// The stored rows, each a filter byte and then its pixels, in IDAT chunks: the compressed stream
// is cut at each of `cuts`, so a cut repeated or at 0 gives an empty chunk.
inline std::string ImageData(std::string_view rows, std::vector<size_t> cuts = {}) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(6), libdeflate_free_compressor);
  std::string stream(libdeflate_zlib_compress_bound(compressor.get(), rows.size()), '\0');
  stream.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), stream.data(),
                                         stream.size()));
  std::ranges::sort(cuts);
  std::string chunks;
  size_t from = 0;
  for (const size_t cut : cuts) {
    const size_t to = std::min(cut, stream.size());
    chunks += PngChunk("IDAT", std::string_view(stream).substr(from, to - from));
    from = to;
  }
  return chunks + PngChunk("IDAT", std::string_view(stream).substr(from));
}
