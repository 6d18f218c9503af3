/*
 * Exercises the support code around battles: the keep-alive ping, the battle log file, the
 * background queue, and the models that hold an account's raids, teams and other state. The first
 * three tests drive their code directly, without a fixture. The others run on PlayedGame, where
 * player pushes server messages and the test then reads the model singletons, so a push has to
 * come before the check that depends on it. The last test fills many of those singletons for one
 * account, switches to another and looks for leftovers.
 */
#include <future>

#include "activities/model/power_exemption_model.h"
#include "alliance/model/alliance_model.h"
#include "battle/model/background_tasks.h"
#include "battle/model/battle_log_model.h"
#include "battle/model/battle_log_report.h"
#include "battle/model/battle_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "campaign/model/world_map_model.h"
#include "config/game_config.h"
#include "engine/base/clock.h"
#include "engine/storage/files.h"
#include "guide/model/guide_manager.h"
#include "mines/model/mine_battle_model.h"
#include "net/net.h"
#include "platform/sdk_constants.h"
#include "platform/sdk_manager.h"
#include "player/model/mode_energy.h"
#include "player/model/player_model.h"
#include "protocol/pvp.pb.h"
#include "protocol/raid_contest.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "shop/model/shop_model.h"
#include "social/model/new_chat_model.h"
#include "social/model/other_player_info_model.h"
#include "tests/support/played_game.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::Key;

// The steps bring the clock to 61, 90, 121 and 121.5. The ping at 61 goes out; at 90 only 29
// seconds have passed since, and at 121 exactly 60, which is still too few. At 121.5 the gap is
// 60.5, so the second ping goes out.
TEST(BattlePing, SendsAtMostOncePerKeepAliveTime) {
  Scope listening;
  std::vector<double> sent_at;
  Net::Hooks().SendWait.Add(listening, [&] { sent_at.push_back(Clock::RealTime()); });
  for (const double step : {61.0, 29.0, 31.0, 0.5}) {
    Clock::Advance(step);
    BattlePingManager::Instance().SendBattlePing();
  }
  EXPECT_THAT(sent_at, ElementsAre(61, 121.5));
}

TEST(BattleLogFile, StartsAfreshForEachBattleAndNeverOnline) {
  const TempDir folder;
  // No battle has started yet, so this line has no log to go to and must be dropped without an
  // error.
  BattleLogReport::LoggerCallBack("too early");
  for (const char* line : {"first", "second"}) {
    BattleLogReport::OnBattleStartReadyLogger(folder.Path());
    BattleLogReport::LoggerCallBack(line);
  }
  // With this flag set, the start of a battle neither empties the file nor opens it for writing,
  // so the second battle's text is still there at the end.
  GameConfigManager::Instance().OnLineUrlLogin = true;
  BattleLogReport::OnBattleStartReadyLogger(folder.Path());
  BattleLogReport::LoggerCallBack("online");
  // The file begins with the UTF-8 byte order mark, and "first" is gone because the second start
  // replaced the whole file.
  EXPECT_EQ(ReadFile(folder.Path() / "BattleLogic.Log"), "\xEF\xBB\xBFsecond\n");
}

TEST(BackgroundTasks, RunInOrderPastAFailureAndMayQueueMore) {
  std::string order;
  std::promise<void> done;
  // Declared after order and done, so it is destroyed before them; the tasks hold references to
  // both.
  BackgroundTasks tasks;
  // The queue must outlive this exception: if it stopped here, the promise would never be set and
  // the wait below would not return.
  tasks.Add([] { throw std::runtime_error("dropped"); });
  tasks.Add([&] {
    // Queued from within a running task, before 'a' is appended. The result "ab" shows that the
    // new task waits for the current one to finish.
    tasks.Add([&] {
      order += 'b';
      done.set_value();
    });
    order += 'a';
  });
  done.get_future().wait();
  EXPECT_EQ(order, "ab");
}

using Raids = PlayedGame;

TEST_F(Raids, TheLogKeepsTheNewestFirstAndTheLatestAttacksApart) {
  msg::SCBattleLogUpdate update;
  for (const int id : {7, 9, 8}) {
    msg::DBattleLog log;
    log.setId(id);
    log.setIsAttacker(id != 8);
    update.addAdds(log);
  }
  // Log 7 is added and deleted by the same update and must end up gone. Of the other two, 9 comes
  // before 8, and only 8, where the player is not the attacker, is also in enemyRaidlogs.
  update.addDels(7);
  player.Push(update);
  const BattleLogModel& model = BattleLogModel::Instance();
  EXPECT_THAT(model.logs, ElementsAre(Key(9), Key(8)));
  EXPECT_THAT(model.enemyRaidlogs, ElementsAre(Key(8)));
}

