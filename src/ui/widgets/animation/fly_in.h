// The beat and look of the show in which tokens fly in from a side and burst on a grown piece,
// shared by every feature that plays it so that they stay alike.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/random.h"

namespace fly_in {

// Where a token sets out, in canvas units from the middle.
inline constexpr std::array<Vec2, 6> kStarts{
    {{-800, 115}, {-800, -456}, {-800, 497}, {800, 115}, {800, -456}, {800, 497}}};
inline constexpr float kFlight = 0.17F;
inline constexpr float kPause = 0.2F;
// From the start of the closing clip to the last burst.
inline constexpr float kLastBurstDelay = 0.73F;

// A burst as each token lands, and a bigger one to end the show.
inline constexpr std::string_view kBurstEffect = "Hero_leveup_boom";
inline constexpr std::string_view kLastBurstEffect = "Hero_leveup_baofa";
inline constexpr std::string_view kBurstAnchor = "Rect_OnceEffectPos";
inline constexpr std::string_view kLastBurstAnchor = "Rect_LastEffectPos";
inline constexpr float kBurstScale = 2.5F;
inline constexpr float kLastBurstScale = 3;
inline constexpr int kBurstSound = 2008;
inline constexpr int kLastBurstSound = 2009;
// How far the light behind the piece grows at the last burst.
inline constexpr float kLastLightScale = 2.3F;

inline Vec2 RandomStart() {
  return kStarts.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(kStarts.size()))));
}

}  // namespace fly_in
