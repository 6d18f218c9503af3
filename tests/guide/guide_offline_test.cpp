/*
 * Checks the offline tutorial, in which the client answers itself from table rows instead of
 * asking the server. The first fixture tests the local replies, the step effects and the resume
 * with a logged-in player; a second one tests messages held back while certain steps run. The
 * newcomer fixtures then take a player through the tutorial: offline progress sits in local
 * preferences until the end is reported in one request, and a relaunch shows what was kept. Test
 * rows are installed after a launch, since a launch loads the tables afresh.
 */
#include "guide/offline/guide_offline_manager.h"

#include "campaign/model/mission_model.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_task.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/session_reset.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_msg_intercept.h"
#include "heroes/model/hero_model.h"
#include "home/model/build_queue_model.h"
#include "home/model/home_model.h"
#include "net/msg_handler.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/msg_def.h"
#include "protocol/session.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/player_record.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using Offline = GuideOfflineManager;

GuideManager& Guide() { return GuideManager::Instance(); }

// A logged-in player is past the tutorial, so its manager is in offline mode: a first-tutorial
// step that these tests set is played on local data.
class OfflineGuide : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // Bars separate the numbers within a cell: 501|1012|77 in step 10002 stands for a building
    // with the id 77. Blank cells matter as much as filled ones, since several tests expect a
    // missing grant to be reported. Row 1500001 is a function guide, the others belong to the
    // first tutorial.
    SetRows<ConfGuideClient>(
        "sn,nextId,skipId,type,getHero,heroCodeId,getResType,getResNumber,getItemId,getItemNum,"
        "getBuilding,buildingLevelUp,heroLevelUp,heroLevelUpNum\n"
        "10000,10001,1,1,1101,900001,1,777,,,,,0,0\n"
        "10001,10002,0,9,1201,900002,,,601,3,,,900001,12\n"
        "10002,0,0,1,,,6,5,601,,501|1012|77,1001|106,0,0\n"
        "1500001,0,0,4,,,,,,,,,0,0\n");
  }

  // Enters the step as the tick would present it.
  void Enter(int step) {
    Guide().SetGuideId(step);
    Guide().Update();
  }
};

TEST_F(OfflineGuide, ResourceUpdatesSetTheOneKindTheStepGrants) {
  EXPECT_EQ(Offline::GetSCHumanUpdate(10000).getHuman()->getDiamond(), 777);
  // Step 10002 does carry a resource, kind 6 with amount 5, yet none of these fields is set for
  // it; 10001 has blank cells and 4242 has no row. The has_ checks are needed because a getter
  // could not tell an unset field from a zero.
  for (const int step : {10002, 10001, 4242}) {
    const msg::SCHumanUpdate update = Offline::GetSCHumanUpdate(step);
    const msg::DHuman& human = *update.getHuman();
    EXPECT_FALSE(human.has_diamond() || human.has_food() || human.has_iron() ||
                 human.has_recruit() || human.has_exp())
        << step;
  }
}

TEST_F(OfflineGuide, RepliesNameWhatTheStepGrantsAndLogWhatIsMissing) {
  const msg::SCSummonHero summon = Offline::GetSCSummonHero(10000);
  ASSERT_EQ(summon.getResult().size(), 1);
  EXPECT_EQ(summon.getResult()[0].getAmountType(), 1101);
  // The error is announced before the call that logs it. Step 10002 has no getHero, so the reply
  // still holds an entry, but one without an amount type.
  ExpectError("没有配置获得英雄ID");
  EXPECT_FALSE(Offline::GetSCSummonHero(10002).getResult()[0].has_amounttype());

  // The replies below are not given a step number: they read the step the guide is on, so it is
  // entered first. For 10001 that gives hero 1201 and three of item 601.
  Enter(10001);
  EXPECT_THAT(Offline::GetSCTrainDrawHero(8).getHeroIds(), testing::ElementsAre(1201));
  const msg::SCCraftDrawItem drawn = Offline::GetSCCraftDrawItem(8);
  EXPECT_TRUE(drawn.getSuccess());
  EXPECT_EQ(drawn.getItemId(), 601);
  EXPECT_EQ(drawn.getNum(), 3);

  Enter(10002);
  ExpectError("策划没有配置可训练领取的英雄");
  EXPECT_TRUE(Offline::GetSCTrainAddHero(8).getHeroIds().empty());
  // Step 10002 names item 601 but leaves getItemNum blank, and that counts as nothing to hand out.
  ExpectError("没有配置制造可获得道具");
  EXPECT_FALSE(Offline::GetSCCraftAddItem(8).has_itemid());
}

