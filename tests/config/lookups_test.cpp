/*
 * Checks the lookups that find configuration rows by composed keys, searches and group links, and
 * the formulas built on them. Each test first replaces the tables it needs with a few rows, chosen
 * so that a wrong key, order or rounding finds a different row or none. Row order in these small
 * tables is part of the data: several lookups settle ties by it.
 */
#include <gmock/gmock.h>

#include "config/lookups/alliance_rows.h"
#include "config/lookups/arena_rows.h"
#include "config/lookups/artifact_rows.h"
#include "config/lookups/campaign_rows.h"
#include "config/lookups/computed_key.h"
#include "config/lookups/formula_rows.h"
#include "config/lookups/guide_rows.h"
#include "config/lookups/hero_rows.h"
#include "config/lookups/home_rows.h"
#include "config/lookups/server_heroes.h"
#include "config/lookups/summon_rows.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_alliance_jurisdiction.h"
#include "config/tables/conf_alliance_rank.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_chapter_info.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_dispatch_task.h"
#include "config/tables/conf_drop_groups.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_drop_troop_groups.h"
#include "config/tables/conf_drop_troops.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_hero_break.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_outposts_add.h"
#include "config/tables/conf_raid_rank.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_talent_class_relation.h"
#include "config/tables/conf_toops_formula.h"
#include "config/tables/conf_trainning_formula.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_talents_up_level.h"
#include "config/tables/conf_troops_transform.h"
#include "config/tables/conf_troops_up_level.h"
#include "protocol/hero_config.pb.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the rows, so comparisons with ElementsAre check order and repeats as well as
// content.
template <class Conf>
std::vector<int> Keys(const std::vector<Ptr<const Conf>>& rows) {
  std::vector<int> keys;
  for (const auto row : rows) keys.push_back(row->sn);
  return keys;
}

TEST(ConfigLookups, HeroKeysFollowTheirDigitRules) {
  SetRows<ConfHeroUpLevel>("sn\n3\n36\n31009\n31010\n310100");
  SetRows<ConfHeroUpgrade>("sn\n25108\n252020");
  SetRows<ConfHeroBreak>("sn\n256001");
  SetRows<ConfHeroBreakLevel>("sn\n56103");
  SetRows<ConfTalentClassRelation>("sn\n1204");
  SetRows<ConfHeroBag>("sn\n1\n2");
  const ConfHero hero{.star = 5, .relation = 2, .titleLv = {8, 20}};
  // The key is star, relation, a zero and the level in at least two digits: 9 gives 310 09, and
  // 100 gives 310 100.
  EXPECT_EQ(HeroLevelRow(3, 1, 9)->sn, 31009);
  EXPECT_EQ(HeroLevelRow(3, 1, 10)->sn, 31010);
  EXPECT_EQ(HeroLevelRow(3, 1, 100)->sn, 310100);
  // Relation 1 reads the row of the star alone, while relation 6 is appended to it: 3 and 6 give
  // 36.
  EXPECT_EQ(ExpCardSupplyRow({.star = 3, .relation = 1})->sn, 3);
  EXPECT_EQ(ExpCardSupplyRow({.star = 3, .relation = 6})->sn, 36);
  // Relation, star, step, a zero and that step's title level form the key: 2, 5, 1, 0, 8 and 2, 5,
  // 2, 0, 20. Steps count from 1, and the hero has two title levels, so 0 and 3 find nothing.
  EXPECT_EQ(HeroUpgradeRow(hero, 1)->sn, 25108);
  EXPECT_EQ(HeroUpgradeRow(hero, 2)->sn, 252020);
  EXPECT_FALSE(HeroUpgradeRow(hero, 0) || HeroUpgradeRow(hero, 3));
  EXPECT_TRUE(NextHeroBreakRow(hero, 6, 0));
  EXPECT_TRUE(HeroBreakLevelRow(5, 6, 100, 3));
  EXPECT_TRUE(TalentClassRow(12, 4));
  SetRows<ConfTalentClassRelation>("sn\n0\n305\n5");
  for (const auto& [hero_class, star, key] :
       {std::tuple{3, 5, 305}, {0, 5, 5}, {3, -1, 0}, {300000000, 5, 0}}) {
    // The key is class * 100 + star, so 3 and 5 give 305. A negative star, or a class whose
    // product leaves the int range, falls back to row 0.
    EXPECT_EQ(TalentClassRow(hero_class, star)->sn, key) << hero_class << " " << star;
  }
  EXPECT_EQ(BalanceTalentId(305), 305010);
  EXPECT_EQ(NextHeroBagRow(0)->sn, 1);
  // Past the last row the last one is returned, not null.
  EXPECT_EQ(NextHeroBagRow(9)->sn, 2);
}

