/*
 * Sums what a list of materials gives a hero, walks that experience through the requirement rows
 * of its level or break level, and fills a preview with the gain, the price and the stats. Preview
 * is the common frame: PreviewLevelUp and PreviewBreakLevelUp hand it a function that rates one
 * material and a step that fills the FedLevels part. LevelUpExpGain and BreakLevelUpExpGain go the
 * other way and rebuild the experience from two snapshots of a hero. No state is held between
 * calls.
 */
#include "heroes/model/level_up_preview.h"

#include <algorithm>

#include "battle/model/battle_utils.h"
#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_up_level.h"
#include "engine/base/numeric.h"
#include "protocol/heroes.pb.h"

namespace {

constexpr int kNoElement = 6;
constexpr int kRareStars = 2;
constexpr int kCopyPoints = 25;
constexpr int kSameElementFactor = 2;
constexpr int kLastLevelFactor = 5;

// A missing row reads as 0, which FeedLevels takes for a level that cannot be left.
int Requirement(const Ptr<const ConfHeroUpLevel>& row) { return row ? row->upgradeExp : 0; }

int WithBonus(const ConfHero& target, const ConfHero& card, int supply, int bonus) {
  return card.relation == target.relation ? WithElementBonus(supply, bonus) : supply;
}

// At the last rank and its cap, only the skill is left to raise, and it rises faster.
bool IsAtLastLevel(const ConfHero& row, const msg::DHero& hero) {
  // A rank without a cap compares unequal to any level, so such a hero does not count as being at
  // the last one.
  return hero.getRank() == row.maxTitle && HeroLevelCap(row, row.maxTitle) == hero.getLevel();
}

}  // namespace

int MaterialExp(const ConfHero& target, const ConfHero& card, const msg::DHero& material) {
  if (card.exp == 1) {
    const auto row = ExpCardSupplyRow(card);
    if (!row) return 0;
    return card.relation == kNoElement ? row->supplyExp
                                       : WithBonus(target, card, row->supplyExp, row->colorAdd);
  }
  // Both are needed: a hero that has broken through but gained no break level yet still reads the
  // ordinary row of its level.
  if (material.getBreakCount() > 0 && material.getBreakHeroLevel() > 0) {
    const auto row = HeroBreakLevelRow(card.star, material.getRank(), material.getLevel(),
                                       material.getBreakHeroLevel());
    return row ? WithBonus(target, card, row->breaksupplyExp, row->breakcolorAdd) : 0;
  }
  const auto row = HeroLevelRow(card.star, material.getRank(), material.getLevel());
  return row ? WithBonus(target, card, row->supplyExp, row->colorAdd) : 0;
}

int SkillPoints(const ConfHero& target, const ConfHero& card) {
  // Tested first, so a copy gives a flat 25, whatever its stars. Otherwise a five-star card gives
  // 10 with a shared element and 5 without.
  if (card.sn == target.sn) return kCopyPoints;
  return card.relation == target.relation ? kSameElementFactor * card.star : card.star;
}

int SkillChance(const ConfHero& target, const msg::DHero& hero, int points) {
  return IsAtLastLevel(target, hero) ? points * kLastLevelFactor : points;
}

int LevelsLeftInRank(const ConfHero& row, const msg::DHero& hero) {
  const auto cap = HeroLevelCap(row, hero.getRank());
  return cap ? std::max(0, *cap - hero.getLevel()) : 0;
}

bool CanStillGrow(const ConfHero& row, const msg::DHero& hero) {
  return LevelsLeftInRank(row, hero) > 0 || hero.getRank() != row.maxTitle ||
         hero.getSkillLevel() < row.skillMaxLv;
}

// Suppose levels 10, 11 and 12 ask 100, 150 and 200, later ones ask more, and the cap lies higher.
// A hero at level 10 holding 30 is fed 250: 280 pays 100 and then 150, so it gains two levels,
// keeps 30 and next needs 200.
FedLevels FeedLevels(const ConfHero& row, const msg::DHero& hero, int64_t exp) {
  const int rank = hero.getRank();
  FedLevels fed;
  // A level that cannot be left is never left, however much is fed.
  const int first = Requirement(HeroLevelRow(row.star, rank, hero.getLevel()));
  int64_t held = int64_t{hero.getExp()} + exp;
  if (first > 0 && held >= first) {
    held -= first;
    fed.level_totals.push_back(first);
    fed.levels_gained = 1;
    for (int j = 1; j <= LevelsLeftInRank(row, hero); ++j) {
      const int next = Requirement(HeroLevelRow(row.star, rank, hero.getLevel() + j));
      if (held < next) continue;  // Passed over; a later level may still be reached.
      // A zero requirement marks the end. Since `held` is not below it, the walk would otherwise
      // go on and count levels that cannot be reached.
      if (next == 0) break;
      fed.level_totals.push_back(next);
      held -= next;
      ++fed.levels_gained;
    }
  }
  fed.exp_left = SaturateCast<int>(held);
  fed.next_requirement =
      Requirement(HeroLevelRow(row.star, rank, hero.getLevel() + fed.levels_gained));
  fed.is_max = fed.next_requirement == 0;
  return fed;
}

