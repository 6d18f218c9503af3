// What surrounds a player's head picture, and the 64-bit form in which every record carries it.
#pragma once

#include <cstdint>

// The `type` of a ConfHeadPhoto row.
struct HeadPhotoType {
  enum : int { kBackground = 1, kHead = 2, kPin = 3 };
};

// The `imageType` of a head's row. A special head portrays a player.
struct HeadType {
  enum : int { kNormal = 0, kSpecial = 1 };
};

struct AvatarParts {
  static constexpr int kDefaultBackground = 101;

  // As it stands, without the default.
  static constexpr int StoredBackground(int64_t info) {
    return static_cast<int16_t>(info >> kBackgroundShift);
  }

  static constexpr AvatarParts Unpack(int64_t info) {
    const int background = StoredBackground(info);
    return {.background = background > 0 ? background : kDefaultBackground,
            .pin = static_cast<int16_t>(info >> kPinShift),
            .effect = static_cast<int8_t>(info >> kEffectShift)};
  }

  // Each id is cut to its field, so none can spill into another.
  constexpr int64_t Pack() const {
    return static_cast<int64_t>(uint64_t{static_cast<uint16_t>(pin)} << kPinShift |
                                uint64_t{static_cast<uint16_t>(background)} << kBackgroundShift |
                                uint64_t{static_cast<uint8_t>(effect)} << kEffectShift);
  }

  bool operator==(const AvatarParts&) const = default;

  int background = kDefaultBackground;  // ConfHeadPhoto
  int pin = 0;                          // ConfHeadPhoto; 0 for none
  int effect = 0;                       // ConfHeadPhotoEffect; 0 for none

 private:
  static constexpr int kPinShift = 48;
  static constexpr int kBackgroundShift = 32;
  static constexpr int kEffectShift = 24;
};