TEST_F(OfflineGuide, TimersMissionsAndHeroesFollowTheirTables) {
  SetRows<ConfTrainningFormula>("sn,produceCostTime\n1,30");
  const msg::SCBuildingTimer timer = Offline::GetSCBuildingTimer(8, 1);
  EXPECT_EQ(timer.getLeftTime(), 30000);
  EXPECT_EQ(timer.getType(), 2);
  EXPECT_EQ(timer.getBuildId(), 1);

  SetRows<ConfDrops>("sn,gemMax\n7,50");
  SetRows<ConfTask>("sn,dropID,targetNum\n21601,7,4\n21602,0,1\n21700,99,1");
  // Followed through the tables: mission 21601 has dropID 7, and drop row 7 has gemMax 50. Mission
  // 21700 points at drop 99, which has no row, so it falls back to 2 diamonds. The progress in an
  // update works likewise: targetNum 4 for 21601, and 2 where the task has no row.
  EXPECT_EQ(Offline::GetSCMissionComplete(21601).getDropInfo()->getDiamond(), 50);
  EXPECT_EQ(Offline::GetSCMissionComplete(21700).getDropInfo()->getDiamond(), 2) << "no drop row";
  EXPECT_EQ(Offline::GetSCMissionUpdate(21601).getMod()[0].getProgress(), 4);
  EXPECT_EQ(Offline::GetSCMissionUpdate(30000).getMod()[0].getProgress(), 2) << "no task row";

  // Claiming 21601 deletes it and adds the mission numbered one higher. The number counts, not the
  // next row: after 21602 the table still has 21700, yet nothing is added because 21603 has no
  // row.
  const msg::SCMissionUpdate claimed = Offline::GetCompleteSCMissionUpdate(21601);
  EXPECT_THAT(claimed.getDel(), testing::ElementsAre(21601));
  ASSERT_EQ(claimed.getAdd().size(), 1);
  EXPECT_EQ(claimed.getAdd()[0].getMissionSn(), 21602);
  EXPECT_EQ(claimed.getAdd()[0].getProgress(), 2);
  ExpectError("no mission follows");
  EXPECT_TRUE(Offline::GetCompleteSCMissionUpdate(21602).getAdd().empty())
      << "a mission without a row is not handed out";

  const msg::DHero made = Offline::CreateDHero(5, 1101);
  EXPECT_EQ(made.getId(), 5);
  EXPECT_EQ(made.getConfId(), 1101);
  EXPECT_EQ(made.getLevel(), 1);
  EXPECT_EQ(made.getRank(), 1);
  EXPECT_EQ(made.getSkillLevel(), 1);
  EXPECT_TRUE(made.has_isnew() && made.getIsNew());

  msg::DHero hero = made;
  hero.setRank(2);
  hero.setSkillLevel(2);
  hero.setLevel(30);
  hero.setExp(100);
  // The upgrade changes the hero passed in as well as filling the reply: rank and skill level go
  // from 2 to 3, while level 30 and exp 100 fall back to 1 and 0. A caller that needs the old
  // values must copy them first.
  const msg::SCHeroUpgradeRank ascended = Offline::GetSCHeroUpgradeRank(hero);
  EXPECT_TRUE(ascended.getResult());
  EXPECT_EQ(hero.getRank(), 3);
  EXPECT_EQ(hero.getSkillLevel(), 3);
  EXPECT_EQ(hero.getLevel(), 1);
  EXPECT_EQ(hero.getExp(), 0);
  EXPECT_EQ(ascended.getUpgradeHero()->getRank(), 3);

  ExpectError("no building row");
  const msg::SCBuildingCraft craft = Offline::GetSCBuildingCraft(3, 12, 99999, {});
  EXPECT_FALSE(craft.getBuilding()->has_typeid_());
  EXPECT_THAT(craft.getUnlockIds(), testing::ElementsAre(1));
}

