/*
 * Lifts a unit's value to a configured floor; star 3 with key "K" reads the constant "K_NUM_3".
 */
#include "battle/model/balance_minimum.h"

#include "config/config_extend.h"

int RaiseToMinimum(int value, std::string_view key) {
  return std::max(value, ConfigExtend::GetInteger(key));
}

int RaiseToMinimum(int value, std::string_view key, int star) {
  if (!IsBalancedStar(star)) return value;
  return RaiseToMinimum(value, fmt::format("{}_NUM_{}", key, star));
}
