// Amounts in labels of their own read with the thousands marks of the player's language, as the
// texts around them do.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/war/model/alliance_war_data.h"
#include "battle/raid_params.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_trainning_formula.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "home/model/home_model.h"
#include "player/model/player_info_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "protocol/league_war.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance_war.h"
#include "sandbox/server/units.h"
#include "tests/support/english_numbers.h"
#include "tests/support/sample_tables.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"

namespace {

using W = WindowType;

// The first number of `text`, marks and all: "2,613" of "<color=#BBD7EE>2,613</color>".
std::string FirstNumber(const std::string& text) {
  // The longer form stands first because the first branch that fits is taken: the other way round,
  // "42" would give "4". It must end on a digit, so "2,613." gives "2,613" without the full stop.
  static const std::regex number("[0-9][0-9.,]*[0-9]|[0-9]");
  std::smatch found;
  return std::regex_search(text, found, number) ? found.str() : "";
}

// Starts from the English form and swaps the marks for German: 2613 becomes "2,613", then "2.613".
// Any other language keeps the commas, so a place in a language with different marks needs a
// branch of its own.
std::string Marked(int64_t figure, const std::string& language) {
  std::string text = InEnglish(figure);
  if (language == "de") std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// The player's own card, with the team of an event.
void OpenOwnCard(Driver& player) {
  player.Open(W::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.teamId = 1,
                                  .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromWorldBoss});
  player.Wait(0.5);
}

// The war between the player's alliance and the sample enemy, begun, with the map open and one
// attack of the player's side for 2,613 points in its log.
void AttackedForPoints(Driver& player) {
  player.Give([](sandbox::Player& account) {
    // The alliance is founded first, since the stage set next belongs to its war.
    sandbox::FoundSampleWarAlliance(account, true);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
  });
  player.OpenScreen(ScreenType::SCREEN_ALLIANCE_WAR, AllianceWarMapParam{.ScreenId = 3});
  player.WaitForScreen(ScreenType::SCREEN_ALLIANCE_WAR);
  // Read once the war screen is up; the ids of both sides' members are taken from here, so that
  // the log line names fighters the client knows.
  const AllianceWarInfo& war = AllianceModel::Instance().AllianceWarInfo();
  msg::SCAddWarLog logs;
  msg::DWarLog& log = logs.addAddLogs();
  log.setAttackerId(war.MyWarButtleInfo.GetWarMemberInfos().at(0)->Id);
  log.setDefenderId(war.EnemyWarButtleInfo.GetWarMemberInfos().at(0)->Id);
  // Above a thousand, so that the label has a mark to show.
  log.setPoint(2613.0F);
  log.setCreateTime(PlayerInfoModel::Instance().CurrentTimestampMiSecond() + 1);
  player.Push(logs);
  player.Settle();
}

// The training camp's list, its formulas hurried for gems by the thousand.
void OpenCamp(Driver& player) {
  const BuildingRecord camp = HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0);
  // A copy, not a reference: Clear below discards the model that holds the original, and the copy
  // is what the new model is given.
  const msg::SCBuildingTrain ground = *TrainModel::Instance().GetBuildingTrain(camp->buildingId);
  // Only the two costs are overwritten; the other columns, the research time among them, keep the
  // values of the file. This must precede the first use of the new model, or it would take the old
  // costs.
  SetRowsFrom<ConfTrainningFormula>("content/tables/production/TrainningFormula.csv",
                                    {{"researchSkipCost", "5000"}, {"produceSkipCost", "5000"}});
  // The model keeps the formulas of the tables that it first met.
  TrainModel::Clear();
  TrainModel::Instance().SCBuildingTrain(ground);
  player.Open(W::Window_BuildTrain, BuildTrainParam{camp->buildingId, camp->level});
}

// Expects the camp's list to be open, and starts the research of its first formula.
void Research(Driver& player) {
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
}

// One label to check: how to get there, in which language, and where its text is found. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct Place {
  const char* name;
  const char* language;
  std::function<void(Driver&)> reach;
  const char* label;
};