TEST_F(OfflineGuide, LocalDataServesOnlyTheFirstTutorial) {
  EXPECT_FALSE(Offline::Instance().IsUseLocalData()) << "no step";
  Enter(1500001);
  EXPECT_FALSE(Offline::Instance().IsUseLocalData()) << "a function guide goes to the server";
  Enter(10000);
  EXPECT_TRUE(Offline::Instance().IsUseLocalData());

  player.Settle();
  player.Server().ForgetRequests();
  Guide().Next();
  player.Settle();
  // The step saved is the one just completed, 10000, and not 10001, which is now current. It goes
  // to local preferences while the server gets neither a save nor a milestone.
  EXPECT_EQ(Service<Preferences>().GetInt(GuideManager::SaveOfflineGuideId()), 10000);
  EXPECT_TRUE(player.Server().Requests<msg::CSSaveClientSet>().empty());
  EXPECT_TRUE(player.Server().Requests<msg::CSSetGuide>().empty());

  // Entering a step applies its own effects.
  const HeroPtr hero = HeroModel::Instance().GetDataByKey(900002);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->ConfHero->sn, 1201);
}

TEST_F(OfflineGuide, ASkipPastTheEndSavesTheLastStepAndReportsTheEnd) {
  // The player record says the tutorial is not yet reported.
  player.Give([](sandbox::Player& server_player) {
    server_player.State<msg::DHumanRecord>().setFinishOfflineGuide(false);
    server_player.Human().setLevel(1);
    sandbox::PushRecord(server_player);
  });
  Enter(10000);
  player.Server().ForgetRequests();
  // Row 10000 has skipId 1, which names no row, so the skip ends the guide. What gets saved is the
  // end of the nextId chain, 10000 to 10001 to 10002, whose nextId is 0.
  Guide().Skip();
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_EQ(Service<Preferences>().GetInt(GuideManager::SaveOfflineGuideId()), 10002)
      << "the next login must not resume it";
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1);
}

TEST_F(OfflineGuide, AnUnreadableRecordOfAnEstablishedPlayerEndsTheTutorial) {
  ASSERT_GE(PlayerModel::Instance().Level(), 5);
  player.Server().ForgetRequests();
  ExpectError("json");
  Guide().HandleClientSet("{");
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1);
}

TEST_F(OfflineGuide, TheResumeReplaysEveryRowUpToItsStep) {
  // The saved name is emptied first, so that finding the current name there afterwards proves that
  // the resume wrote it.
  Service<Preferences>().SetString(Format("Name_{0}", PlayerModel::Instance().ID()), "");
  player.Server().ForgetRequests();
  // Applies rows 10000 and 10001. Their order matters to hero 900001: row 10000 grants it, and row
  // 10001 raises it to level 12.
  Offline::Instance().RecoverInitGuideData(10001);
  player.Settle();
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(900001));
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(900002));
  EXPECT_EQ(HeroModel::Instance().GetDataByKey(900001)->Dhero->getLevel(), 12);
  EXPECT_EQ(PlayerModel::Instance().Gem(), 777);
  EXPECT_EQ(Service<Preferences>().GetString(Format("Name_{0}", PlayerModel::Instance().ID())),
            PlayerModel::Instance().Name())
      << "the naming step saves the current name";
  EXPECT_FALSE(HomeModel::Instance().GetBuildingByBId(77)) << "step 10002 is not replayed";
  EXPECT_EQ(player.Server().Requests<msg::CSNewPlayerBattle>().size(), 1);
}

