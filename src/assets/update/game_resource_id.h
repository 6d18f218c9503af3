// The ids of the basic game resources.
#pragma once

struct GameResourceID {
  static constexpr int GEM = 1;
  static constexpr int FOOD = 2;
  static constexpr int IRON = 3;
  static constexpr int HUMAN = 4;
  static constexpr int ORE = 6;
  static constexpr int EXP = 101;
  static constexpr int CHEST = 201;
};
