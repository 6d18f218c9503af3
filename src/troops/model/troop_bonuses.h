// A troop's bonuses: the buff columns of its level row, each raised by the matching bonus of its
// evolution row. Columns 8 to 10 are a legend's class bonuses, which evolution does not raise.
#pragma once

#include <array>

#include "engine/base/ptr.h"

struct ConfBuffUp;
struct ConfTroops;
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

// The seven bonuses that a troop's panels show, 0 for those it lacks. A basic troop (an id below
// the first owned one) has its kind's first three, any other those of its level's row; each is
// raised by the bonus of `grade`, the row of its evolution or none.
std::array<int, kTroopStats> TroopStats(const ConfTroops& kind, int id, int level,
                                        Ptr<const ConfTroopsEvolve> grade);
