// The orders of hero lists. All are stable, so one can be laid over another:
//
//   heroes = PutFirst(SortHeroes(heroes, chosen_type), IsUsable);
#pragma once

#include <initializer_list>

#include "engine/base/function_ref.h"
#include "heroes/model/hero_data.h"
#include "heroes/model/hero_list_sort_type.h"

enum class HeroSortKey {
  kTeam,       // The lowest team first, heroes without one last.
  kFreeFirst,  // The reverse.
  kStrongest,
  kWeakest,
  kElement,
  kName,
  kClass,
  kHasClass,
  kId,
};

using HeroTest = FunctionRef<bool(const HeroData&)>;

HeroList SortHeroesBy(const HeroList& heroes, std::initializer_list<HeroSortKey> keys);
// Assist sorts as Power.
HeroList SortHeroes(const HeroList& heroes, HeroListSortType type);
HeroList PutFirst(HeroList heroes, HeroTest test);

// The hero that the running tutorial levels up, and those that it feeds to it.
bool IsGuideHero(const HeroData& hero);
bool IsGuideMaterial(const HeroData& hero);
// The order during the tutorial, which does not depend on the language.
HeroList SortHeroesForGuide(const HeroList& heroes, HeroTest comes_first);
// The heroes that `usable` passes before the rest, each part in the order of `type`, or in that of
// the tutorial while `guide` holds. By class, only the rest puts the heroes with a class first: a
// usable hero without one stays among the usable.
HeroList SortUsableFirst(const HeroList& heroes, HeroTest usable, HeroListSortType type,
                         bool guide);

// The orders of the team editor.
struct EditTeamSortHeroUtil {
  static HeroList sortByPower(const HeroList& heroes);
  static HeroList sortByPowerWithoutGuide(const HeroList& heroes);
  static HeroList sortByGuide(const HeroList& heroes);
  static HeroList sortByElement(const HeroList& heroes);
  static HeroList sortByName(const HeroList& heroes);
  static HeroList sortByClass(const HeroList& heroes);
  // The heroes of `subset` come after the rest of `all`.
  static HeroList sortByClass(const HeroList& all, const HeroList& subset);

  // 0 when the hero meets the class or element rule of a ConfSpecialAttack row, else 1.
  static int TeamTalentClass(const HeroPtr& hero, int special_sn);
  static int isElementColor(const HeroPtr& hero, int special_sn);
  // For the teams that have such rules, these move the heroes that meet them to the front.
  static HeroList SortByTalentClass(HeroList heroes, int team_id, int special_sn);
  static HeroList SortByRadodivTower(HeroList heroes, int team_id, int special_sn);
};
