/*
 * Checks how a hero's record and the config tables turn into stats, power, team cost, passive
 * skill, troop and talent tree. A State is written into a protocol record, HeroData is built from
 * that, and its figures are compared with values worked out from the small tables the fixture sets
 * up. Those tables replace the sample rows before each test, so a change to one number there
 * shifts the expected figures of several tests.
 */
#include "heroes/model/hero_data.h"

#include <gmock/gmock.h>

#include "artifacts/model/artifact_data.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_talent.h"
#include "config/tables/conf_talent_class_relation.h"
#include "config/tables/conf_talent_grid.h"
#include "core/application_model.h"
#include "heroes/model/talent_model.h"
#include "protocol/heroes.pb.h"
#include "tests/support/sample_tables.h"
#include "troops/model/troop_data.h"

namespace {

using testing::ElementsAre;

// The defaults describe a fresh hero, and a case names just what differs. Designated initializers
// must follow the order of declaration, so moving a field breaks the cases below.
struct State {
  int rank = 1;
  int level = 1;
  int skill = 1;
  int breaks = 0;
  int break_level = 0;
  int grade = 0;
  std::vector<int> talents;
  int sn = 1;
};

msg::DHero Record(const State& state) {
  msg::DHero hero;
  hero.setId(7);
  hero.setConfId(state.sn);
  hero.setRank(state.rank);
  hero.setLevel(state.level);
  hero.setSkillLevel(state.skill);
  hero.setBreakCount(state.breaks);
  hero.setBreakHeroLevel(state.break_level);
  hero.setGrade(state.grade);
  hero.setTalents(state.talents);
  return hero;
}

HeroPtr Hero(const State& state) { return HeroData::From(Record(state)); }

// Attack, defence, health and power.
using Figures = std::array<int, 4>;
// The order must match the expected arrays, which hold bare numbers.
Figures FiguresOf(const HeroData& hero) {
  return {hero.Attack, hero.Defence, hero.Hp, hero.FightNum};
}

const std::vector<int> kStatTalents = {12021, 12022, 12030};

class HeroRecord : public testing::Test {
 protected:
  HeroRecord() {
    LoadSampleTables();
    SetRows<ConfHero>(
        "sn,name,star,relation,heroClass,title,titleLv,teamCost,skillMaxLv,power,powerUpLv,"
        "powerUpgrade,powerUpSkill,powerBreak,powerUpLvBreak,atk,atkUpLv,atkUpgrade,atkBreak,"
        "atkUpLvBreak,defence,defUpLv,defUpgrade,hp,hpUpLv,hpUpgrade\n"
        "1,class_name_1,5,2,3,1,10|20|30,9,8,100,2.5,7,3,11,1.5,100,2.5,4,20,0.33,80,1,2,200,4,10\n"
        "2,class_name_1,6,2,0,1,10|20|30,9,8,0,0,0,0,0,0,0,0.7");
    // The buffs are percentages of attack, defence and health. At rank 3 an attack of 183 becomes
    // 201.3, cut to 201, and power gains 40.
    SetRows<ConfHeroEvolve>(
        "sn,star,relation,evolveLevel,powerUpLv,buff1,buff2,buff3\n1,5,2,1,40,10,5,20");
    SetRows<ConfHeroUpgrade>("sn,teamCostAdd\n252020,14");
    SetRows<ConfClass>("sn,passiveSkillId\n3,500");
    // The rate multiplies the power of the talents: 5 + 3 + 2 is 10, times 1.5 gives 15, which
    // lifts 190 to 205.
    SetRows<ConfTalentClassRelation>("sn,talentGridId,powerRate\n305,12,1.5");
    // The rows are deliberately out of order, with 12022 ahead of 12021, for the test of the
    // talent tree.
    SetRows<ConfTalentGrid>(
        "sn,talentGridId,row,column,relatedTalentId\n"
        "12022,12,2,2,2\n12010,12,1,0,4\n12021,12,2,1,1\n12030,12,3,0,3\n12040,12,4,0,5");
    SetRows<ConfTalent>(
        "sn,statType,statValue,power,passiveSkillId,passiveSkillLevel\n"
        "1,4,250,5\n2,1,7,3\n3,5,1000,2\n4,1,99,0,501,2\n5,0,0,0,502,1");
  }
};

TEST_F(HeroRecord, StatsAndPowerMatchCasesWorkedByHand) {
  // At rank 3 the levels of the two ranks before count too: attack is 100 + 2.5 × (10 + 20) + 4 ×
  // 2 = 183. Fractions are cut, so level 10 gives 122.5 and shows 122.
  const std::pair<State, Figures> cases[] = {
      {{}, {100, 80, 200, 101}},
      {{.level = 10}, {122, 89, 236, 124}},
      {{.rank = 3}, {183, 114, 340, 190}},
      {{.rank = 3, .skill = 8, .breaks = 1, .break_level = 3}, {203, 114, 340, 227}},
      {{.rank = 3, .grade = 1}, {201, 119, 408, 230}},
      {{.rank = 3, .grade = 2}, {183, 114, 340, 190}},  // No such row.
      {{.rank = 3, .talents = kStatTalents}, {193, 114, 374, 205}},
      {{.rank = 3, .grade = 1, .talents = kStatTalents}, {211, 119, 442, 245}},
      {{.rank = 9}, {282, 156, 520, 232}},      // Past the last rank.
      {{.level = 11, .sn = 2}, {7, 0, 0, -1}},  // 6 in double precision.
  };
  for (const auto& [state, expected] : cases) {
    EXPECT_EQ(FiguresOf(*Hero(state)), expected) << Record(state).ShortDebugString();
  }
}

TEST_F(HeroRecord, SwitchesTakeAwayAllButThePowerOfEvolution) {
  const HeroPtr hero = Hero({.rank = 3, .grade = 1, .talents = kStatTalents});
  ApplicationModel::Instance().SetSwitch(
      {{"talent_system_close", "1"}, {"hero_evolve_close", "1"}});
  // The hero was built before the switches were set, so its figures have to be worked out again.
  hero->RefreshHeroData();
  // Stats fall back to those of plain rank 3, while power keeps the 40 of evolution: 190 + 40 =
  // 230.
  EXPECT_EQ(FiguresOf(*hero), (Figures{183, 114, 340, 230}));
}

TEST_F(HeroRecord, TheGradeOfAPowerQueryOnlySwitchesTheHerosOwnOn) {
  const HeroPtr hero = Hero({.rank = 3, .grade = 1});
  EXPECT_EQ(hero->GetPower(3, 1, 0), 190);
  // There is no row for grade 4. The result is that of the hero's own grade 1, as any grade other
  // than 0 would be read as a switch.
  EXPECT_EQ(hero->GetPower(3, 1, 4), 230);
  EXPECT_EQ(Hero({.rank = 3})->PreviewEvolveProperty(1), (HeroStats{201, 119, 408}));
}

TEST_F(HeroRecord, TeamCostComesFromTheAscensionThatLedToTheRank) {
  EXPECT_EQ(Hero({.rank = 1})->TeamCost, 9);
  EXPECT_EQ(Hero({.rank = 2})->TeamCost, 9);  // No such row.
  // The single upgrade row applies at rank 3, and the lower ranks keep the 9 of the hero table.
  EXPECT_EQ(Hero({.rank = 3})->TeamCost, 14);
}

TEST_F(HeroRecord, TheLastSkillTalentWinsWithTheHighestLevel) {
  // Grid 12010 leads to skill 501 at level 2 and 12040 to skill 502 at level 1, while 404 has no
  // row and is skipped. The skill comes from the last and the level from the highest.
  const HeroPtr hero = Hero({.talents = {12010, 404, 12040}});
  EXPECT_EQ(std::pair(hero->passiveSkillId, hero->passiveSkillLevel), std::pair(502, 2));
  // The talent behind 12010 also has a stat value of 99, which must not be added because it
  // carries a skill.
  EXPECT_EQ(hero->Attack, 100);
  EXPECT_EQ(Hero({})->passiveSkillId, 500);
}

TEST_F(HeroRecord, TalentTreesKeepTheOrderOfTheTable) {
  const auto tree = TalentModel::Instance().GetTreeData(12);
  // Both nodes are in row 2, and 12022 comes first as it does in the table.
  EXPECT_THAT(*tree->GetTreeRowNodeList(2), ElementsAre(2, 1));
  EXPECT_FALSE(tree->GetTreeRowNodeList(5));
  EXPECT_FALSE(TalentModel::Instance().GetTreeData(13));
}

TEST_F(HeroRecord, APreviewAboveLevelOneHasItsSkillFullyTrained) {
  EXPECT_EQ(FiguresOf(*HeroData::Preview(1)), (Figures{100, 80, 200, 101}));
  // Power is that of level 10, plus 7 skill steps of 3, plus 40 for the grade. The stats stay
  // without the evolution buffs.
  EXPECT_EQ(FiguresOf(*HeroData::Preview(1, 10, 1, 1)), (Figures{122, 89, 236, 124 + 21 + 40}));
}

TEST_F(HeroRecord, ABalanceCopyIsRaisedAndLosesItsBreaksAndTalents) {
  // The criteria for five stars are rank 3, level 5 and grade 1, and skill 8 is shared.
  SetRows<ConfConstants>(
      "sn,value\nBALANCE_HERO_CLASS_CRITERION_NUM_5,3\nBALANCE_HERO_LEVEL_CRITERION_NUM_5,5\n"
      "BALANCE_HERO_EVOLUTION_CRITERION_NUM_5,1\nBALANCE_HERO_SKILL_LEVEL_CRITERION,8");
  const auto balanced = [](const State& state) {
    HeroData copy;
    copy.CreateBalanceHeroData(*Hero(state));
    return copy.Dhero->ShortDebugString();
  };
  const auto expected = [](const State& state) {
    msg::DHero hero = Record(state);
    // The comparison is by text, so it matters which fields are set: exp and locked are written
    // out, and the two break fields that Record filled are reset.
    hero.setExp(0);
    hero.setLocked(false);
    hero.ResetbreakCount();
    hero.ResetbreakHeroLevel();
    return hero.ShortDebugString();
  };
  EXPECT_EQ(balanced({.breaks = 1, .talents = kStatTalents}),
            expected({.rank = 3, .level = 5, .skill = 8, .grade = 1, .talents = {12010}}));
  // Level 9 and grade 2 are above the criteria and stay, since values are raised but not lowered.
  EXPECT_EQ(balanced({.level = 9, .grade = 2}),
            expected({.rank = 3, .level = 9, .skill = 8, .grade = 2, .talents = {12010}}));
  // The table has no criteria for six stars, so rank, level, skill and grade stay as they were.
  EXPECT_EQ(balanced({.sn = 2}), expected({.sn = 2}));  // Six stars.
}

TEST_F(HeroRecord, AHeroThatCarriesNoTroopGetsThatOfItsElement) {
  HeroData hero;
  hero.InitAllianceWarData(Record({}), 0, 9, 9, 55, 0, 0, 0);
  // The hero's row has relation 2, which becomes the troop's ID. It starts at level 1, and neither
  // 9 from the call appears in it.
  EXPECT_EQ(std::pair(hero.carryTroop->ID, hero.carryTroop->Level), std::pair(2, 1));
  // The artifact exists even when none is carried, with a power of 0.
  EXPECT_EQ(hero.carryArtifact->Power(), 0);
  EXPECT_EQ(hero.CurHp, 55);
}

}  // namespace
