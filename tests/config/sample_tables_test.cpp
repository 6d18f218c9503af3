// The sample content must hang together: whatever a row names exists, and whatever a player can
// reach has its rows.

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

#include "config/conf_fact.h"
#include "config/config_extend.h"
#include "config/lookups/artifact_rows.h"
#include "config/lookups/hero_rows.h"
#include "config/lookups/home_rows.h"
#include "config/lookups/troop_rows.h"
#include "config/row_view.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_building_default_space.h"
#include "config/tables/conf_chapter_info.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_chapter_reward.h"
#include "config/tables/conf_chapter_task.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_food_price.h"
#include "config/tables/conf_gift_drop.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_iron_price.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_key.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_raid_rank.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "config/tables/conf_stronghold_limit.h"
#include "config/tables/conf_task.h"
#include "config/tables/conf_tournament_rank.h"
#include "config/tables/conf_trainning_formula.h"
#include "config/tables/conf_troops.h"
#include "engine/base/strings.h"
#include "tests/support/sample_tables.h"

namespace {

struct Reference {
  std::string_view table;
  std::string_view columns;  // separated by blanks
  std::string_view target;
  std::string_view or_target = {};  // a second table the key may name instead
};

constexpr Reference kReferences[] = {
    {"Artifacts", "name artifactTitle", "Key"},
    {"Artifacts", "relation", "Relation"},
    {"Artifacts", "skill1 skill2 skill3 skill4", "ArtifactSkill"},
    {"ArtifactSkill", "skillDesc buffDes", "Key"},
    {"ArtifactSkill", "skillPer skillResist skillTalent", "Skill"},
    {"Building", "name", "Key"},
    {"Building", "buildingClass", "BuildingClass"},
    {"Building", "nextLevelSn", "Building"},
    {"Building", "holdlLevel", "StrongholdLimit"},
    {"Building", "upgradeResource producesResource1 producesResource2", "GameResource"},
    {"Building", "storedResource1Type storedResource2Type", "GameResource"},
    {"BuildingClass", "name moreDesc upgradeDesc buildingDetails buildDesc", "Key"},
    {"ChapterList", "chapterName chapterNumber", "Key"},
    {"ChapterList", "unlock chapterBoxUnlock", "LevelInfo"},
    {"ChapterList", "itemCoin", "Item"},
    {"ChapterList", "chapterBoxDropID", "Drops"},
    {"ChapterInfo", "chapterName bubbleText", "Key"},
    {"ChapterInfo", "heroImg", "Hero"},
    {"ChapterReward", "text", "Key"},
    {"ChapterReward", "dropId", "Drops"},
    {"ChapterTask", "description", "Key"},
    {"ChapterTask", "objectiveParam1", "LevelInfo"},
    {"ChapterTask", "dropId", "Drops"},
    {"Class", "name description", "Key"},
    {"Class", "classItemId", "Item"},
    {"Class", "passiveSkillId", "Skill"},
    {"ConvertBuilding", "buildingClass convertList", "BuildingClass"},
    {"ConvertBuilding", "convertResource convertResource2", "GameResource"},
    {"CraftFormula", "craftItem produceCostItem", "Item"},
    {"CraftFormula", "name craftDesc", "Key"},
    {"CraftFormula", "researchResource produceResource produceResource2", "GameResource"},
    {"DropArtifacts", "artifactId", "Artifacts"},
    {"DropHeros", "heroId", "Hero"},
    {"Drops", "sureItem otherItemId", "Item"},
    {"Drops", "sureHero", "Hero"},
    {"Drops", "sureTroop", "Troops"},
    {"Drops", "sureArtifact", "Artifacts"},
    {"Drops", "item1DropID item2DropID", "ItemDrop"},
    {"Drops", "avatarDrop", "HeadPhoto"},
    {"DropTroops", "troopId", "Troops"},
    {"Family", "name bonusDes2 bonus1 bonus2", "Key"},
    {"GameLanguage", "language", "Key"},
    {"GameResource", "name", "Key"},
    {"GameResource", "tipsId", "UiHelp"},
    {"GuideClient", "msg roleName", "Key"},
    {"GuideClient", "nextId returnId", "GuideClient"},
    {"GuideClient", "heroSn getHero", "Hero"},
    {"GuideClient", "missionId", "LevelInfo"},
    {"HeadPhoto", "name", "Key"},
    {"Hero", "name manaType", "Key"},
    {"Hero", "relation", "Relation"},
    {"Hero", "heroClass", "Class"},
    {"Hero", "family", "Family"},
    {"Hero", "realm", "Realm"},
    {"Hero", "resist specialSkill passiveSkill", "Skill"},
    {"Hero", "heroInherited", "Hero"},
    {"Hero", "heroTaskid", "BreakThroughTask"},
    {"HeroBreak", "breakItem", "Item"},
    {"HeroBreakLevel", "upMaterial", "Item"},
    {"HeroEvolve", "costItem specialItem", "Item"},
    {"HeroUpgrade", "material", "Item"},
    {"Human", "sendTokenId", "Item"},
    {"Impact", "impactDes buffTip", "Key"},
    {"Item", "name tips des relicDes effectDes increaseDes", "Key"},
    // The tournament's pools name resources by their number.
    {"ItemDrop", "itemID", "Item", "GameResource"},
    {"LevelData", "boss1 enemyListEnd enemyList1 enemyList2", "Monster"},
    {"LevelInfo", "name", "Key"},
    {"LevelInfo", "chapter", "ChapterList"},
    {"LevelInfo", "unlock", "LevelInfo"},
    {"LevelInfo", "battlefield", "BattleMap"},
    {"LevelInfo", "battleData", "LevelData"},
    {"LevelInfo", "enemyList bossList", "Monster"},
    {"LevelInfo", "dropID", "Drops"},
    {"Monster", "name", "Key"},
    {"Monster", "relation", "Relation"},
    {"Monster", "specialSkill defSkill resistSkill", "Skill"},
    {"PersonPath", "pointList", "PathPoint"},
    {"RaidRank", "rewardId", "Drops"},
    {"Realm", "name bonus", "Key"},
    {"Sell", "dropId", "Drops"},
    {"Skill", "name des skillDes", "Key"},
    {"Skill", "impactFriend impactEnemy", "Impact"},
    {"SummonGroups", "tokenSn", "Item"},
    {"SummonGroups", "name tip", "Key"},
    {"SummonGroups", "featureHeroId otherFeatureHeroId hideHeroId recommendHero", "Hero"},
    {"MonthHero", "heroId", "Hero"},
    {"YearHero", "heroId", "Hero"},
    {"TalentGrid", "relatedTalentId", "Talent"},
    {"Task", "dropID", "Drops"},
    {"TrainningFormula", "getHero", "Hero"},
    {"TrainningFormula", "produceCostItem", "Item"},
    {"TrainningFormula", "trainningName trainningDesc", "Key"},
    {"TrainningFormula", "researchResource produce1Resource produce2Resource", "GameResource"},
    {"Troops", "name mainHeroClassName minorHeroClassName", "Key"},
    {"Troops", "relation", "Relation"},
    {"Troops", "skillID talentSkill", "Skill"},
    {"Troops", "mainHeroClass minorHeroClass", "Class"},
    {"TroopsTalentsUpLevel", "itemID", "Item"},
    {"TroopsTransform", "troopID", "Troops"},
    {"TroopsTransform", "transformItem", "Item"},
    {"UiHelp", "title content", "Key"},
};

class SampleTables : public testing::Test {
 protected:
  SampleTables() { LoadSampleTables(); }
};

bool Holds(const TableData& target, std::string_view key) {
  return target.Schema().HasTextKey() ? target.Find(key) : target.Find(std::stoi(std::string(key)));
}

void ExpectNamesRows(RowView row, std::string_view column, const TableData& target,
                     const TableData* or_target) {
  const std::string keys = CellText(row.Find(column).value());
  for (const std::string_view key : Split(keys, kListSeparator)) {
    if (key.empty() || key == "0") continue;
    const bool found = Holds(target, key) || (or_target && Holds(*or_target, key));
    EXPECT_TRUE(found) << row.Schema().name << " " << CellText(*row.Find("sn")) << ": " << column
                       << " names " << key << ", which " << target.Schema().name << " lacks";
  }
}

TEST_F(SampleTables, EveryReferenceLeadsToARow) {
  ASSERT_TRUE(ConfFact::ResLoaded());
  ASSERT_FALSE(ConfHero::array().empty());
  for (const Reference& reference : kReferences) {
    const TableData& table = *ConfFact::Find(reference.table);
    const TableData& target = *ConfFact::Find(reference.target);
    const TableData* or_target =
        reference.or_target.empty() ? nullptr : &*ConfFact::Find(reference.or_target);
    for (const std::string_view column : Split(reference.columns, ' ')) {
      ASSERT_TRUE(table.Schema().FindColumn(column)) << reference.table << " " << column;
      for (const void* row : table.Rows()) {
        ExpectNamesRows({table.Schema(), row}, column, target, or_target);
      }
    }
  }
}

TEST_F(SampleTables, EveryHeroCanBeRaisedToTheTop) {
  for (const ConfHero& hero : ConfHero::array()) {
    SCOPED_TRACE(hero.name);
    EXPECT_GE(ConfigExtend::ManaSpeed(&hero), 0);
    EXPECT_TRUE(hero.exp != 1 || (ExpCardSupplyRow(hero) && ExpCardStarRow(hero)));
    for (int rank = 1; rank <= hero.maxTitle; ++rank) {
      EXPECT_EQ(static_cast<bool>(HeroUpgradeRow(hero, rank)), rank < hero.maxTitle) << rank;
      for (int level = 1; level <= HeroLevelCap(hero, rank).value(); ++level) {
        ASSERT_TRUE(HeroLevelRow(hero.star, rank, level)) << rank << " " << level;
      }
    }
    if (hero.exp == 1 || hero.star < 4) continue;
    EXPECT_TRUE(HeroEvolveRowByKey(hero.star, hero.relation, 1));
    EXPECT_TRUE(NextHeroBreakRow(hero, hero.maxTitle, 0));
    EXPECT_TRUE(HeroBreakLevelRow(hero.star, hero.maxTitle, hero.titleLv.back(),
                                  ConfigExtend::GetInteger("HERO_BREK_LEVEL_MAX")));
  }
}

TEST_F(SampleTables, EveryTroopAndArtifactCanBeRaisedToTheTop) {
  for (const ConfTroops& troop : ConfTroops::array()) {
    for (int level = 1; level <= troop.maxLevel; ++level) {
      ASSERT_TRUE(TroopLevelRow(troop, level) && TroopBonusRow(troop, level)) << troop.name;
    }
    EXPECT_TRUE(troop.maxEvolveLevel == 0 || TroopEvolveRow(troop, troop.maxEvolveLevel));
  }
  for (const ConfArtifacts& artifact : ConfArtifacts::array()) {
    for (int level = 1; level <= artifact.maxLevel; ++level) {
      ASSERT_TRUE(ArtifactLevelRow(artifact.star, level)) << artifact.name;
    }
    for (int rank = 0; rank < artifact.maxEvolve; ++rank) {
      ASSERT_TRUE(NextArtifactEvolveRow(artifact.star, rank)) << artifact.name;
    }
  }
}

TEST_F(SampleTables, EveryStrongholdLevelHasSlotsAndStorageForWhatItAllows) {
  constexpr int kStronghold = 1;
  constexpr int kIronStorage = 4;
  const auto building = [](int kind, int level) {
    return ConfBuilding::FindFirst(
        [&](const ConfBuilding& row) { return row.buildingClass == kind && row.level == level; });
  };
  for (const ConfStrongholdLimit& limits : ConfStrongholdLimit::array()) {
    const int level = limits.sn;
    SCOPED_TRACE(level);
    std::map<int, int> free_slots;
    for (const ConfBuildingDefaultSpace& slot : ConfBuildingDefaultSpace::array()) {
      free_slots[slot.spaceType] += slot.areaId <= limits.openArea;
    }
    for (const ConfBuildingClass& kind : ConfBuildingClass::array()) {
      if (kind.buildingRank != 1) continue;
      EXPECT_GE(free_slots[kind.build] -= BuildingLimit(level, kind.sn), 0) << kind.name;
    }
    EXPECT_LE(
        building(kStronghold, level)->upgradeCost,
        ConfigExtend::GetInteger("INIT_IRON_LIMIT") +
            BuildingLimit(level, kIronStorage) * building(kIronStorage, level)->maxStoredResource1);
  }
}

TEST_F(SampleTables, ChapterCoinsAddUp) {
  std::map<int, int> coins;
  for (const ConfLevelInfo& level : ConfLevelInfo::array()) coins[level.chapter] += level.coinNum;
  for (const ConfChapterList& chapter : ConfChapterList::array()) {
    EXPECT_EQ(chapter.coinNum, coins[chapter.sn]) << chapter.chapterName;
  }
}

// The chapter tasks go from one chapter to the next, on every map that has battles to win: each
// such chapter has tasks that ask for its own battles, a reward and the scene that names it.
TEST_F(SampleTables, EveryChapterWithBattlesHasItsTasksRewardAndScene) {
  constexpr int kPassLevel = 1;
  std::map<int, std::set<int>> levels;  // by chapter
  for (const ConfLevelInfo& level : ConfLevelInfo::array()) levels[level.chapter].insert(level.sn);
  std::map<int, int> tasks;  // by chapter
  for (const ConfChapterTask& task : ConfChapterTask::array()) {
    tasks[task.chapter]++;
    if (task.objectiveType != kPassLevel) continue;
    ASSERT_EQ(task.objectiveParam1.size(), 1) << task.sn;
    EXPECT_TRUE(levels[task.chapter].contains(task.objectiveParam1.front())) << task.sn;
  }
  std::set<int> maps;
  int last = 0;
  for (const ConfChapterList& chapter : ConfChapterList::array()) {
    if (levels[chapter.sn].empty()) continue;
    SCOPED_TRACE(chapter.chapterName);
    maps.insert(chapter.isFormal);
    EXPECT_GE(tasks[chapter.sn], 3);
    EXPECT_TRUE(ConfChapterReward::Get(chapter.sn));
    EXPECT_TRUE(ConfChapterInfo::Get(chapter.sn));
    // The next chapter's tasks follow a chapter's reward, so the chapters run without a gap.
    EXPECT_EQ(chapter.sn, last + 1);
    last = chapter.sn;
  }
  EXPECT_EQ(maps, (std::set<int>{1, 2}));
}

// The words of `text` without the marks that end them.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string_view word : Split(text, ' ')) {
    std::string bare(word);
    while (!bare.empty() && std::string_view(".,;:!?\"").find(bare.back()) != std::string::npos)
      bare.pop_back();
    if (!bare.empty()) words.push_back(bare);
  }
  return words;
}

