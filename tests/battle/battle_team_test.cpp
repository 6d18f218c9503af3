/*
 * Checks how BattleTeamModel turns a saved team or a battle's start reply into heroes, troops and
 * items, and how EquipmentSData works out an artifact's bonuses. The model is a singleton that
 * keeps the lists it has built until Clear, so the tests clear it before building from another
 * source or when they finish.
 */
#include "battle/model/battle_team_model.h"
#include "battle/model/edit_team_new_model.h"
#include "config/tables/conf_artifact_skill.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "protocol/battle.pb.h"
#include "protocol/items.pb.h"
#include "protocol/teams.pb.h"
#include "tests/support/played_game.h"

namespace {

using namespace BattleServerTeamData;
using BattleTeams = PlayedGame;

constexpr int kArtifact = 4101;  // Skills: 11 (attack 60), 2 (element 2, 80), 12 (skill 70).

TEST_F(BattleTeams, APlayersTeamKeepsItsGapsInTheBattlePositions) {
  BattleTeamModel& model = BattleTeamModel::Instance();
  model.Clear();
  // A copy of team 1, which has all five places filled; places 1, 3 and 5 of it make up team 2.
  TeamData sparse = *EditTeamNewModel::Instance().GetTeamData(1);
  msg::SCTeamUpdate update;
  TeamData two(2);
  for (const int position : {1, 3, 5}) {
    two.heroDict.Set(position, sparse.heroDict[position]);
    two.troopDict.Set(position, sparse.troopDict[position]);
  }
  update.addTeams(two.SwitchProtoData());
  player.Push(update);

  const auto& heroes = model.HeroList(2);
  ASSERT_EQ(heroes.size(), 3);
  // Places 1, 3 and 5 land on battle positions 0, 4 and 8. The empty places 2 and 4 are not closed
  // up, or the heroes would stand at neighbouring positions.
  EXPECT_EQ(heroes[0]->Dhero->getPosition(), 0);
  EXPECT_EQ(heroes[1]->Dhero->getPosition(), 4);
  EXPECT_EQ(heroes[2]->Dhero->getPosition(), 8);
  EXPECT_EQ(model.HeroList(1).size(), 3);  // Kept until cleared, whatever the team.
  model.Clear();
  EXPECT_EQ(model.HeroList(1).size(), 5);
}

TEST_F(BattleTeams, AStartReplysHeroWithoutATroopLeadsItsElementsBasicOne) {
  const ConfHero& row = ConfHero::array().front();
  msg::DBattleTeam team;
  msg::DBattleHero hero;
  hero.setId(7);
  hero.setSn(row.sn);
  // Zero stands for no troop. The hero then gets the troop named by its row's relation, at level 1
  // and not at the hero's own level 3.
  hero.setSoldierSn(0);
  hero.setLevel(3);
  team.addBattleHero(hero);
  msg::DItemInfo item;
  item.setSn(601);
  item.setCount(2);
  team.addBattleItem(item);

  BattleTeamModel& model = BattleTeamModel::Instance();
  model.Init(team);
  const auto& heroes = model.HeroList(1);
  ASSERT_EQ(heroes.size(), 1);
  EXPECT_EQ(heroes[0]->Dhero->getSoldierSn(), row.relation);
  EXPECT_EQ(heroes[0]->Dhero->getSoldierLevel(), 1);
  ASSERT_TRUE(heroes[0]->ConfTroopData);
  EXPECT_EQ(heroes[0]->ConfTroopData->sn, row.relation);
  EXPECT_FALSE(heroes[0]->IsHaveEquipment());
  // After Init the lists come from the reply, so the team id asked for, here 99, makes no
  // difference.
  ASSERT_EQ(model.ItemList(99).size(), 1);
  EXPECT_EQ(model.ItemList(99)[0]->getCount(), 2);
  model.Clear();
}

TEST_F(BattleTeams, AnArtifactAppliesTheSkillsOfItsRankAndTheLowestHasTheLastWord) {
  EquipmentSData two;
  two.Init(kArtifact, 3, 2);
  EXPECT_EQ(two.GetAtkEquipment(), 40 + 4);  // atkUpLv 2 over two steps.
  EXPECT_EQ(two.AttackDamageValue, 60);
  // Element 2 is stored at index 1, as the array counts from zero.
  EXPECT_EQ(two.ElementalDamage[1], 80);
  EXPECT_EQ(two.SkillDamageValue, 0);  // Skill 3 needs rank 3.
  ASSERT_TRUE(two.ConfArtifactSkill);
  // Rank 2 applies both skill 11 and skill 2, and the first of them is the one that stays in
  // ConfArtifactSkill.
  EXPECT_EQ(two.ConfArtifactSkill->sn, 11);

  EquipmentSData none;
  none.Init(kArtifact, 1, 0);
  EXPECT_FALSE(none.ConfArtifactSkill);
  EXPECT_EQ(none.AttackDamageValue, 0);

  const ConfArtifactSkill& attack = *ConfArtifactSkill::Get(11);
  // The description shows a tenth of the stored value: 60 is written as 6.
  EXPECT_EQ(EquipmentSData::GetDesc(attack), Tr(attack.buffDes, 6));
}

}  // namespace
