// Typed readings of the game constants. Each takes a row or its key; a missing row gives 0 or an
// empty list, and so does a value that does not parse, which is also logged.
#pragma once

#include "config/tables/conf_constants.h"

struct ConfHero;

class ConfigExtend {
 public:
  static int GetInteger(Ptr<const ConfConstants> row);
  static float GetFloat(Ptr<const ConfConstants> row);
  // Lists are separated by commas.
  static std::vector<int> GetIntegerArr(Ptr<const ConfConstants> row);
  static std::vector<std::string> GetStringArr(Ptr<const ConfConstants> row);

  static int GetInteger(std::string_view key);
  static float GetFloat(std::string_view key);
  static std::vector<int> GetIntegerArr(std::string_view key);
  static std::vector<std::string> GetStringArr(std::string_view key);
  static std::string GetString(std::string_view key);

  // 0 (very fast) to 4 (very slow); -1 for a mana pool that is no tier, 0 without a row.
  static int ManaSpeed(Ptr<const ConfHero> hero);
};
