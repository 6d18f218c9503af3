// A sound for tests.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// 8-bit mono silence at 8 kHz, half a second unless told otherwise.
inline std::string SilentWav(double seconds = 0.5) {
  using namespace std::string_literals;
  const auto samples = static_cast<uint32_t>(seconds * 8000);
  const auto little_endian = [](uint32_t value) {
    std::string bytes(4, '\0');
    for (char& byte : bytes) byte = static_cast<char>(std::exchange(value, value >> 8) & 0xFF);
    return bytes;
  };
  return "RIFF"s + little_endian(36 + samples) +
         "WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s + "data"s +
         little_endian(samples) + std::string(samples, '\x80');
}
