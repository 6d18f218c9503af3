// The stream cipher that a server may ask for on outgoing frames. It hides nothing from a listener,
// who sees the key go by, and is here only because the wire format has it.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <utility>

class RC4 {
 public:
  // The key must not be empty.
  explicit RC4(std::string_view key) {
    std::iota(s_.begin(), s_.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < s_.size(); ++i) {
      j += s_[i] + static_cast<uint8_t>(key[i % key.size()]);
      std::swap(s_[i], s_[j]);
    }
  }

  // In place; each call continues the keystream.
  void Crypt(std::span<char> bytes) {
    for (char& byte : bytes) {
      j_ += s_[++i_];
      std::swap(s_[i_], s_[j_]);
      byte = static_cast<char>(byte ^ s_[static_cast<uint8_t>(s_[i_] + s_[j_])]);
    }
  }

 private:
  std::array<uint8_t, 256> s_{};
  uint8_t i_ = 0;
  uint8_t j_ = 0;
};