TEST_F(OfflineGuide, BuildingsAreMadeAndFinishedOnlyWithTheirRows) {
  Enter(10001);
  const int before = std::ssize(HomeModel::Instance().GetBuildings());
  ExpectError("builds nothing");
  // The call passes 501 and 1012, but the building id comes from the current step's getBuilding
  // cell, which is blank in 10001.
  Offline::Instance().CreateBuilding(501, 1012);
  EXPECT_EQ(std::ssize(HomeModel::Instance().GetBuildings()), before) << "no id to give it";

  const BuildingRecord stronghold = HomeModel::Instance().StrongholdData();
  // Copied out now because finishing the upgrade changes this same record: config and level are
  // read through it again below.
  const int sn = stronghold->config->sn;
  stronghold->State = eBuildingState::Upgrade;
  const ConfBuilding* next = Offline::Instance().OnBuidlingUpgrade(stronghold->buildingId, {});
  ASSERT_TRUE(next);
  EXPECT_EQ(stronghold->config->sn, next->sn);
  EXPECT_EQ(stronghold->level, next->level);
  EXPECT_GT(next->sn, sn);

  // Cuts the table down to the row the stronghold now stands on, with nextLevelSn 0, so that there
  // is no higher level to finish on.
  SetRows<ConfBuilding>(
      Format("sn,buildingClass,level,nextLevelSn\n{0},1,{1},0", next->sn, next->level));
  stronghold->config = ConfBuilding::Get(next->sn);
  stronghold->State = eBuildingState::Upgrade;
  ExpectError("no row to finish on");
  EXPECT_FALSE(Offline::Instance().OnBuidlingUpgrade(stronghold->buildingId, {}));
  EXPECT_EQ(stronghold->State, eBuildingState::Upgrade) << "the top level stays as it is";
  EXPECT_FALSE(Offline::Instance().OnBuidlingUpgrade(424242, {}));
}

TEST_F(OfflineGuide, BattleDataIsAskedForUntilItHoldsTheLevel) {
  Offline& offline = Offline::Instance();
  player.Server().ForgetRequests();
  EXPECT_FALSE(offline.GetSCStageLevelBattle(1, 10101));
  EXPECT_FALSE(offline.GetSCBattleResult(10101));
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSNewPlayerBattle>().size(), 2);

  // Both lists name level 10101 twice, with values that tell the entries apart. Of the infos the
  // last wins, so the food reward is 2; of the results the first wins, so the battle is won.
  std::vector<msg::DStageLevelBattle> info(2);
  info[0].setLevelId(10101);
  info[0].setFoodReward(1);
  info[1].setLevelId(10101);
  info[1].setFoodReward(2);
  std::vector<msg::SCBattleResult> results(2);
  results[0].setTargetId(10101);
  results[0].setWin(true);
  results[1].setTargetId(10101);
  offline.SetNewPlayerBattle(info, results);
  const auto battle = offline.GetSCStageLevelBattle(1, 10101);
  ASSERT_TRUE(battle);
  EXPECT_TRUE(battle->getResult());
  EXPECT_EQ(battle->getInfo()->getFoodReward(), 2) << "the later entry";
  EXPECT_TRUE(offline.GetSCBattleResult(10101)->getWin()) << "the earlier result";

  player.Server().ForgetRequests();
  // Data is held now but has no 10102. The two calls still return nothing, but they send one
  // request between them, where the empty state above sent two, and an error is logged.
  ExpectError("no battle data for level");
  EXPECT_FALSE(offline.GetSCStageLevelBattle(1, 10102)) << "no data is no battle";
  EXPECT_FALSE(offline.GetSCBattleResult(10102));
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSNewPlayerBattle>().size(), 1);

  SessionReset::Run();
  EXPECT_FALSE(offline.GetSCBattleResult(10101)) << "another account gets its own";
}

// ---- Held building messages

class HeldMessages : public OfflineGuide {
 protected:
  void SetUp() override {
    OfflineGuide::SetUp();
    SetRows<ConfGuideClient>("sn,nextId,type\n100005,100006,0\n100006,0,0\n100014,0,0");
    // The callback is registered without an owner that would end it, so it captures its own share
    // of the list and not the fixture. Should it run when the test object is gone, the list is
    // still valid.
    MsgHandler::OnHandled().Add({Owner::Forever(), [handled = handled](int id, const msg_base&) {
                                   handled->push_back(id);
                                 }});
    const BuildingRecord stronghold = HomeModel::Instance().StrongholdData();
    building.mutableBuilding().setId(stronghold->gridId);
    building.mutableBuilding().setBuildingId(stronghold->buildingId);
    building.mutableBuilding().setConfId(stronghold->config->sn);
    building.mutableBuilding().setStatus(0);
    msg::DBuildingWorker& free = worker.mutableWorkers();
    free.setId(1);
    free.setBuildingId(stronghold->buildingId);
  }