// With the rows of the FeedLevels example, level 10 with 30 to level 12 with 30 gives 70 to finish
// the first level, 150 for level 11 and the 30 now held: 250 again.
int64_t LevelUpExpGain(const HeroData& before, const HeroData& after) {
  const int levels = after.HeroLevel - before.HeroLevel;
  const int64_t exp_after = after.Dhero->getExp();
  if (levels <= 0) return exp_after - before.Dhero->getExp();
  int64_t gain = int64_t{Requirement(before.ConfHeroUpLevel)} - before.Dhero->getExp();
  for (int i = 1; i < levels; ++i) {
    gain += Requirement(
        HeroLevelRow(after.ConfHero->star, after.Dhero->getRank(), before.HeroLevel + i));
  }
  return gain + exp_after;
}

namespace {

int BreakRequirement(const Ptr<const ConfHeroBreakLevel>& row) {
  return row ? row->breakupgradeExp : 0;
}

Ptr<const ConfHeroBreakLevel> BreakRow(const ConfHero& row, const msg::DHero& hero, int level) {
  return HeroBreakLevelRow(row.star, hero.getRank(), hero.getLevel(), level);
}

template <class Fill>
LevelUpPreview Preview(const HeroData& target, const HeroList& materials, int card_food,
                       int (*exp_of)(const ConfHero&, const ConfHero&, const msg::DHero&),
                       Fill fill) {
  const ConfHero& row = *target.ConfHero;
  const msg::DHero& dhero = *target.Dhero;
  LevelUpPreview preview;
  int points = 0;
  int64_t exp = 0;
  for (const HeroPtr& material : materials) {
    const ConfHero& card = *material->ConfHero;
    preview.has_rare = preview.has_rare || card.star > kRareStars;
    exp += exp_of(row, card, *material->Dhero);
    points += SkillPoints(row, card);
  }
  preview.total_exp = SaturateCast<int>(exp);
  preview.skill_chance = SkillChance(row, dhero, points);
  preview.food = int64_t{card_food} * std::ssize(materials);
  // `fill` gets the sum before it is narrowed, and must set is_max and level_totals, which the
  // lines below read.
  fill(preview, exp);
  // The server drops what is held at a level that cannot be left, so the gain ends there.
  int64_t kept = exp;
  if (preview.is_max) {
    // A hero holding 30 that passes levels of 100 and 150 and then stops keeps 220, however much
    // more is fed. One already stopped has no totals, so the value is zero or below and the clamp
    // makes it 0.
    kept = -int64_t{dhero.getExp()};
    for (const int total : preview.level_totals) kept += total;
  }
  preview.exp_gained = SaturateCast<int>(std::clamp<int64_t>(kept, 0, exp));
  return preview;
}

// Takes both levels as arguments, so that ones not yet reached can be shown, while rank, grade,
// break count and talents stay the hero's own.
HeroStats StatsAt(const HeroData& hero, int level, int break_level) {
  const msg::DHero& dhero = *hero.Dhero;
  const auto stat = [&](auto formula) {
    return formula(*hero.ConfHero, dhero.getRank(), level, dhero.getBreakCount(), break_level);
  };
  return hero.InitTalentPro(
      dhero.getGrade(), hero.Talents(),
      {stat(BattleUtils::getBaseAtk), stat(BattleUtils::getBaseDef), stat(BattleUtils::getBaseHp)});
}

}  // namespace

int HeroMaxBreakLevel() { return ConfigExtend::GetInteger("HERO_BREK_LEVEL_MAX"); }

int BreakMaterialExp(const ConfHero& target, const ConfHero& card, const msg::DHero& material) {
  if (card.exp != 1) return MaterialExp(target, card, material);
  const auto row = ExpCardStarRow(card);
  // Unlike MaterialExp, this makes no exception for cards of no element: only a shared relation
  // adds the bonus.
  return row ? WithBonus(target, card, row->supplyExp, row->colorAdd) : 0;
}

Ptr<const ConfHeroBreakLevel> NextBreakRow(const ConfHero& row, const msg::DHero& hero,
                                           int break_level) {
  const int top = HeroMaxBreakLevel();
  // The row of a break level holds the price of reaching it, whereas a level row holds that of
  // leaving it. With a top of 10, a hero at 4 reads row 5 and one at 10 reads row 10.
  return BreakRow(row, hero, break_level < top ? break_level + 1 : top);
}