// Where `text` names the stage called `name`, it names it as the stage is called: each word of
// the name, less its leading article, with the name's capitals unless the name is a plain word, as
// "the outpost" is. A German word may be declined, as "am versunkenen Schrein" names "Der
// versunkene Schrein". Says whether the text names it at all: "the first stage" does not.
bool ExpectNamedAsCalled(std::string_view text, std::string_view name, bool proper) {
  std::vector<std::string> called = Words(name);
  static const std::set<std::string, std::less<>> kArticles{"The", "Der", "Die", "Das"};
  if (called.size() > 1 && kArticles.contains(called.front())) called.erase(called.begin());
  const std::vector<std::string> words = Words(text);
  bool found = false;
  for (size_t at = 0; at + called.size() <= words.size(); ++at) {
    const auto named = [&](bool capitals) {
      for (size_t word = 0; word < called.size(); ++word) {
        const std::string& said = words[at + word];
        const std::string& wanted = called[word];
        if (capitals ? !said.starts_with(wanted)
                     : !AsciiToLower(said).starts_with(AsciiToLower(wanted))) {
          return false;
        }
      }
      return true;
    };
    if (!named(false)) continue;
    found = true;
    if (proper) EXPECT_TRUE(named(true)) << '"' << text << "\" names \"" << name << '"';
  }
  return found;
}