TEST(ConfigLookups, AKeyThatOverflowsFindsNoRow) {
  SetRows<ConfHeroBag>("sn\n0\n4");
  // Both keys come to 4294967300, which is 2^32 + 4 and would wrap to the existing row 4. Row 0 is
  // there as well, so a failed key must not turn into 0 either.
  EXPECT_FALSE(RowAtJoined<ConfHeroBag>({42949, 67300}));
  EXPECT_FALSE(RowInGroup<ConfHeroBag>(42949673, 0)) << "would wrap to 4";
  EXPECT_FALSE(RowAtJoined<ConfHeroBag>({1, -1}));
}

TEST(ConfigLookups, EvolveRowsAreSearchedOrKeyed) {
  SetRows<ConfHeroEvolve>("sn,relation,star,evolveLevel\n9,1,5,3\n1503,1,5,3\n1500,1,5,0");
  // The search takes the first matching row in file order, here 9; the key is built from relation,
  // star and two digits of level, giving 1503.
  EXPECT_EQ(FindHeroEvolveRow(5, 1, 3)->sn, 9);
  EXPECT_EQ(HeroEvolveRowByKey(5, 1, 3)->sn, 1503);
  EXPECT_TRUE(FindHeroEvolveRow(5, 1, 0));
  // Row 1500 exists, yet the keyed lookup refuses level 0, while the search above finds it.
  EXPECT_FALSE(HeroEvolveRowByKey(5, 1, 0));
  EXPECT_EQ(MaxHeroEvolveLevel(5, 1), 3);
  EXPECT_EQ(MaxHeroEvolveLevel(4, 1), 0);
}

TEST(ConfigLookups, ServerHeroesJoinTheTableButReplaceNone) {
  SetRows<ConfHero>("sn,name\n1,local");
  msg::SCHeroConfInfo info;
  // Hero 1 is already in the table and keeps its local row. Hero 2 arrives twice, as "server 2"
  // and "server 3", and the first one stays.
  for (const int sn : {1, 2, 2}) {
    msg::DHeroConf& conf = *info.add_confs();
    conf.setSn(sn);
    conf.setName("server " + std::to_string(info.confs_size()));
    conf.setPosX(1.5F);
    conf.addTitleLv(20);
  }
  AddServerHeroes(info);
  ASSERT_EQ(ConfHero::array().size(), 2U);
  EXPECT_EQ(ConfHero::Get(1)->name, "local");
  const ConfHero& added = ConfHero::array().back();
  EXPECT_EQ(added.name, "server 2");
  EXPECT_EQ(added.PosX, 1.5F);
  EXPECT_THAT(added.titleLv, ElementsAre(20));
  // The message carries no value for this field here, so the added row has the default -811.
  EXPECT_EQ(added.summonListPosY, -811);

  // Each field of the protocol record needs a column of the same name in ConfHero; a field added
  // to the protocol alone fails here.
  const auto* record = msg::DHeroConf::descriptor();
  for (int i = 0; i < record->field_count(); ++i) {
    EXPECT_TRUE(ConfHero::kSchema.FindColumn(record->field(i)->name())) << record->field(i)->name();
  }
}

