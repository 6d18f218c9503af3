// What a new account owns, and the pushes that tell a client of it.

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_talent_class_relation.h"
#include "config/tables/conf_talent_grid.h"
#include "protocol/items.pb.h"
#include "sandbox/server/units.h"
#include "troops/model/troop_data.h"

namespace sandbox {
namespace {

struct StartingHero {
  int sn;
  int rank = 1;
  int level = 1;
  int skill_level = 1;
  int grade = 0;
  int talent_rows = 0;
};

// The first five, one of each element, make a team. The rest stand at the steps of growth: ready to
// ascend, to evolve, to break through, to give its growth to another, or to be fed to another.
constexpr StartingHero kHeroes[] = {
    {5101, 3, 24, 5, 1, 4},
    {4201, 3, 18, 4, 0, 2},
    {5301, 4, 60, 8},
    {4401, 2, 30, 3},
    {4501, 2, 12, 2},
    {5401},
    {5311},
    {5311, 4, 60, 8, 1},
    {4201},
    {3101, 1, 20, 2},
    {3201, 1, 8},
    {3301},
    {2101, 2, 5},
    {2301},
    {1401},
    {3190},
    {3690},
};

struct StartingUnit {
  int sn;
  int level = 1;
};

// The first five stand in the first team; the four-star 4401 is free to be converted.
constexpr StartingUnit kTroops[] = {{5101, 12}, {4201, 8}, {4301, 10}, {3401, 6}, {3501, 4}, {5101},
                                    {3101},     {2201},    {2690},     {4690},    {4401, 10}};
constexpr StartingUnit kArtifacts[] = {{5101, 10}, {4201, 6}, {4301, 3}, {3401},
                                       {3501},     {4201},    {1690},    {2690}};

// By star grade: the rarer, the fewer.
constexpr int kItemsOfStar[] = {60, 40, 20, 8, 3};

// Goes down the tree, taking the left node wherever it forks.
void LearnTalents(msg::DHero& hero, int rows) {
  constexpr int kRight = 2;
  const ConfHero& kind = *ConfHero::Get(hero.getConfId());
  const auto tree = TalentClassRow(kind.heroClass, kind.star);
  if (!tree) return;
  for (const ConfTalentGrid& node : ConfTalentGrid::array()) {
    if (node.talentGridId == tree->talentGridId && node.row <= rows && node.column != kRight) {
      hero.addTalents(node.sn);
    }
  }
}

void GiveHeroes(Player& player) {
  for (const StartingHero& each : kHeroes) {
    msg::DHero hero = NewHero(each.sn);
    hero.setRank(each.rank);
    hero.setLevel(each.level);
    hero.setSkillLevel(each.skill_level);
    hero.setGrade(each.grade);
    hero.setIsNew(false);
    LearnTalents(hero, each.talent_rows);
    Heroes::Add(player, hero);
  }
}

template <class Kept>
void GiveUnits(Player& player, std::span<const StartingUnit> units, auto make) {
  for (const StartingUnit& each : units) {
    auto unit = make(each.sn);
    unit.setLevel(each.level);
    unit.setIsNew(false);
    Kept::Add(player, unit);
  }
}

// Some of every kind, so that every window has something to work with.
void GiveItems(Player& player) {
  for (const ConfItem& item : ConfItem::array()) {
    const int star = std::clamp<int>(item.star, 1, std::size(kItemsOfStar));
    player.Grant({Goods::Item(item.sn, kItemsOfStar[star - 1])});
  }
  for (msg::DItemInfo& item : player.State<msg::SCItemInit>().mutableItems()) {
    item.setIsNew(false);
    item.setNewAmount(0);
  }
}

void GiveStock(Player& player) {
  GiveItems(player);
  GiveHeroes(player);
  // The heroes have used up the low ids, which would be taken for basic troops.
  static_assert(std::size(kHeroes) >= TroopData::kFirstOwnedId);
  GiveUnits<Troops>(player, kTroops, NewTroop);
  GiveUnits<Artifacts>(player, kArtifacts, NewArtifact);
}

// Items go first: they set the bag's badge, to which troops and artifacts add.
void SendBelongings(Player& player) {
  player.Send(player.State<msg::SCItemInit>());
  player.Send(player.State<msg::SCHeroInit>());
  player.Send(player.State<msg::SCTroopInit>());
  player.Send(player.State<msg::SCEquipmentInit>());
}

}  // namespace

void AddBelongingsRules(Rules& rules) {
  rules.OnNewAccount(GiveStock, Stage::kCollections);
  rules.OnLogin(SendBelongings, Stage::kCollections);
}

}  // namespace sandbox