constexpr int kEvolver = 4101;
constexpr int kSpirit = 2102;

// The amounts come from three sources: the team power a new player starts with, the 2,613 handed
// out for points and spirits, and the skip costs of 5,000 that OpenCamp sets. A new row needs a
// figure of at least 1,000, or the test stops.
const Place kPlaces[] = {
    {"TeamPowerOnTheRaidCard", "en", OpenOwnCard, "team_power_num"},
    {"TeamPowerOnTheRaidCardInGerman", "de", OpenOwnCard, "team_power_num"},
    {"PointsOfAWarLogLine", "en", AttackedForPoints,
     "Rect_Log/Scroll View/Item[0]/Text_AttackPoint"},
    {"PointsOfAWarLogLineInGerman", "de", AttackedForPoints,
     "Rect_Log/Scroll View/Item[0]/Text_AttackPoint"},
    {"PointsOfAMemberInTheWarRanking", "en",
     [](Driver& player) {
       // The attack comes first, so that the member already has points when the ranking opens.
       AttackedForPoints(player);
       player.Open(W::Window_AllianceWarAttackInfo);
       player.Click("Toggle_Menu/Content/Item2");
     },
     "Rect_TopAttackers/Item[0]/Text_Point"},
    {"GemsToFinishAResearch", "en",
     [](Driver& player) {
       OpenCamp(player);
       Research(player);
     },
     "Item[0]/Text_ResearchingGemNum"},
    {"GemsToFinishATraining", "en",
     [](Driver& player) {
       OpenCamp(player);
       Research(player);
       // One second more than the table's research time, so that the research is surely over and
       // its Done button can be clicked.
       player.Wait(ConfTrainningFormula::Get(1)->researchCostTime + 1);
       player.Click("Item[0]/GameButton_ResearchDone");
       player.WaitForWindow(W::Window_BuildTrainResearchDone);
       player.Click("Window_BuildTrainResearchDone/GameButton_Confirm");
       // Training is reached only through a finished research that has been confirmed, which is
       // why this place repeats the steps of the one before.
       player.Click("Item[0]/GameButton_Train");
       player.Click("Window_BuildTrainConsume/GameButton_Confirm");
     },
     "Item[0]/Text_TrainingGemNum"},
    {"SpiritsHeldForAnEvolution", "en",
     [](Driver& player) {
       player.Give([](sandbox::Player& account) {
         sandbox::Heroes::Add(account, sandbox::NewHero(kEvolver));
         account.Grant({sandbox::Goods::Item(kSpirit, 2613)});
       });
       HeroPtr evolver;
       // The server gives the new hero its id, so the hero is looked up by kind.
       for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
         if (hero->ConfHero->sn == kEvolver) evolver = hero;
       }
       player.Open(W::WINDOW_HEROEVOLUTION,
                   HeroGrowthParam{evolver, OpenHeroInfoType::FromHeroLevelUp});
     },
     "Text_SoulNums"},
};

// Each place gets a fresh player. The driver receives the language when it is built, ahead of the
// login in SetUp, so that the whole session runs in it.
class AmountLabels : public testing::TestWithParam<Place> {
 protected:
  void SetUp() override { player.LogIn(); }
  Driver player{{}, GetParam().language};
};

TEST_P(AmountLabels, MarkTheThousandsAsTheLanguageDoes) {
  const Place& place = GetParam();
  place.reach(player);
  const std::string shown = FirstNumber(player.TextOf(place.label));
  // The figure is read back from the label itself, so the test judges the marks and not the
  // amount, and holds when a new player's team power changes.
  const int64_t figure = ShownCount(shown);
  // Below a thousand there is no mark to judge: 613 reads the same in English and German.
  ASSERT_GE(figure, 1000) << player.TextOf(place.label);
  EXPECT_EQ(shown, Marked(figure, place.language));
}

// Names each case after its place, so a failure shows as, for instance,
// "PointsOfAWarLogLineInGerman" instead of a number.
INSTANTIATE_TEST_SUITE_P(Places, AmountLabels, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