TEST(ConfigLookups, TroopKeysAndCosts) {
  SetRows<ConfTroops>(
      "sn,star,relation,display,mainHeroClass\n501,5,2,1,3\n502,5,2,1,0\n900,2,2,2,0");
  SetRows<ConfTroopsUpLevel>("sn\n509\n5100\n2009\n20100");
  SetRows<ConfTroopsTalentsUpLevel>("sn,itemID,number\n301,7,1\n302,8,2\n303,9,0\n3010,6,4");
  SetRows<ConfTroopsTransform>("sn,troopID\n201,501\n202,502\n203,900\n204,501");
  SetRows<ConfToopsFormula>("sn,star3MaxLevel\n2,15");
  const ConfTroops& legend = *ConfTroops::Get(501);
  const ConfTroops& trainer = *ConfTroops::Get(900);
  // The level has at least two digits in both key forms. The legend's follows the 5 directly, 5
  // and 09, while the trainer's has a zero between, 20 and 09.
  EXPECT_EQ(TroopLevelRow(legend, 9)->sn, 509);
  EXPECT_EQ(TroopLevelRow(legend, 100)->sn, 5100);
  EXPECT_EQ(TroopLevelRow(trainer, 9)->sn, 2009);
  EXPECT_EQ(TroopLevelRow(trainer, 100)->sn, 20100);
  // Going from 9 to 30 passes 10, 20 and 30, so rows 301 to 303 add up to 1 + 2 + 0 = 3. The item
  // is that of the last row with a number above zero, 8 and not 9. From 10 to 19 no further ten is
  // reached, and 100 reads row 3010.
  EXPECT_THAT(TroopClassMaterial(legend, 9, 30), testing::FieldsAre(8, 3));
  EXPECT_THAT(TroopClassMaterial(legend, 10, 19), testing::FieldsAre(0, 0));
  EXPECT_THAT(TroopClassMaterial(legend, 99, 100), testing::FieldsAre(6, 4));
  // The troop itself is among its targets, the second row for 501 adds no repeat, and 900 is left
  // out.
  EXPECT_THAT(Keys(TroopConversionTargets(legend)), ElementsAre(501, 502));
  EXPECT_EQ(TroopConversionCost(*ConfTroops::Get(502))->sn, 202);
  EXPECT_EQ(TroopLevelCap(2, 3), 15);
  // Neither a star without a column nor a missing row gives a cap.
  EXPECT_FALSE(TroopLevelCap(2, 6) || TroopLevelCap(3, 3));
  // An element without conversions is a fault of the tables.
  ExpectError("ConfTroopsTransform表中没有找到任何该部队可转换成的五星部队： 900");
  // The only conversion left leads to 900, which is no five-star troop, so the call logs the
  // expected error and returns an empty list.
  SetRows<ConfTroopsTransform>("sn,troopID\n201,900");
  EXPECT_TRUE(TroopConversionTargets(trainer).empty());
}

TEST(ConfigLookups, FormulasRoundAsTheServerDoes) {
  const ConfArtifacts artifact{.maxLevel = 10,
                               .power = 100,
                               .powerUpLv = 2.5F,
                               .maxEvolve = 4,
                               .powerUpEvolve = 7.5F,
                               .skill1 = 11,
                               .skill3 = 13,
                               .skill4 = 14};
  EXPECT_EQ(ArtifactPower(artifact, 1, 0), 100);
  // Level 12 and evolution 5 are held to the maxima 10 and 4: 100 + 9 * 2.5 + 4 * 7.5 = 152.5,
  // given as 152.
  EXPECT_EQ(ArtifactPower(artifact, 12, 5), 152);
  // Skills come highest first. The unset second is skipped, and the fourth needs an evolution
  // above 3.
  EXPECT_THAT(ActiveArtifactSkills(artifact, 3), ElementsAre(13, 11));
  EXPECT_EQ(WithElementBonus(15, 50), 22);
  SetRows<ConfOutpostsAdd>("sn,star1MaxLevel\n1,5\n2,25");
  // As a float, 1.05 lies just below its written value, so 100 comes to slightly under 105 and is
  // cut to 104. Whole-number arithmetic would give 105.
  EXPECT_EQ(WithOutpostBonus(100, 1), 104);
  EXPECT_EQ(WithOutpostBonus(7, 2), 8);
  EXPECT_EQ(FinishNowCost(90, 180, 60, 5), 5);
  const ConfDispatchTask task{.power = {100, 200, 300}};
  // The bracket is the last threshold reached, counted from 0: 299 stays in 1. A power below the
  // first threshold still gets bracket 0.
  for (const auto& [power, bracket] : {std::pair{0, 0}, {50, 0}, {200, 1}, {299, 1}, {900, 2}}) {
    EXPECT_EQ(DispatchBracket(task, power), bracket) << power;
  }
}

TEST(ConfigLookups, BuildingsListTwoLevelsAheadAndOneTopFormula) {
  SetRows<ConfTrainningFormula>("sn,trainLevel\n1,5\n2,1\n3,5\n4,6\n5,10\n6,10");
  // At level 3, formulas up to level 5 are listed, grouped by level in the order the levels first
  // appear. Beyond that only one of the highest level follows: row 6, the later of the two. At
  // level 9 both are within reach, so none is added.
  EXPECT_THAT(Keys(TrainingFormulasAt(3)), ElementsAre(1, 3, 2, 6));
  EXPECT_THAT(Keys(TrainingFormulasAt(9)), ElementsAre(1, 3, 2, 4, 5, 6));
  SetRows<ConfCraftFormula>("sn,buildingClass,craftLevel\n1,19,9\n2,5,4\n3,5,4\n4,5,1\n5,19,1");
  // Crafting differs from training: the top formula added is the first of its level, row 2, and
  // the rows stay in file order.
  EXPECT_THAT(Keys(CraftFormulasAt(5, 1)), ElementsAre(4, 2));
  EXPECT_THAT(Keys(CraftFormulasAt(5, 2)), ElementsAre(2, 3, 4));
  EXPECT_THAT(ArtifactFormulasAt(1), IsEmpty());
}