  int Delivered(int id) const { return static_cast<int>(std::ranges::count(*handled, id)); }

  std::shared_ptr<std::vector<int>> handled = std::make_shared<std::vector<int>>();
  msg::SCCommonBuilding building;
  msg::SCBuildingWorker worker;
};

TEST_F(HeldMessages, BuildingMessagesWaitForTheSpeedUp) {
  Enter(100014);
  player.Push(building);
  player.Push(worker);
  EXPECT_EQ(Delivered(MsgDef::SCCommonBuilding), 0);
  EXPECT_EQ(Delivered(MsgDef::SCBuildingWorker), 0);
  // True means that something was let go, and the messages come out in the order they came in.
  EXPECT_TRUE(GuideMsgIntercept::CheckReleaseMsg());
  EXPECT_THAT(*handled, testing::ElementsAre(MsgDef::SCCommonBuilding, MsgDef::SCBuildingWorker));
  EXPECT_FALSE(GuideMsgIntercept::CheckReleaseMsg()) << "nothing is left";

  msg::SCCompleteBuildingWorker answer;
  answer.setBuildingId(building.getBuilding()->getBuildingId());
  // Even a refusal ends the holding. The building message pushed next passes straight through,
  // which makes two deliveries: the released one and this one.
  answer.setSuccess(false);
  player.Push(answer);
  player.Push(building);
  EXPECT_EQ(Delivered(MsgDef::SCCommonBuilding), 2) << "the speed-up's answer ends the holding";
}

TEST_F(HeldMessages, EachStepHoldsItsOwnKindsAndLetsThemGoWhenLeft) {
  Enter(100005);
  player.Push(building);
  EXPECT_EQ(Delivered(MsgDef::SCCommonBuilding), 1) << "100005 holds no building record";
  player.Push(worker);
  EXPECT_EQ(Delivered(MsgDef::SCBuildingWorker), 0);

  Guide().Next();  // Another step: the next speed-up tap must not be taken for their release.
  player.Step();
  EXPECT_EQ(Delivered(MsgDef::SCBuildingWorker), 1);
  EXPECT_FALSE(GuideMsgIntercept::HasHeldMessages());

  Enter(100005);
  player.Push(worker);
  SessionReset::Run();
  EXPECT_FALSE(GuideMsgIntercept::CheckReleaseMsg()) << "a logout drops them";
}

TEST_F(HeldMessages, AReconnectReleasesThemAndReportsAFinishedTutorial) {
  // Online: while the offline tutorial runs, the connection is not looked after.
  Offline::Instance().SetOfflineGuide(false);
  Enter(100014);
  player.Push(worker);
  player.Server().Game().Cut();
  player.WaitFor<msg::SCAccountReconnectResult>();
  player.Settle();
  EXPECT_EQ(Delivered(MsgDef::SCBuildingWorker), 1);

  // Played to its end offline, but the end was not heard of.
  player.Give([](sandbox::Player& server_player) {
    server_player.State<msg::DHumanRecord>().setFinishOfflineGuide(false);
    server_player.Human().setLevel(1);
    sandbox::PushRecord(server_player);
  });
  Offline::Instance().SetOfflineGuide(true);
  // Leaves no current step, so the reconnect has the saved number to go by. Row 100006 has nextId
  // 0, so a tutorial saved there is over, while the player record still calls it unfinished; that
  // mismatch is what makes the report go out.
  Guide().RemoveGuide();
  Service<Preferences>().SetInt(GuideManager::SaveOfflineGuideId(), 100006);  // A last step.
  player.Server().ForgetRequests();
  player.Server().Game().Cut();
  player.WaitFor<msg::SCAccountReconnectResult>();
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1);
}

// ---- A newcomer

