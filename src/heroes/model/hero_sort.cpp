/*
 * Orders lists of heroes for the hero, team and guide screens. SortHeroesBy does the sorting from
 * a list of keys, and the other functions choose keys or move a group to the front afterwards.
 * Those moves are stable partitions, so a later one outweighs earlier ones without disturbing the
 * order inside each group. The lists must hold no null heroes, and each sorted hero needs its
 * table row. Inputs are left as they were and a new list is returned.
 */
#include "heroes/model/hero_sort.h"

#include "config/config_extend.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_special_attack.h"
#include "core/guide_facts.h"
#include "script/hot_fix.h"
#include "util/collation.h"

namespace {

using enum HeroSortKey;

struct TeamRange {
  static constexpr int kLastPlainTeam = 900;

  // Teams above 900 have rules under either range. For the class trials 550 passes, 650 does not,
  // and 901 passes again.
  bool HasRules(int team_id) const {
    HOTFIX_RETURN(this, team_id);
    return team_id > kLastPlainTeam || (team_id >= first && team_id <= last);
  }

  int first;
  int last;
};
constexpr TeamRange kClassTrialTeams{501, 600};
constexpr TeamRange kTowerTeams{601, 700};

// A hero with the keys that are too dear to work out for every comparison.
struct Entry {
  HeroPtr hero;
  int team;
  std::string name;
};

// Less means that a goes before b. Both rows are read before the key is looked at, so even a sort
// by id needs them.
std::strong_ordering Compare(const Entry& a, const Entry& b, HeroSortKey key) {
  const ConfHero& a_row = *a.hero->ConfHero;
  const ConfHero& b_row = *b.hero->ConfHero;
  switch (key) {
    case kTeam: return a.team <=> b.team;
    // The reverse of kTeam: the higher TeamSort value goes first.
    case kFreeFirst: return b.team <=> a.team;
    // The sides are swapped to sort downwards, so a strength of 900 goes before 500.
    case kStrongest: return b.hero->FightNum <=> a.hero->FightNum;
    case kWeakest: return a.hero->FightNum <=> b.hero->FightNum;
    case kElement: return a_row.relation <=> b_row.relation;
    case kName: return a.name <=> b.name;
    case kClass: return a_row.heroClass <=> b_row.heroClass;
    // False orders before true, so heroes with a class precede those whose class is 0.
    case kHasClass: return (a_row.heroClass == 0) <=> (b_row.heroClass == 0);
    case kId: return a.hero->ID <=> b.hero->ID;
  }
  return std::strong_ordering::equal;
}

bool Holds(const std::vector<int>& values, int value) {
  return std::ranges::find(values, value) != values.end();
}

// The test answers 0 for a hero that fits, so zeros move to the front and both groups keep their
// order.
HeroList PutFittingFirst(HeroList heroes, int (*misfit)(const HeroPtr&, int), int special_sn) {
  std::ranges::stable_partition(heroes,
                                [&](const HeroPtr& hero) { return misfit(hero, special_sn) == 0; });
  return heroes;
}

}  // namespace

HeroList SortHeroesBy(const HeroList& heroes, std::initializer_list<HeroSortKey> keys) {
  std::vector<Entry> entries;
  entries.reserve(heroes.size());
  for (const HeroPtr& hero : heroes) {
    entries.push_back({hero, HeroData::TeamSort(*hero), CollationKey(hero->Name)});
  }
  // The first key that differs decides. With {kTeam, kStrongest}, a hero with team value 1
  // precedes one with 2 whatever their strength, and between two with value 1 the strength counts.
  // Heroes equal in every key stay in the order they came in.
  std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
    for (const HeroSortKey key : keys) {
      if (const auto order = Compare(a, b, key); order != 0) return order < 0;
    }
    // Equal entries must compare as not less, or the sort would lack the strict order it relies
    // on.
    return false;
  });
  HeroList sorted;
  sorted.reserve(entries.size());
  for (Entry& entry : entries) sorted.push_back(std::move(entry.hero));
  return sorted;
}

HeroList SortHeroes(const HeroList& heroes, HeroListSortType type) {
  switch (type) {
    case HeroListSortType::Element:
      return SortHeroesBy(heroes, {kTeam, kElement, kStrongest, kName});
    case HeroListSortType::Name: return SortHeroesBy(heroes, {kTeam, kName, kStrongest});
    case HeroListSortType::Class:
      // kHasClass leads because kClass sorts upwards and would put class 0 ahead of every positive
      // class.
      return SortHeroesBy(heroes, {kHasClass, kTeam, kClass, kStrongest});
    default: return SortHeroesBy(heroes, {kTeam, kStrongest, kElement, kName});
  }
}

HeroList PutFirst(HeroList heroes, HeroTest test) {
  std::ranges::stable_partition(heroes, [&](const HeroPtr& hero) { return test(*hero); });
  return heroes;
}

bool IsGuideHero(const HeroData& hero) {
  // False for every hero while no guide runs, so putting guide heroes first then changes nothing.
  return IsGuideRunning() &&
         hero.ConfHero->sn == ConfigExtend::GetInteger("GUIDE_STEP_HERO_LEVEL_UP_ID");
}

bool IsGuideMaterial(const HeroData& hero) {
  return Holds(ConfigExtend::GetIntegerArr("GUIDE_STEP_HERO_MATERIAL_ID"), hero.ConfHero->sn);
}

