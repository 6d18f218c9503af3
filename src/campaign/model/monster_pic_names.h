// The pictures of the monster picture store, each named as it is called.
#pragma once

#include <string_view>

// Compile-time constants whose text equals their own identifier, so a mistyped picture name fails
// to compile instead of failing at run time. Each views a string literal, so it stays valid for
// the whole run and is cheap to pass by value. A new entry must repeat its identifier exactly in
// the string.
struct MonsterPicNames {
  static constexpr std::string_view monster_boss_shu_r = "monster_boss_shu_r";
  static constexpr std::string_view monster_boss_shu_y = "monster_boss_shu_y";
  static constexpr std::string_view monster_fish_b = "monster_fish_b";
  static constexpr std::string_view monster_fish_g = "monster_fish_g";
  static constexpr std::string_view monster_goblin_b = "monster_goblin_b";
  static constexpr std::string_view monster_goblin_y = "monster_goblin_y";
  static constexpr std::string_view monster_icewolf_b = "monster_icewolf_b";
  static constexpr std::string_view monster_icewolf_g = "monster_icewolf_g";
  static constexpr std::string_view monster_icewolf_p = "monster_icewolf_p";
  static constexpr std::string_view monster_icewolf_r = "monster_icewolf_r";
  static constexpr std::string_view monster_shu_p = "monster_shu_p";
  static constexpr std::string_view monster_shu_r = "monster_shu_r";
  static constexpr std::string_view monster_shu_y = "monster_shu_y";
  static constexpr std::string_view monster_wolf_g = "monster_wolf_g";
};
