// The names by which tables, costs and windows refer to the player's resources.
#pragma once

struct TokenType {
  static constexpr char Mineral[] = "Mineral";  // iron
  static constexpr char Food[] = "Food";
  static constexpr char Gem[] = "Gem";
  static constexpr char PveEnergy[] = "PveEnergy";
  static constexpr char RaidEnergy[] = "RaidEnergy";
  static constexpr char BossEnergy[] = "BossEnergy";
  static constexpr char Exp_Vip[] = "Exp_Vip";
  static constexpr char Recruit[] = "Recruit";  // population
  static constexpr char Exp[] = "Exp";
  static constexpr char Ore[] = "Ore";
  static constexpr char BT[] = "RadodivTower";  // tower energy
  static constexpr char BTNew[] = "RadodivTowerNew";
  static constexpr char Chests[] = "Chests";  // named in rewards, but never held
};
