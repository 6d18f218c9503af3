/*
 * Checks the troop store, the balance copies kept beside it, the bag's badge and the scripts' view
 * of troops. Most tests hand messages straight to SCTroopHandler over a small sample table, with
 * no game running; the last one plays a full game, since it follows a reply through two windows.
 * The store, copies and badge are shared instances, so the fixture reloads tables and troops
 * before its tests.
 */
#include "troops/model/troop_model.h"

#include "app/features.h"
#include "battle/model/balance_copies.h"
#include "config/tables/conf_troops.h"
#include "hotupdate/script.h"
#include "hotupdate/script_layer.h"
#include "protocol/troops.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "troops/model/sc_troop_handler.h"
#include "troops/model/troop_selection.h"
#include "troops/params.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

TroopModel& Troops() { return TroopModel::Instance(); }
auto& Copies() { return BalanceCopies::Instance().BalanceTroopData; }
int Badge() { return RedDotManager::Instance().GetPoint(RedDotType::Bag); }

// The defaults make a fresh troop: level 1, grade 0, not marked as new.
msg::DTroop Troop(int id, int sn, int level = 1, int grade = 0, bool is_new = false) {
  msg::DTroop troop;
  troop.setId(id);
  troop.setConfId(sn);
  troop.setLevel(level);
  troop.setGrade(grade);
  troop.setIsNew(is_new);
  return troop;
}

class TroopStore : public testing::Test {
 protected:
  TroopStore() {
    LoadSampleTables();
    // The tables come before the troops, because the handler looks up each troop's kind. 40 and 41
    // differ in number alone, 49 has a display value, and 52 has another relation.
    SetRows<ConfTroops>(
        "sn,star,relation,display\n1,1,1\n40,4,1\n41,4,1\n50,5,1\n49,4,1,2\n52,5,2");
    msg::SCTroopInit init;
    init.setTroops(std::array{Troop(10, 41, 12), Troop(11, 40, 12), Troop(12, 41, 25, 0, true),
                              Troop(13, 50), Troop(14, 49, 30), Troop(15, 52, 30, 3)});
    SCTroopHandler::OnSCTroopInit(init);
  }
};

TEST_F(TroopStore, PowerFollowsStarsGradeAndLevel) {
  // The expected figures fit ten per star, one per level and, for five stars, ten per grade: 50 +
  // 30 + 30 = 110 here. Copy 12 gives 40 + 25 = 65, its level being above the raised minimum and
  // so kept.
  EXPECT_EQ(Troops()[15]->TeamPower, 110);
  EXPECT_EQ(Copies()[10]->TeamPower, 55);  // Raised to level 15.
  EXPECT_EQ(Copies()[12]->TeamPower, 65);
  EXPECT_EQ(Copies()[13]->TeamPower, 80);  // Raised to level 20 and grade 1.

  // Both get level 10 and grade 3, but the grade counts for five stars alone: 40 + 10 = 50 against
  // 50 + 10 + 30 = 90.
  for (const auto& [sn, power] : {std::pair(40, 50), {50, 90}}) {
    TroopData mailed;
    mailed.InitDataByListIDForAwardEmail(sn, 10, 3);
    EXPECT_EQ(mailed.TeamPower, power);
  }
}

TEST_F(TroopStore, ATeamGetsTheBestFreeTroopAndLastlyTheBasicOne) {
  std::map<int, int> team;
  // Each pick joins the team, so the next call has to pass it over. Level 25 goes first, then the
  // two at level 12. Troop 14 is never picked despite its level 30; its kind is the one with a
  // display value.
  for (const int expected : {12, 11, 10, 1}) {
    EXPECT_EQ(Troops().GetTeamTroopID(team, 1, 4, 1), expected);
    team[std::ssize(team)] = expected;
  }
  EXPECT_EQ(Troops().GetHeroCarryTroopData(1, 1)->ConfTroops->sn, 1);
}

TEST_F(TroopStore, UpdatesKeepTheCopiesAndTheBadgeInStep) {
  // Held across the update to show that a change leaves earlier pointers alone: this one still
  // reads level 12 while the copy reads 20.
  const TroopPtr before = Troops()[10];
  msg::SCTroopUpdate update;
  // Each list mixes troops that fit with one that does not: 404 is no known kind, and 99 and 98
  // are not held. The rest of the update must go through regardless.
  update.setAdd(std::array{Troop(16, 40), Troop(17, 40), Troop(18, 404)});
  update.setDel(std::array{11, 12, 99});
  update.setMod(std::array{Troop(10, 41, 20), Troop(98, 41)});
  // Announced before the handler runs, as the error is raised inside it.
  ExpectError("unknown kind 404");
  SCTroopHandler::OnSCTroopUpdate(update);

  EXPECT_THAT(Troops().GetAllKeys(), testing::UnorderedElementsAre(10, 13, 14, 15, 16, 17));
  // A change to a troop the store does not hold keeps its copy all the same.
  EXPECT_THAT(Copies().Keys(), testing::UnorderedElementsAre(10, 13, 14, 15, 16, 17, 98));
  EXPECT_EQ(std::pair(before->Level, Copies()[10]->Level), std::pair(12, 20));
  EXPECT_EQ(Badge(), 2);
}

TEST_F(TroopStore, ScriptsMakeTroopsForDisplayAndHearOfChanges) {
  // Comes before the scripts start, because main.lua uses TroopModel as soon as it is loaded.
  RegisterFeatures();
  ScriptLayer::Instance().Start({{"main.lua", R"(
    heard = 0
    TroopModel.OnUpdate.Add(function(troop) heard = troop:Level() end)
    function Power(sn, level)
      local troop = TroopData.New()
      troop:InitDataByListID(sn, level)
      return troop:TeamPower()
    end
    function Heard() return heard end)"}});
  EXPECT_EQ(CallScript("Power", 50, 10).Integer(), 60);
  msg::SCTroopUpdate update;
  update.setMod(std::array{Troop(10, 41, 20)});
  SCTroopHandler::OnSCTroopUpdate(update);
  EXPECT_EQ(CallScript("Heard").Integer(), 20);
  ScriptLayer::Instance().Release();
}

using TroopGrowth = PlayedGame;

TEST_F(TroopGrowth, AConversionPlaysItsAnimationAndThenShowsOldAndNew) {
  const WindowSpy animation(WindowType::Window_TroopAnimation);
  const WindowSpy result(WindowType::Window_TroopConvertResult);
  const TroopPtr old = Troops().GetDataByIndex(1);
  // The reply carries just the new troop, under the old one's id, so the old one must be
  // remembered here before the reply arrives for the result to show both.
  TroopSelection::Instance().conversion.ToBeConvertTroopData = old;
  msg::SCTroopTransform reply;
  reply.setResult(true);
  reply.setTransformTroop(Troop(old->ID, 5201));
  player.Push(reply);

  const auto show = animation.Param<TroopAnimationParam>();
  EXPECT_THAT(show.TroopLevelEats, testing::ElementsAre(old));
  // The test runs the animation's callback itself; the result window follows from it.
  show.CallBack();
  player.Settle();
  EXPECT_EQ(result.Param<TroopResultParam>().OldTroopData, old);
  EXPECT_EQ(result.Param<TroopResultParam>().NewTroopData->Star, 5);
}

}  // namespace