// A task that asks for a stage and names it, in the chapter's tasks or the task list, names it
// as the map calls it, in every language: by the name on the stage's sheet, or an outpost, whose
// window shows no name of the stage, as the outpost. A chapter's task always names its stage.
TEST_F(SampleTables, ATaskNamesItsStageAsTheMapCallsIt) {
  constexpr int kPassStage = 1;
  constexpr int kPassLevel = 2;
  constexpr int kOutpost = 4;
  struct Asked {
    std::string_view key;
    int stage;
    bool names_it;
  };
  std::vector<Asked> asked;
  for (const ConfChapterTask& task : ConfChapterTask::array()) {
    if (task.objectiveType == kPassStage && !task.objectiveParam1.empty())
      asked.push_back({task.description.view(), task.objectiveParam1.front(), true});
  }
  for (const ConfTask& task : ConfTask::array()) {
    if (task.taskConditon != kPassLevel) continue;
    for (const auto& key : {task.taskName.view(), task.taskDesc.view()})
      asked.push_back({key, task.taskPara1, false});
  }
  ASSERT_FALSE(asked.empty());
  for (const auto& [key, stage, names_it] : asked) {
    const auto level = ConfLevelInfo::Get(stage);
    ASSERT_TRUE(level) << key;
    const bool outpost = level->type == kOutpost;
    const auto text = ConfKey::Get(key);
    const auto name = ConfKey::Get(outpost ? "mission_outpost_title" : level->name.view());
    ASSERT_TRUE(text && name) << key;
    for (const auto language : {&ConfKey::English, &ConfKey::German}) {
      const bool named = ExpectNamedAsCalled((*text).*language, (*name).*language, !outpost);
      if (names_it)
        EXPECT_TRUE(named) << '"' << (*text).*language << "\" does not name \"" << (*name).*language
                           << '"';
    }
  }
}

