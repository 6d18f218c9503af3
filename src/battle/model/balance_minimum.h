// Balance matches raise every unit to minimums that depend on its star grade.
#pragma once

#include <string_view>

constexpr bool IsBalancedStar(int star) { return star >= 1 && star <= 5; }

// `value`, or the game constant `key` when that is higher. A missing constant raises nothing.
int RaiseToMinimum(int value, std::string_view key);
// The same with the constant "<key>_NUM_<star>", for a star grade that is balanced.
int RaiseToMinimum(int value, std::string_view key, int star);
