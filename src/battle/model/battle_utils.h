// The formulas for base stats and power. The server computes the same in single precision, and the
// results must agree to the unit, so the order of the operations is part of each formula.
#pragma once

struct ConfArtifacts;
struct ConfHero;
struct ConfSkill;
struct HeroData;

struct BattleUtils {
  static int getBaseAtk(const ConfHero& hero, int rank, int level, int break_count,
                        int break_level);
  static int getBaseDef(const ConfHero& hero, int rank, int level, int break_count,
                        int break_level);
  static int getBaseHp(const ConfHero& hero, int rank, int level, int break_count, int break_level);

  // The level and the talents are the hero's own. So is the evolution grade: `grade` only says
  // whether evolution counts at all.
  static int getPower(const HeroData& hero, int rank, int skill_level, int grade, int break_count,
                      int break_level);

  // `steps` is the number of levels gained.
  static int GetArtifactBaseAtk(const ConfArtifacts& artifact, int steps);
  static int GetArtifactBaseDef(const ConfArtifacts& artifact, int steps);
  static int GetArtifactBaseHp(const ConfArtifacts& artifact, int steps);

  // Impacts on friends come first; 0 for a skill without any.
  static int GetFirstImpact(const ConfSkill& skill);
};