// A stage is not called as a chapter of the maps is, in either language: a player who reads the
// name cannot tell which is meant.
TEST_F(SampleTables, NoStageBearsTheNameOfAChapter) {
  const auto strip = [](std::string_view name) {
    for (const std::string_view article : {"The ", "Der ", "Die ", "Das "}) {
      if (name.starts_with(article)) name.remove_prefix(article.size());
    }
    return std::string(name);
  };
  for (const auto language : {&ConfKey::English, &ConfKey::German}) {
    std::set<std::string> chapters;
    for (const ConfChapterList& chapter : ConfChapterList::array()) {
      if (const auto name = ConfKey::Get(chapter.chapterName.view()))
        chapters.insert(strip((*name).*language));
    }
    ASSERT_GT(chapters.size(), 24U);
    for (const ConfLevelInfo& level : ConfLevelInfo::array()) {
      const auto name = ConfKey::Get(level.name.view());
      if (name) EXPECT_FALSE(chapters.contains(strip((*name).*language))) << level.sn;
    }
  }
}

// Each offer is introduced by a line of its own, in either language: two offers of different names
// under one subtitle read as the same offer.
TEST_F(SampleTables, OffersOfDifferentNamesHaveSubtitlesOfTheirOwn) {
  for (const auto language : {&ConfKey::English, &ConfKey::German}) {
    std::map<std::string, std::string> offer_of_subtitle;
    for (const ConfSell& sell : ConfSell::array()) {
      const auto desc = ConfKey::Get(sell.desc.view());
      if (!desc) continue;
      const auto [it, added] =
          offer_of_subtitle.emplace((*desc).*language, std::string(sell.name.view()));
      EXPECT_TRUE(added || it->second == sell.name.view()) << sell.sn << " and " << it->second;
    }
  }
}

