// Resolving heroes: free heroes of four stars or more, at their first rank, go for the items of
// their classes, at a price in food and iron set by the level of the college.

#include "sandbox/server/rules/hero_resolve.h"

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_disenchant_loot.h"
#include "config/tables/conf_hero.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_resolve.h"
#include "home/model/building_types.h"
#include "protocol/buildings.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kLeastStars = 4;

// Takes the first college found in the city and reads the level from its table row. A city without
// one counts as level 1, so the price lookup still has a level to work with.
int CollegeLevel(Player& player) {
  for (const msg::DCommonBuilding& building : City(player).getBuilding()) {
    if (building.getTypeId() == static_cast<int>(eBuildingType::College)) {
      return RowOf(building).level;
    }
  }
  return 1;
}

}  // namespace

// Checks and sums the whole list before paying, so a bad hero anywhere in it stops the call with
// nothing charged, granted or consumed.
void ResolveHeroes(Player& player, const std::vector<int>& ids, Shortfall shortfall) {
  Require(!ids.empty(), "no hero to resolve");
  const int college = CollegeLevel(player);
  int64_t food = 0;
  int64_t iron = 0;
  GoodsList yield;
  for (const int id : ids) {
    // A repeated id would be counted twice in the yield while there is one hero to consume.
    Require(std::ranges::count(ids, id) == 1, "a hero is named twice");
    const msg::DHero& hero = Heroes::Get(player, id);
    const auto kind = ConfHero::Get(hero.getConfId());
    // Class 0 is turned away here because the class row decides which item the hero yields.
    Require(kind && kind->heroClass != 0 && kind->star >= kLeastStars && hero.getRank() < 2,
            "the hero cannot be resolved");
    Require(!hero.getLocked() && !IsHeroInAnyTeam(player, id), "the hero is not free");
    const auto loot = DisenchantRow(college, kind->star);
    const auto row = ConfClass::Get(kind->heroClass);
    Require(loot && row, "no resolve row for the hero");
    // Prices add up over the list: two heroes at 100 food each are paid for as a single 200.
    food += loot->requireFoodCount;
    iron += loot->requireIronCount;
    yield.push_back(Goods::Item(row->classItemId, loot->disenchantCount));
  }
  Pay(player, kFood, food, shortfall);
  Pay(player, kIron, iron, shortfall);
  msg::SCResolveHero reply;
  reply.setResult(true);
  // The reply shows what Grant returns, so it can be completed only after the goods are given.
  reply.setDropInfo(player.Grant(yield));
  Heroes::Consume(player, ids);
  player.Send(reply);
}

void AddHeroResolveRules(Rules& rules) {
  rules.On<msg::CSResolveHero>([](Player& player, const msg::CSResolveHero& request) {
    msg::SCResolveHero refused;
    refused.setResult(false);
    player.IfRefused(refused);
    // The ids are copied into a vector, and a player short of food or iron is refused here instead
    // of being offered an exchange.
    ResolveHeroes(player, {request.getHeroId().begin(), request.getHeroId().end()},
                  Shortfall::kRefuse);
  });
}

}  // namespace sandbox
