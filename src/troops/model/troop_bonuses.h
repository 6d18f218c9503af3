// A troop's bonuses: the buff columns of its level row, each raised by the matching bonus of its
// evolution row. Columns 8 to 10 are a legend's class bonuses, which evolution does not raise.
#pragma once

#include <array>

#include "engine/base/ptr.h"

struct ConfBuffUp;
struct ConfTroopsEvolve;

// How the windows show the first seven.
struct TroopStatLook {
  const char* icon;
  const char* tip_title;
  const char* tip_text;
};
inline constexpr int kTroopStats = 7;
extern const std::array<TroopStatLook, kTroopStats> kTroopStatLooks;

// `column` counts from 1; 0 past the last.
int BuffColumn(const ConfBuffUp& row, int column);
// 0 without a row, and for columns that evolution does not raise.
int EvolveBonus(Ptr<const ConfTroopsEvolve> row, int column);