TEST_F(SampleTables, PriceListsRiseStrictly) {
  const auto expect_rising = [](const auto& points) {
    PricePointRow last;
    for (const PricePointRow& point : points) {
      EXPECT_TRUE(point.resource > last.resource && point.diamond > last.diamond) << point.sn;
      last = point;
    }
    EXPECT_GT(last.resource, 0);
  };
  expect_rising(ConfFoodPrice::array());
  expect_rising(ConfIronPrice::array());
}

// What an offer costs and what it pays agree: an offer of the shop, the gift windows or the
// calendars bought with gems pays back fewer gems than it costs, and the gem pack marked best value
// gives the most gems for its price.
TEST_F(SampleTables, OffersPayNoMoreGemsThanTheyCostAndTheBestValueIsTheBest) {
  constexpr int kGemPack = 1;
  constexpr int kForGems = 2;
  const ConfRechargePackage* best = nullptr;
  const ConfRechargePackage* marked = nullptr;
  const auto per_price = [](const ConfRechargePackage& pack) {
    return pack.coinNumber / std::stod(pack.showPrice);
  };
  for (const ConfRechargePackage& pack : ConfRechargePackage::array()) {
    if (pack.sellType == kForGems) {
      const auto sell = ConfSell::Get(pack.sn);
      ASSERT_TRUE(sell) << pack.sn;
      const auto drop = ConfDrops::Get(sell->dropId);
      EXPECT_LT(drop ? drop->gemMax : 0, std::stoi(pack.showPrice)) << pack.sn;
    }
    if (pack.type != kGemPack) continue;
    if (!best || per_price(pack) > per_price(*best)) best = &pack;
    if (pack.labelDesc == "shop_label_best") marked = &pack;
  }
  ASSERT_TRUE(best && marked);
  EXPECT_EQ(marked->sn, best->sn);
}