class Newcomer : public UnstartedGame {
 protected:
  void SetUp() override {
    // The flag and the rows have to be in place before a test logs in, because the login begins
    // the first step at once. The rows follow the launch, which would otherwise replace them.
    player.Server().GetWorld().first_tutorial = true;
    player.Launch();
    UseSteps();
  }

  // The tables come again with each launch.
  static void UseSteps() {
    // returnId is where a saved step resumes: 10001 goes back to 10000, while 10002 and 10003
    // resume at themselves. The gifts can be recognised later: the 4321 of resource 1 in row 10000
    // shows up as the player's gems.
    SetRows<ConfGuideClient>(
        "sn,nextId,returnId,type,getHero,heroCodeId,heroGroup,getResType,getResNumber,"
        "buildingLevelUp\n"
        "10000,10001,10000,1,1101,900001,900001|2,1,4321,\n"
        "10001,10002,10000,9,,,,,,\n"
        "10002,10003,10002,1,,,,,,1001|106\n"
        "10003,0,10003,1,,,,,,\n");
    SetRows<ConfTask>("sn,dropID,targetNum\n21601,0,1\n21602,0,1");
  }

  // Starts the client afresh, so what a test finds afterwards came from the server or the local
  // preferences. The rows go in between launch and login, so that the login starts its step from
  // them.
  void Relaunch() {
    player.Quit();
    player.Launch();
    UseSteps();
    player.LogIn();
  }
};

TEST_F(Newcomer, PlaysTheTutorialOfflineAndKeepsWhatItGave) {
  player.LogIn();
  ASSERT_FALSE(PlayerModel::Instance().finishOfflineGuide());
  ASSERT_EQ(Guide().Id(), 10000);
  EXPECT_TRUE(Offline::Instance().IsUseLocalData());
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(900001)) << "the first step's hero";
  EXPECT_EQ(player.Server().Requests<msg::CSNewPlayerBattle>().size(), 1);

  // A frame before Next lets the step be presented, and one after it brings in the following step;
  // without the first, Next could leave the step as it is.
  player.Step();
  Guide().Next();
  player.Step();
  ASSERT_EQ(Guide().Id(), 10001);
  // The name waits on the client: it outlives the relaunch below and reaches the server in the
  // request that reports the end.
  Offline::Instance().SetNameAndAvatar("Wanderer", PlayerModel::Instance().ImageId());
  Relaunch();
  EXPECT_EQ(Guide().Id(), 10000) << "the saved step's resume";
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(900001)) << "rebuilt before the step";
  EXPECT_TRUE(player.Server().Requests<msg::CSSaveClientSet>().empty());

  for (const int step : {10001, 10002, 10003}) {
    player.Step();
    Guide().Next();
    player.Step();
    ASSERT_EQ(Guide().Id(), step);
  }
  player.Step();
  Guide().Next();
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  ASSERT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1);
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>()[0].getName(), "Wanderer");
  EXPECT_TRUE(PlayerModel::Instance().finishOfflineGuide());

  // After this login the tutorial no longer runs, so the name, stronghold level, gems, hero and
  // missions checked below are the ones kept from the report.
  Relaunch();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_EQ(PlayerModel::Instance().Name(), "Wanderer");
  EXPECT_EQ(HomeModel::Instance().StrongholdLevel(), 6);
  EXPECT_EQ(PlayerModel::Instance().Gem(), 4321);
  const HeroPtr hero = HeroModel::Instance().GetDataByKey(900001);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->ConfHero->sn, 1101);
  EXPECT_FALSE(MissionModel::Instance().ContainsKey(21601)) << "the tutorial's mission is claimed";
  EXPECT_TRUE(MissionModel::Instance().ContainsKey(21602));
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1) << "once";
}

TEST_F(Newcomer, ASavedTeamStepResumesInTheTeamEditor) {
  player.LogIn();
  player.Give([](sandbox::Player& server_player) {
    server_player.Human().setClientSet(R"({"GuideId": 290006, "CompleteAccwizList": null})");
  });
  // Written out instead of calling Relaunch, which would install this fixture's rows; the saved
  // step 290006 is not among them.
  player.Quit();
  player.Launch();
  SetRows<ConfGuideClient>("sn,nextId,returnId\n290006,290007,290006\n290007,0,290007");
  player.LogIn();
  EXPECT_EQ(Guide().Id(), 290006);
  EXPECT_FALSE(Offline::Instance().IsOfflineGuide()) << "saved online progress";
  EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeam));
}

