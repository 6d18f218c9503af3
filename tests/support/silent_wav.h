// A sound for tests.
#pragma once

#include <string>

// Half a second of 8-bit mono silence at 8 kHz.
inline std::string SilentWav() {
  using namespace std::string_literals;
  return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s +
         "data\xA0\x0F\0\0"s + std::string(4000, '\x80');
}