TEST_F(Raids, TheContestsStateGivesItsTeamAndItsEnergy) {
  EXPECT_EQ(PvpBoxModel::Instance().status, PvpBoxModel::kFilling);
  RaidsModel::Instance().mSCRaidContestInit = nullptr;  // The sandbox runs a season for everyone.
  EXPECT_FALSE(TournamentEnergy());
  msg::SCRaidContestInit init;
  init.setModel(3);
  player.Push(init);
  // A season without a contest of the player's own gives no team, which reads as 0.
  EXPECT_EQ(RaidsModel::Instance().CurrentTeamId(), 0);

  msg::DRaidContest contest;
  contest.setRaidContestStatus(2);
  contest.setEnergy(2);
  msg::SCRaidContestUpdate update;
  update.setRaidContest(contest);
  player.Push(update);
  EXPECT_EQ(RaidsModel::Instance().CurrentTeamId(), TeamType::TournamentAtkTeamID);
  EXPECT_EQ(TournamentEnergy()->Text(), "2/3");
}

using TwoAccounts = PlayedGame;

TEST_F(TwoAccounts, TheSecondSeesNothingOfTheFirst) {
  player.Sdk().owner = "Ada";
  SDKManager::Instance().BindThirdUser(SDKConstants::TAG_GOOGLE);
  player.Wait(2);
  const int64_t first = PlayerModel::Instance().ID();
  EditTeamNewModel::Instance().GetTeamData(2)->teamName = "Mine";
  EditTeamNewModel::Instance().SetLastPveAttackTeamId(2);
  EditTeamNewModel::Instance().SetAllianceWarAtkTeamUsedHero({1});
  MineBattleModel::Instance().newAddLog = 3;
  WorldMapModel::Instance().CurMapId = 2;
  GuideManager::Instance().SetGuideId(1180001);
  msg::SCRaidContestInit contest;
  contest.setSn(99);
  player.Push(contest);
  ShopModel::Instance().gemQueue.push_back(550);
  PowerExemptionModel::Instance().mSCRurozuviBoonInfo.emplace();
  AllianceModel::Instance().SearchAllianceInfoList.emplace_back();
  NewChatModel::Instance().blackUserList.emplace_back();
  OtherPlayerInfoModel::Instance().id = first;

  player.Sdk().owner = "Brom";
  SDKManager::Instance().SwitchThirdUser(SDKConstants::TAG_GOOGLE);
  player.Settle();
  player.LogIn();
  // If the switch had led back to the same account, the checks below would prove nothing, so the
  // test ends here.
  ASSERT_NE(PlayerModel::Instance().ID(), first);
  EXPECT_EQ(EditTeamNewModel::Instance().GetTeamData(2)->TeamName(), "Team 2");
  EXPECT_EQ(EditTeamNewModel::Instance().LastPveAttackTeamId(), 1);
  EXPECT_FALSE(EditTeamNewModel::Instance().IsAllianceWarAtkTeamUsed(1));
  // The second account may have a count of its own, so only the value 3 is ruled out, not any
  // count at all.
  EXPECT_NE(MineBattleModel::Instance().newAddLog, 3) << "the first account's count";
  EXPECT_EQ(WorldMapModel::Instance().CurMapId, 1);
  EXPECT_FALSE(GuideManager::Instance().IsGuide());
  // The sandbox may already have sent the new account its season, so either no season or one with
  // another sn is right.
  const auto& contest_now = RaidsModel::Instance().mSCRaidContestInit;
  EXPECT_TRUE(!contest_now || contest_now->getSn() != 99) << "the first account's season";
  EXPECT_THAT(ShopModel::Instance().gemQueue, testing::IsEmpty());
  EXPECT_FALSE(PowerExemptionModel::Instance().mSCRurozuviBoonInfo);
  EXPECT_THAT(AllianceModel::Instance().SearchAllianceInfoList, testing::IsEmpty());
  EXPECT_THAT(NewChatModel::Instance().blackUserList, testing::IsEmpty());
  EXPECT_EQ(OtherPlayerInfoModel::Instance().id, 0);
}

}  // namespace