HeroList SortHeroesForGuide(const HeroList& heroes, HeroTest comes_first) {
  // The id as last key settles ties between different heroes. The partition comes after the sort,
  // so a hero that passes the test goes ahead even of those with a lower team value.
  return PutFirst(SortHeroesBy(heroes, {kTeam, kStrongest, kElement, kId}), comes_first);
}

HeroList SortUsableFirst(const HeroList& heroes, HeroTest usable, HeroListSortType type,
                         bool guide) {
  HeroList first;
  HeroList rest;
  // Split before sorting, so no key can carry an unusable hero past a usable one.
  for (const HeroPtr& hero : heroes) (usable(*hero) ? first : rest).push_back(hero);
  const auto order = [&](const HeroList& part, bool is_first) {
    // The guide's order replaces the player's chosen type in both parts.
    if (guide) return SortHeroesForGuide(part, &IsGuideMaterial);
    // The usable part leaves kHasClass out, so class 0 sorts first within a team value there,
    // while the rest goes through SortHeroes and has it last.
    if (is_first && type == HeroListSortType::Class) {
      return SortHeroesBy(part, {kTeam, kClass, kStrongest});
    }
    return SortHeroes(part, type);
  };
  HeroList sorted = order(first, true);
  for (HeroPtr& hero : order(rest, false)) sorted.push_back(std::move(hero));
  return sorted;
}

HeroList EditTeamSortHeroUtil::sortByPower(const HeroList& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  // The guide's hero is moved up after sorting, so it leads whatever its strength or team.
  return PutFirst(SortHeroes(heroes, HeroListSortType::Power), &IsGuideHero);
}

HeroList EditTeamSortHeroUtil::sortByPowerWithoutGuide(const HeroList& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  // Same keys as the power order, but with the team key reversed and no hero moved up for the
  // guide.
  return SortHeroesBy(heroes, {kFreeFirst, kStrongest, kElement, kName});
}

HeroList EditTeamSortHeroUtil::sortByGuide(const HeroList& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  return SortHeroesForGuide(heroes, &IsGuideMaterial);
}

HeroList EditTeamSortHeroUtil::sortByElement(const HeroList& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  return SortHeroes(heroes, HeroListSortType::Element);
}

HeroList EditTeamSortHeroUtil::sortByName(const HeroList& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  return SortHeroes(heroes, HeroListSortType::Name);
}

HeroList EditTeamSortHeroUtil::sortByClass(const HeroList& heroes) {
  HOTFIX_RETURN(nullptr, heroes);
  return SortHeroes(heroes, HeroListSortType::Class);
}

HeroList EditTeamSortHeroUtil::sortByClass(const HeroList& all, const HeroList& subset) {
  HOTFIX_RETURN(nullptr, all, subset);
  // Membership goes by the pointer and not by the id, so another copy of the same hero is not
  // taken out of the rest.
  const std::set<HeroPtr> later(subset.begin(), subset.end());
  HeroList rest = all;
  std::erase_if(rest, [&](const HeroPtr& hero) { return later.contains(hero); });

  HeroList sorted = SortHeroesBy(rest, {kTeam, kClass, kStrongest});
  // The subset is sorted by itself and added at the end, so its strongest hero still follows the
  // weakest of the rest. Heroes in the subset that were not in the full list are added as well.
  std::ranges::move(SortHeroesBy(subset, {kTeam, kClass, kStrongest}), std::back_inserter(sorted));
  return sorted;
}

int EditTeamSortHeroUtil::TeamTalentClass(const HeroPtr& hero, int special_sn) {
  HOTFIX_RETURN(nullptr, hero, special_sn);
  const auto rules = ConfSpecialAttack::Get(special_sn);
  // 0 means fitting and 1 not. A missing hero, missing rules or an empty class list counts as
  // fitting, so without a restriction no hero is moved.
  if (!hero || !rules || rules->par1.empty()) return 0;
  // The && is taken before the ?:, so a hero without a class row is a misfit whenever classes are
  // listed.
  return hero->ConfClass && Holds(rules->par1, hero->ConfHero->heroClass) ? 0 : 1;
}

int EditTeamSortHeroUtil::isElementColor(const HeroPtr& hero, int special_sn) {
  HOTFIX_RETURN(nullptr, hero, special_sn);
  const auto rules = ConfSpecialAttack::Get(special_sn);
  // As with the classes, nothing to check against gives 0 and leaves the order alone.
  if (!hero || !hero->ConfHero || !rules || rules->par2.empty()) return 0;
  return Holds(rules->par2, hero->ConfHero->relation) ? 0 : 1;
}

HeroList EditTeamSortHeroUtil::SortByTalentClass(HeroList heroes, int team_id, int special_sn) {
  HOTFIX_RETURN(nullptr, heroes, team_id, special_sn);
  // Teams outside the range get their list back in the order given.
  if (!kClassTrialTeams.HasRules(team_id)) return heroes;
  return PutFittingFirst(std::move(heroes), TeamTalentClass, special_sn);
}

HeroList EditTeamSortHeroUtil::SortByRadodivTower(HeroList heroes, int team_id, int special_sn) {
  HOTFIX_RETURN(nullptr, heroes, team_id, special_sn);
  if (!kTowerTeams.HasRules(team_id)) return heroes;
  // The class pass runs first and the element pass over its result, so the element weighs more:
  // heroes that fit both, then element only, then class only, then neither.
  return PutFittingFirst(PutFittingFirst(std::move(heroes), TeamTalentClass, special_sn),
                         isElementColor, special_sn);
}
