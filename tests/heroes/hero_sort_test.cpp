/*
 * Checks the orders of hero lists on five heroes built by hand, so that each expected list of ids
 * can be worked out from the fixture's rows and powers. The fixture writes the tables first and
 * then builds the heroes from them. Each test sorts that same list, and the result is reduced to
 * ids for comparison.
 */
#include "heroes/model/hero_sort.h"

#include <gmock/gmock.h>

#include "config/tables/conf_class.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_special_attack.h"
#include "tests/support/sample_tables.h"

namespace {

using Ids = std::vector<int>;
using Util = EditTeamSortHeroUtil;

Ids IdsOf(const HeroList& heroes) {
  Ids ids;
  for (const HeroPtr& hero : heroes) ids.push_back(hero->ID);
  return ids;
}

class HeroOrder : public testing::Test {
 protected:
  // The rows must stand before the first Add, which looks them up and reads through the hero row
  // at once. Hero 4 has heroClass 0, for which there is no class row.
  HeroOrder() {
    SetRows<ConfClass>("sn\n1\n2");
    SetRows<ConfHero>("sn,relation,heroClass\n1,2,2\n2,2,1\n3,1,2\n4,3,0\n5,1,1");
    Add(1, "Zed", 500);
    Add(2, "Éowa", 500);
    Add(3, "bram", 400);
    Add(4, "Moss", 100);
    Add(5, "Ash", 200);
  }

  // The id doubles as the sn of the hero's row, so every id added needs a row in ConfHero.
  void Add(int id, std::string name, int power) {
    const auto hero = heroes.emplace_back(std::make_shared<HeroData>());
    hero->ID = id;
    hero->Name = std::move(name);
    hero->FightNum = power;
    hero->ConfHero = ConfHero::Get(id);
    hero->ConfClass = ConfClass::Get(hero->ConfHero->heroClass);
  }

  HeroList heroes;
};

TEST_F(HeroOrder, EachOrderBreaksTiesByItsLaterKeys) {
  using enum HeroListSortType;
  EXPECT_EQ(IdsOf(SortHeroes(heroes, Power)), (Ids{2, 1, 3, 5, 4}));
  EXPECT_EQ(IdsOf(SortHeroes(heroes, Assist)), (Ids{2, 1, 3, 5, 4}));
  EXPECT_EQ(IdsOf(SortHeroes(heroes, Element)), (Ids{3, 5, 2, 1, 4}));
  // Case and accents do not count: bram sorts between Ash and Éowa, and Éowa before Moss.
  EXPECT_EQ(IdsOf(SortHeroes(heroes, Name)), (Ids{5, 3, 2, 4, 1}));
  EXPECT_EQ(IdsOf(SortHeroes(heroes, Class)), (Ids{2, 5, 1, 3, 4}));
  EXPECT_EQ(IdsOf(SortHeroesForGuide(heroes, [](const HeroData& hero) { return hero.ID == 5; })),
            (Ids{5, 1, 2, 3, 4}));
  // heroes[1] is hero 2; passed in the second list, it goes last although its class is 1.
  EXPECT_EQ(IdsOf(Util::sortByClass(heroes, {heroes[1]})), (Ids{4, 5, 1, 3, 2}));
}

TEST_F(HeroOrder, UsableHeroesComeFirstAndKeepAClasslessOneAmongThem) {
  using enum HeroListSortType;
  const auto usable_of = [](Ids ids) {
    return [ids](const HeroData& hero) { return std::ranges::find(ids, hero.ID) != ids.end(); };
  };
  EXPECT_EQ(IdsOf(SortUsableFirst(heroes, usable_of({1, 4, 5}), Power, false)),
            (Ids{1, 5, 4, 2, 3}));
  // Hero 4 has no class: first among the usable, last among the rest.
  EXPECT_EQ(IdsOf(SortUsableFirst(heroes, usable_of({1, 4, 5}), Class, false)),
            (Ids{4, 5, 1, 2, 3}));
  EXPECT_EQ(IdsOf(SortUsableFirst(heroes, usable_of({1, 5}), Class, false)), (Ids{5, 1, 2, 3, 4}));
}

TEST_F(HeroOrder, SpecialTeamsPutTheHeroesThatFitFirst) {
  SetRows<ConfSpecialAttack>("sn,par1,par2\n1,1,1|3");
  const Ids unchanged{1, 2, 3, 4, 5};
  for (const int team : {501, 600, 901}) {
    EXPECT_EQ(IdsOf(Util::SortByTalentClass(heroes, team, 1)), (Ids{2, 5, 1, 3, 4}));
  }
  // These teams lie just outside the ranges tried above. The list was already sorted several
  // times, so this also shows that sorting leaves its argument in place.
  for (const int team : {500, 601, 900}) {
    EXPECT_EQ(IdsOf(Util::SortByTalentClass(heroes, team, 1)), unchanged);
  }
  // Row 1 lists relations 1 and 3: heroes 5, 3 and 4 have them, while 2 and 1 have relation 2.
  EXPECT_EQ(IdsOf(Util::SortByRadodivTower(heroes, 601, 1)), (Ids{5, 3, 4, 2, 1}));
  EXPECT_EQ(IdsOf(Util::SortByRadodivTower(heroes, 600, 1)), unchanged);
  EXPECT_EQ(IdsOf(Util::SortByRadodivTower(heroes, 601, 404)), unchanged);
}

}  // namespace
