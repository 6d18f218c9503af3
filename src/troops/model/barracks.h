// What the barracks list offers and in which order, and when the next conversion may be made.
#pragma once

#include <cstdint>

#include "common/list_preferences.h"
#include "troops/model/troop_data.h"

// Both orders put the troops of normal teams first, by team, and are stable.
TroopList SortTroops(TroopList troops, TroopListSortType type);

// The stored troops that the barracks lists for levelling: every known kind but the trainers.
TroopList BarracksTroops();
// The four-star troops that are strong enough for the next conversion.
TroopList ConvertibleTroops();
// Trainers count here, as they do for the tab's badge.
bool HasConvertibleTroop();

// While the last conversion is more recent than the cool-down of the constants. A missing or
// unreadable cool-down is none.
bool IsTroopConversionCooling(int64_t now_millis);
// How long it has yet to cool, in milliseconds; 0 when it does not.
int64_t TroopConversionCoolDownLeft(int64_t now_millis);