TEST_F(Newcomer, AnAbandonedTutorialDoesNotStart) {
  player.LogIn();
  Service<Preferences>().SetInt(GuideManager::GuideJumpOverKey(), 1);
  Relaunch();
  EXPECT_FALSE(Guide().IsGuide());
}

TEST_F(Newcomer, TheOnlineTutorialSavesEachStepAndPaysForItsAscension) {
  sandbox::World& world = player.Server().GetWorld();
  world.Transact([&] {
    msg::DGameSwitch& online = *world.State<msg::SCGameSwitchList>().add_switchs();
    online.setSwitchKey("new_guide_special_control");
    online.setSwitchValue(R"([{"p": "1", "v": ""}])");  // On for every version.
  });
  player.LogIn();
  ASSERT_EQ(Guide().Id(), 10000);
  EXPECT_FALSE(Offline::Instance().IsUseLocalData());
  EXPECT_TRUE(player.Server().Requests<msg::CSNewPlayerBattle>().empty());
  for (const int step : {10001, 10002}) {
    player.Step();
    Guide().Next();
    player.Settle();
    ASSERT_EQ(Guide().Id(), step);
  }
  // Two steps were completed, so there are two saves, and the last names 10001, the step finished,
  // while 10002 is current.
  const auto saves = player.Server().Requests<msg::CSSaveClientSet>();
  ASSERT_EQ(saves.size(), 2);
  EXPECT_THAT(saves.back().getSettings(), testing::HasSubstr("10001"));

  // Below its level, once, and for the food and the materials that its sheet names, as any
  // ascension is paid for.
  const HeroPtr pupil = HeroModel::Instance().GetAllValues().front();
  const auto row = HeroUpgradeRow(*pupil->ConfHero, pupil->Dhero->getRank());
  ASSERT_TRUE(row);
  // Each material is paired with its count and the food is added, so price lists what one
  // ascension takes. The size check below keeps an empty material list from passing unnoticed.
  sandbox::GoodsList price = sandbox::Zip(sandbox::Kind::kItem, row->material, row->costNum);
  price.push_back(sandbox::Goods::Food(row->upgradeFood));
  ASSERT_GE(price.size(), 2u);
  const auto held = [&] {
    std::vector<int64_t> counts;
    player.Give([&](sandbox::Player& account) {
      for (const sandbox::Goods& goods : price)
        counts.push_back(account.Count(goods.kind, goods.sn));
    });
    return counts;
  };
  player.Give([&](sandbox::Player& account) { account.Grant(price); });
  std::vector<int64_t> expected = held();
  for (size_t i = 0; i < price.size(); ++i) expected[i] -= price[i].amount;
  msg::CSSetGuide milestone;
  milestone.setGuideId(1401);
  Net::Send(milestone, false);
  msg::CSHeroUpgradeRank ascend;
  ascend.setTargetId(pupil->ID);
  // The same ascension is sent twice. The first is granted and takes the price; the second is
  // refused and must leave the stock where the first put it, so both rounds compare with the same
  // counts.
  for (const bool granted : {true, false}) {
    Net::Send(ascend, true);
    EXPECT_EQ(player.WaitFor<msg::SCHeroUpgradeRank>().getResult(), granted);
    EXPECT_EQ(held(), expected) << (granted ? "paid for" : "refused");
  }

  Relaunch();
  EXPECT_EQ(Guide().Id(), 10002) << "the ascension completed 10002, which resumes at itself";
}

}  // namespace