FedLevels FeedBreakLevels(const ConfHero& row, const msg::DHero& hero, int64_t exp) {
  const int top = HeroMaxBreakLevel();
  const int now = hero.getBreakHeroLevel();
  FedLevels fed;
  int64_t held = int64_t{hero.getExp()} + exp;
  const int first = BreakRequirement(NextBreakRow(row, hero, now));
  // At the highest break level nothing more is reached, however much is fed.
  if (now < top && held >= first) {
    held -= first;
    fed.level_totals.push_back(first);
    fed.levels_gained = 1;
    for (int i = 2; now + i <= top; ++i) {
      const int next = BreakRequirement(BreakRow(row, hero, now + i));
      if (held < next) continue;  // Passed over; a later level may still be reached.
      fed.level_totals.push_back(next);
      held -= next;
      ++fed.levels_gained;
    }
  }
  const int reached = now + fed.levels_gained;
  fed.exp_left = SaturateCast<int>(held);
  fed.next_requirement = BreakRequirement(NextBreakRow(row, hero, reached));
  // Unlike in FeedLevels, the level decides and not a zero requirement, because at the top
  // NextBreakRow still gives the last row, which may ask for something.
  fed.is_max = reached >= top;
  return fed;
}

bool CanStillBreakGrow(const ConfHero& row, const msg::DHero& hero) {
  return hero.getBreakHeroLevel() < HeroMaxBreakLevel() || CanStillGrow(row, hero);
}

LevelUpPreview PreviewLevelUp(const HeroData& target, const HeroList& materials) {
  const int card_food = target.ConfHeroUpLevel ? target.ConfHeroUpLevel->cardFood : 0;
  return Preview(
      target, materials, card_food, &MaterialExp, [&](LevelUpPreview& preview, int64_t exp) {
        // Only the base part is replaced, so the totals already in the preview remain. The stats
        // come after it because they need levels_gained.
        static_cast<FedLevels&>(preview) = FeedLevels(*target.ConfHero, *target.Dhero, exp);
        preview.stats = StatsAt(target, target.HeroLevel + preview.levels_gained,
                                target.Dhero->getBreakHeroLevel());
      });
}

LevelUpPreview PreviewBreakLevelUp(const HeroData& target, const HeroList& materials) {
  const msg::DHero& dhero = *target.Dhero;
  const auto next = NextBreakRow(*target.ConfHero, dhero, dhero.getBreakHeroLevel());
  return Preview(
      target, materials, next ? next->breakcardFood : 0, &BreakMaterialExp,
      [&](LevelUpPreview& preview, int64_t exp) {
        static_cast<FedLevels&>(preview) = FeedBreakLevels(*target.ConfHero, dhero, exp);
        const int gained = preview.levels_gained;
        preview.stats = StatsAt(target, target.HeroLevel, dhero.getBreakHeroLevel() + gained);
        const int passive = dhero.getPassiveSkillLv();
        const int top = target.ConfHero->passiveSkillMaxLv;
        // With a maximum of 10 and a skill at 8, one break level gives 1 and three give 2. A skill
        // at or past the maximum gives 0.
        preview.passive_gain = passive + gained < top ? gained : std::max(0, top - passive);
      });
}

int64_t BreakLevelUpExpGain(const HeroData& before, const HeroData& after) {
  const int start = before.Dhero->getBreakHeroLevel();
  const int64_t levels = int64_t{after.Dhero->getBreakHeroLevel()} - start;
  const int64_t exp_after = after.Dhero->getExp();
  if (levels <= 0) return exp_after - before.Dhero->getExp();
  const int top = HeroMaxBreakLevel();
  int64_t gain = int64_t{BreakRequirement(NextBreakRow(*before.ConfHero, *before.Dhero, start))} -
                 before.Dhero->getExp();
  // Each level passed after the first, and from the top on each asks what the top one does.
  for (int64_t i = 0; i < levels - 1; ++i) {
    // The first row paid for start + 1, so the loop begins at start + 2.
    const int64_t level = start + i + 2;
    if (level >= top) {
      const int64_t at_top = BreakRequirement(BreakRow(*after.ConfHero, *after.Dhero, top));
      // The levels still to count all cost the same from here on, so one product replaces the rest
      // of the loop.
      gain = SaturateAdd(gain, (levels - 1 - i) * at_top);
      break;
    }
    gain += BreakRequirement(BreakRow(*after.ConfHero, *after.Dhero, static_cast<int>(level)));
  }
  return SaturateAdd(gain, exp_after);
}