TEST(ConfigLookups, PoolsResolveThroughGroupsAndTypes) {
  SetRows<ConfDropGroups>("sn,groupId,typeId,optionalHero\n1,7,20,0\n2,7,10,1\n3,8,30,0");
  SetRows<ConfDropHeros>("sn,typeId,heroId\n1,10,101\n2,20,102\n3,20,101\n4,30,103");
  const ConfSummonGroups pool{.groupId = 7};
  // Group 7 lists type 20 before type 10, and the heroes follow that order. Hero 101 belongs to
  // both types and is not merged.
  EXPECT_THAT(HeroIdsOfGroup(7), ElementsAre(102, 101, 101));
  EXPECT_THAT(Keys(HeroEntriesOfPool(pool)), ElementsAre(2, 3, 1));
  EXPECT_THAT(OptionalHeroIds(pool, 1), ElementsAre(101));
  SetRows<ConfDropTroopGroups>("sn,groupId,typeId\n1,6002,1");
  SetRows<ConfDropTroops>("sn,typeId,troopId,newTroop\n1,1,11,0\n2,1,12,1\n3,1,13,0");
  // New troops move to the front, and the others keep their file order.
  EXPECT_THAT(ShownTroopIdsOfGroup(6002), ElementsAre(12, 11, 13));
}

TEST(ConfigLookups, AGuideWalkAlwaysEnds) {
  SetRows<ConfGuideClient>(
      "sn,nextId,returnId,offlineReturnId\n1,2,1,5\n2,3,1,0\n3,2,3,0\n5,6,5,0\n0,1,0,0\n7,0,7,0");
  // Step 3 leads back to 2, which was already visited, so the walk stops. It also ends before a
  // given stop step, at a missing row such as 6, and at next id 0 even though a row 0 exists.
  EXPECT_THAT(Keys(GuideChain(1)), ElementsAre(1, 2, 3));
  EXPECT_THAT(Keys(GuideChain(1, 3)), ElementsAre(1, 2));
  EXPECT_THAT(Keys(GuideChain(5)), ElementsAre(5));
  EXPECT_THAT(Keys(GuideChain(7)), ElementsAre(7));
  EXPECT_EQ(GuideResumeStep(2, false), 1);
  // Step 2 has no offline step of its own. Its return step is 1, and that row's offline step, 5,
  // is used.
  EXPECT_EQ(GuideResumeStep(2, true), 5);
}

TEST(ConfigLookups, SearchesRespectFileOrder) {
  SetRows<ConfChapterInfo>("sn,chapter,taskFinshNum\n1,1,3\n2,1,0\n3,1,3\n4,1,6\n5,2,4");
  const auto scene = ChapterScene(1, 5);
  // With 5 tasks done, the highest count reached is 3, and row 1 is the first of the two that have
  // it. The neighbours go by task count, not by position: 0 in row 2 comes before, 6 in row 4
  // after.
  EXPECT_EQ(scene->sn, 1);
  EXPECT_EQ(PreviousChapterScene(*scene)->sn, 2);
  EXPECT_EQ(NextChapterScene(*scene)->sn, 4);
  EXPECT_EQ(NextChapterScene(*ConfChapterInfo::Get(2))->sn, 1);
  EXPECT_FALSE(ChapterScene(2, 3));

  SetRows<ConfRaidRank>("sn,min\n1,10\n2,600\n3,300\n4,900");
  // The last row in file order whose minimum is reached wins, so 700 gives 3 although row 2 asks
  // for more. Below the lowest minimum the level is still 1.
  for (const auto& [medals, level] : {std::pair{0, 1}, {300, 3}, {700, 3}, {900, 4}}) {
    EXPECT_EQ(MedalLevel(medals), level) << medals;
  }
}

TEST(ConfigLookups, PermissionsUseTheLowBitsOfTheMask) {
  // The mask is 2^40 + 8, too large for 32 bits. Bit 8 grants Kick, the high bit must not spill
  // into 256, and a rank without a row has no permissions.
  SetRows<ConfAllianceRank>("sn,Permission\n1,1099511627784");
  SetRows<ConfAllianceJurisdiction>("sn,PermissionID\nKick,8\nAllianceActive,256");
  EXPECT_TRUE(RankHasPermission(1, "Kick"));
  EXPECT_FALSE(RankHasPermission(1, "AllianceActive"));
  EXPECT_FALSE(RankHasPermission(2, "Kick"));
}

}  // namespace
