// The colours in which the growth windows tell what rises, what falls short and what stays.
#pragma once

#include "engine/base/color.h"

inline constexpr Color kRaisedColour = Color::FromBytes(173, 255, 49);
inline constexpr Color kShortColour = Color::FromBytes(246, 83, 86);
inline constexpr Color kPlainColour = Color::FromBytes(255, 255, 255);
inline constexpr Color kUnchangedColour = Color::FromBytes(153, 153, 153);
inline constexpr Color kGainColour = Color::FromBytes(69, 227, 78);