// The chances that a gift bag lists are shares of a whole: its places' chances are written as
// they stand, in per cent, and a bag that gives one of its rewards draws it by weights out of a
// thousand and has no places, whose chances would stand in its tip above its rewards' own.
TEST_F(SampleTables, AGiftBagsChancesAddUpToNoMoreThanTheWhole) {
  constexpr int kOneOfThem = 2;
  constexpr int kPerCent = 100;
  constexpr int kPerMille = 1000;
  const auto sum = [](const auto& list) { return std::accumulate(list.begin(), list.end(), 0); };
  ASSERT_FALSE(ConfGiftDrop::array().empty());
  for (const ConfGiftDrop& drop : ConfGiftDrop::array()) {
    EXPECT_LE(sum(drop.weight), kPerCent) << drop.sn;
    if (drop.outputType != kOneOfThem) continue;
    EXPECT_EQ(sum(drop.dropWeight), kPerMille) << drop.sn;
    EXPECT_THAT(drop.weight, testing::IsEmpty()) << drop.sn;
  }
}

// A made item reads one way wherever it shows: the forge, the hunter lodge and the alchemy lab
// describe it in the bag's words, which say what it does, and a formula's title is the name of
// what it makes, in every language.
TEST_F(SampleTables, AFormulaDescribesItsItemAsTheBagDoes) {
  const auto text = [](std::string_view key, TableText ConfKey::* language) {
    const auto row = ConfKey::Get(key);
    return row ? std::string((*row).*language) : "missing " + std::string(key);
  };
  for (const ConfCraftFormula& formula : ConfCraftFormula::array()) {
    const auto item = ConfItem::Get(formula.craftItem);
    ASSERT_TRUE(item) << formula.sn;
    EXPECT_EQ(formula.craftDesc.view(), item->des.view()) << formula.sn;
    for (const auto language : {&ConfKey::English, &ConfKey::German}) {
      EXPECT_EQ(text(formula.name, language), text(item->name, language)) << formula.sn;
    }
  }
}

