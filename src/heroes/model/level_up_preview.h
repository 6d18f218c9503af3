// What feeding heroes to a hero would do: the experience, the levels, the stats and the chance of a
// better special skill. The level-up window shows it, and the sandbox applies the same arithmetic.
//
//   const LevelUpPreview preview = PreviewLevelUp(*target, chosen);
//   levels_->SetText(Tr("UI_Window_HeroLevelUp_12", preview.levels_gained));
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"

struct ConfHero;
struct ConfHeroBreakLevel;

// Where experience takes a hero inside its rank.
struct FedLevels {
  int levels_gained = 0;
  int exp_left = 0;               // The experience held at the new level.
  std::vector<int> level_totals;  // The requirement of each level passed.
  int next_requirement = 0;       // That of the new level; 0 when it cannot be left.
  bool is_max = false;            // More experience would be wasted.
};

struct LevelUpPreview : FedLevels {
  static constexpr int kFullChance = 100;

  int total_exp = 0;      // What the materials give together.
  int exp_gained = 0;     // What the hero keeps of it: nothing past a level that cannot be left.
  int skill_chance = 0;   // In per cent, not yet capped at kFullChance.
  bool has_rare = false;  // A material has more than two stars.
  int64_t food = 0;       // The price of the materials.
  HeroStats stats;        // At the new level.
  int passive_gain = 0;   // Of the break passive skill.
};

// These take the server's records, so that the sandbox can answer by the same rules.
// What one material gives the target, with the bonus of a shared element.
int MaterialExp(const ConfHero& target, const ConfHero& card, const msg::DHero& material);
// The material's share of the chance of raising the special skill.
int SkillPoints(const ConfHero& target, const ConfHero& card);
// In per cent; more than 100 is possible.
int SkillChance(const ConfHero& target, const msg::DHero& hero, int points);
FedLevels FeedLevels(const ConfHero& row, const msg::DHero& hero, int64_t exp);
// The levels below the cap of the hero's rank.
int LevelsLeftInRank(const ConfHero& row, const msg::DHero& hero);
// Whether feeding the hero can still raise anything: level, rank or skill.
bool CanStillGrow(const ConfHero& row, const msg::DHero& hero);

inline int LevelsLeftInRank(const HeroData& hero) {
  return LevelsLeftInRank(*hero.ConfHero, *hero.Dhero);
}
inline bool CanStillGrow(const HeroData& hero) { return CanStillGrow(*hero.ConfHero, *hero.Dhero); }
LevelUpPreview PreviewLevelUp(const HeroData& target, const HeroList& materials);
// The experience that took the hero from `before` to `after`, levels included.
int64_t LevelUpExpGain(const HeroData& before, const HeroData& after);

// --- Break levels, which a hero gains past the cap of its last rank once it has broken through.

// The highest break level.
int HeroMaxBreakLevel();
// As MaterialExp, but an experience card of any kind reads the row of its star.
int BreakMaterialExp(const ConfHero& target, const ConfHero& card, const msg::DHero& material);
// The row that a hero at `break_level` needs to fill next; the last one at the highest.
Ptr<const ConfHeroBreakLevel> NextBreakRow(const ConfHero& row, const msg::DHero& hero,
                                           int break_level);
FedLevels FeedBreakLevels(const ConfHero& row, const msg::DHero& hero, int64_t exp);
bool CanStillBreakGrow(const ConfHero& row, const msg::DHero& hero);
LevelUpPreview PreviewBreakLevelUp(const HeroData& target, const HeroList& materials);
int64_t BreakLevelUpExpGain(const HeroData& before, const HeroData& after);
