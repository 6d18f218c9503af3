// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Default-made it is opaque white, which leaves a colour unchanged when multiplied with it.
struct Color {
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  // Takes 0xRRGGBB and ignores any higher bits: 0xFFA500 gives 255, 165, 0 and full alpha.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  // Replaces the alpha rather than scaling it.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

// `t` is not clamped, so values outside 0 to 1 overshoot the ends. Alpha is blended apart from the
// colour channels, without weighting them.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5F, 0.5F, 0.5F};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 0.92F, 0.016F};
// Black with no alpha, so a Lerp from white to it also darkens: halfway is grey at alpha 0.5. Fade
// towards `WithAlpha(0)` to keep the colour.
inline constexpr Color kClear{0, 0, 0, 0};