// The training ground trains heroes: a formula is named, pictured and coloured as the hero it
// delivers, in every language, so that what the player trains is what joins the hero list.
TEST_F(SampleTables, ATrainingFormulaShowsTheHeroItDelivers) {
  const auto text = [](std::string_view key, TableText ConfKey::* language) {
    const auto row = ConfKey::Get(key);
    return row ? std::string((*row).*language) : "missing " + std::string(key);
  };
  ASSERT_FALSE(ConfTrainningFormula::array().empty());
  for (const ConfTrainningFormula& formula : ConfTrainningFormula::array()) {
    const auto hero = ConfHero::Get(formula.getHero);
    ASSERT_TRUE(hero) << formula.sn;
    EXPECT_EQ(formula.trainningIcon.view(), hero->icon.view()) << formula.sn;
    EXPECT_EQ(formula.relationId, hero->relation) << formula.sn;
    for (const auto language : {&ConfKey::English, &ConfKey::German}) {
      EXPECT_EQ(text(formula.trainningName, language), text(hero->name, language)) << formula.sn;
    }
  }
}

// The forge's goods have one German name, the one the shop's tab gives them: every text that
// speaks of battle items in English uses it.
TEST_F(SampleTables, TheForgesGoodsHaveOneGermanName) {
  const auto tab = ConfKey::Get("shop_tab_items");
  ASSERT_TRUE(tab);
  const std::string name = AsciiToLower(tab->German.view());
  int speaking = 0;
  for (const ConfKey& text : ConfKey::array()) {
    if (AsciiToLower(text.English.view()).find("battle item") == std::string::npos) continue;
    ++speaking;
    EXPECT_NE(AsciiToLower(text.German.view()).find(name), std::string::npos)
        << text.sn.view() << ": " << text.German.view();
  }
  EXPECT_GT(speaking, 1);
}

// Recruits are the town's people, who arrive in its houses: no raid league and no line of the
// tutorial calls anything else by their word, in either language, such as the heroes that it
// feeds to another.
TEST_F(SampleTables, OnlyTheTownsPeopleAreCalledRecruits) {
  const auto people = ConfKey::Get("resource_name_4");
  ASSERT_TRUE(people);
  struct Case {
    TableText ConfKey::* language;
    std::string word;
  };
  const Case cases[] = {{&ConfKey::English, "recruit"}, {&ConfKey::German, "rekrut"}};
  for (const auto& [language, word] : cases) {
    ASSERT_THAT(AsciiToLower(((*people).*language).view()), testing::HasSubstr(word));
    std::vector<std::string> keys;
    for (const ConfRaidRank& rank : ConfRaidRank::array()) keys.emplace_back(rank.name.view());
    for (const ConfKey& text : ConfKey::array()) {
      if (text.sn.view().starts_with("guide_msg_")) keys.emplace_back(text.sn.view());
    }
    for (const std::string& key : keys) {
      const auto text = ConfKey::Get(key);
      if (text) {
        EXPECT_THAT(AsciiToLower(((*text).*language).view()),
                    testing::Not(testing::HasSubstr(word)))
            << key;
      }
    }
  }
}

// A chest looks like its tier: a tournament tier named as a raid rank is ("Bronze", "Silver",
// "Gold") shows that rank's chest, and no two tiers show the same chest.
TEST_F(SampleTables, ATournamentTierShowsTheChestOfTheRankOfItsName) {
  const auto english = [](const TableText& key) {
    const auto row = ConfKey::Get(key.view());
    return row ? std::string(row->English) : "missing " + std::string(key.view());
  };
  std::map<std::string, std::string> rank_chests;  // a rank's English name and its chest
  for (const ConfRaidRank& rank : ConfRaidRank::array())
    rank_chests[english(rank.name)] = std::string(rank.boxImage.view());
  std::set<std::string> chests;
  int named_alike = 0;
  for (const ConfTournamentRank& tier : ConfTournamentRank::array()) {
    const std::string name = english(tier.name);
    EXPECT_TRUE(chests.insert(std::string(tier.boxImage.view())).second) << name;
    if (const auto rank = rank_chests.find(name); rank != rank_chests.end()) {
      EXPECT_EQ(tier.boxImage.view(), rank->second) << name;
      ++named_alike;
    }
  }
  EXPECT_GE(named_alike, 3);
}

}  // namespace