namespace {

// With the sample steps.
using SampleNewcomer = UnstartedGame;

TEST_F(SampleNewcomer, BeginsTheTutorialOfflineWithItsBattlesAtHand) {
  player.Server().GetWorld().first_tutorial = true;
  player.LogIn();
  // Lets the answer to the battle request arrive; asked earlier, the getters below could return
  // nothing and send the request again.
  player.Settle();
  EXPECT_EQ(Guide().Id(), GuideId::GuideStartId);
  EXPECT_TRUE(Offline::Instance().IsUseLocalData());
  EXPECT_EQ(player.Server().Requests<msg::CSNewPlayerBattle>().size(), 1);
  const auto battle = Offline::Instance().GetSCStageLevelBattle(1, 10101);
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->getInfo()->getLevelId(), 10101);
  EXPECT_TRUE(Offline::Instance().GetSCBattleResult(10101)->getWin());
}

TEST_F(SampleNewcomer, TheEndKeepsWhatTheSampleTutorialGave) {
  player.Server().GetWorld().first_tutorial = true;
  player.LogIn();
  Offline::Instance().SetNameAndAvatar("Wanderer", PlayerModel::Instance().ImageId());
  // Ends the tutorial right after its start. The stronghold level, the hero and the claimed
  // mission are still expected after the restart, so they do not depend on the later steps having
  // been played.
  Offline::Instance().OnGuideComplete();
  player.Settle();
  player.Restart();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_EQ(PlayerModel::Instance().Name(), "Wanderer");
  EXPECT_EQ(HomeModel::Instance().StrongholdLevel(), 6);
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(900001));
  EXPECT_FALSE(MissionModel::Instance().ContainsKey(21601));
}

// The end of the tutorial takes no name that another player of the world bears, in any capitals;
// the account keeps the name it had, as it does for a forbidden one. The player is told as a
// refused rename is, in the rename window with the name typed, and has a free rename more to
// choose another with.
TEST_F(SampleNewcomer, TheEndTakesNoNameThatAnotherPlayerBears) {
  player.Server().GetWorld().first_tutorial = true;
  player.LogIn();
  const std::string before = PlayerModel::Instance().Name();
  for (const char* name : {"Tamsin", "osric", "Edric der Kühne"}) {
    SCOPED_TRACE(name);
    // A round ends with the tutorial marked finished and two free renames, so both are set back
    // before the next name is tried. Starting from 1, the extra one given for the refusal makes
    // the 2 checked below.
    player.Give([](sandbox::Player& server_player) {
      server_player.State<msg::DHumanRecord>().setFinishOfflineGuide(false);
      server_player.Human().setFreeCnTimes(1);
    });
    Offline::Instance().SetNameAndAvatar(name, PlayerModel::Instance().ImageId());
    Offline::Instance().OnGuideComplete();
    player.Settle();
    EXPECT_EQ(PlayerModel::Instance().Name(), before) << "told at once";
    EXPECT_TRUE(player.SeesText("That name cannot be used."));
    ASSERT_TRUE(player.IsOpen(WindowType::Window_ChangeName));
    EXPECT_EQ(player.TextOf("InputField_Name"), name);
    EXPECT_EQ(PlayerModel::Instance().FreeCnTimes(), 2);
    // Closed here so that the check after the repeated end can tell that no new window was opened.
    WindowManager::HideWindow(WindowType::Window_ChangeName);

    // The end repeated, as after a lost answer, says it no more.
    Offline::Instance().OnGuideComplete();
    player.Settle();
    EXPECT_FALSE(player.IsOpen(WindowType::Window_ChangeName));
    player.Restart();
    EXPECT_TRUE(PlayerModel::Instance().finishOfflineGuide());
    EXPECT_EQ(PlayerModel::Instance().Name(), before);
    EXPECT_FALSE(player.IsOpen(WindowType::Window_ChangeName));
  }
  // A free name is taken and says nothing.
  player.Give([](sandbox::Player& server_player) {
    server_player.State<msg::DHumanRecord>().setFinishOfflineGuide(false);
    server_player.Human().setFreeCnTimes(1);
  });
  Offline::Instance().SetNameAndAvatar("Brightwater", PlayerModel::Instance().ImageId());
  Offline::Instance().OnGuideComplete();
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Name(), "Brightwater");
  EXPECT_FALSE(player.SeesText("That name cannot be used."));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_ChangeName));
  EXPECT_EQ(PlayerModel::Instance().FreeCnTimes(), 1);
}

}  // namespace
