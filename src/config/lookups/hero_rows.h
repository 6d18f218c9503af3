// How a hero's values address the growth, talent and dispatch tables. A lookup without a row
// gives an empty pointer.
#pragma once

#include <optional>

#include "engine/base/ptr.h"

struct ConfBreakThroughTask;
struct ConfDisenchantLoot;
struct ConfDispatchTask;
struct ConfHero;
struct ConfHeroBag;
struct ConfHeroBreak;
struct ConfHeroBreakLevel;
struct ConfHeroEvolve;
struct ConfHeroUpLevel;
struct ConfHeroUpgrade;
struct ConfTalentClassRelation;
struct ConfTaskRefresh;

// The highest level at `rank`; nothing for a rank that the hero does not have.
std::optional<int> HeroLevelCap(const ConfHero& hero, int rank);
Ptr<const ConfHeroUpLevel> HeroLevelRow(int star, int rank, int level);
// What an experience card supplies. A card without an element has a row of its own, which only
// the plain level-up uses.
Ptr<const ConfHeroUpLevel> ExpCardStarRow(const ConfHero& card);
Ptr<const ConfHeroUpLevel> ExpCardSupplyRow(const ConfHero& card);
// The experience of a hero or artifact consumed by one of its own element.
int WithElementBonus(int supply, int bonus_percent);

// The ascension from `rank` to the next.
std::optional<int> HeroUpgradeKey(const ConfHero& hero, int rank);
Ptr<const ConfHeroUpgrade> HeroUpgradeRow(const ConfHero& hero, int rank);

// The first row in file order whose columns match.
Ptr<const ConfHeroEvolve> FindHeroEvolveRow(int star, int relation, int evolve_level);
// By computed key instead; empty below evolve level 1.
Ptr<const ConfHeroEvolve> HeroEvolveRowByKey(int star, int relation, int evolve_level);
int MaxHeroEvolveLevel(int star, int relation);

// The next break-through of a hero at `break_level`.
Ptr<const ConfHeroBreak> NextHeroBreakRow(const ConfHero& hero, int rank, int break_level);
// Pass break_level + 1 for the next step.
Ptr<const ConfHeroBreakLevel> HeroBreakLevelRow(int star, int rank, int level, int break_level);
// The task that gates the next break-through.
Ptr<const ConfBreakThroughTask> NextBreakThroughTask(const ConfHero& hero, int break_count);

// The row that prices the next roster expansion; the last one once all are bought.
Ptr<const ConfHeroBag> NextHeroBagRow(int purchases);

// A class and star that do not join into a number address row 0.
Ptr<const ConfTalentClassRelation> TalentClassRow(int hero_class, int star);
// The one cell that a balance copy has learned; 0 when the id would not fit.
int BalanceTalentId(int talent_grid_id);
Ptr<const ConfDisenchantLoot> DisenchantRow(int college_level, int star);

// The index into the task's `exp` and `showrank` for a team of this power.
int DispatchBracket(const ConfDispatchTask& task, int power);
Ptr<const ConfTaskRefresh> DispatchLevelRow(int dispatch_level);
int TopDispatchLevel();
