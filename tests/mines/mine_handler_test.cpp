/*
 * Feeds server replies about mines to the client in a played game and checks what it keeps, shows
 * or asks for next. The log test calls the log model directly, while the others push a reply
 * through the player. The models and preferences are shared state, so a test sets the fields its
 * outcome depends on before it pushes.
 */
#include <gmock/gmock.h>

#include "core/notification_manager.h"
#include "engine/storage/preferences.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "protocol/mines.pb.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"

namespace {

using MineHandler = PlayedGame;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

msg::DMineBattleLog Log(int id, bool attacker) {
  msg::DMineBattleLog log;
  log.setId(id);
  log.setIsAttacker(attacker);
  return log;
}

// The ids come out in the container's own order, so ElementsAre on them checks the sorting as well
// as the contents.
std::vector<int> Ids(const MineBattleLogModel::Logs& logs) {
  std::vector<int> ids;
  for (const auto& [id, log] : logs) ids.push_back(id);
  return ids;
}

TEST_F(MineHandler, ACollectedCarReportsAtLeastOne) {
  Scope listening;
  std::vector<int> amounts;
  Listen<int>(ApplicationCMD::MineCarCollectSuccess,
              {listening, [&](int amount) { amounts.push_back(amount); }});
  for (const int amount : {0, 250}) {
    msg::SCObtainCarReward reply;
    reply.setResult(true);
    reply.setCollectAmount(amount);
    player.Push(reply);
  }
  // Here the amount is never set, unlike the explicit 0 above. Both must be reported as 1, while
  // 250 passes unchanged.
  msg::SCObtainCarReward absent;
  absent.setResult(true);
  player.Push(absent);
  EXPECT_THAT(amounts, testing::ElementsAre(1, 250, 1));
}

TEST_F(MineHandler, AMatchIsKeptOnlyForTheFightBeingPrepared) {
  msg::DMineInfo tapped;
  tapped.setMineId(8);
  Mines().mCurClickMine = std::make_shared<msg::DMineInfo>(tapped);
  Mines().mineBattleType = MineBattleType::Mine;
  struct Case {
    int type;
    int64_t target;
    bool kept;
  };
  // Mine 8 was tapped for a fight of type Mine. The first case has the right type but mine 7, the
  // second the right mine but type 2, and only the third agrees on both.
  for (const Case& each : {Case{1, 7, false}, Case{2, 8, false}, Case{1, 8, true}}) {
    // Cleared before each push, so a pointer found afterwards can only come from this reply.
    Mines().mMineMatchInfo = nullptr;
    msg::SCMineMatch reply;
    reply.setResult(true);
    reply.setPvpBattleType(each.type);
    reply.setTargetId(each.target);
    reply.setRewards("1,6,10,20");
    reply.setOpponentInfo(msg::DMineMatchInfo());
    if (!each.kept) ExpectError("SCMineHandler OnSCMineMatch Fail");
    player.Push(reply);
    EXPECT_EQ(Mines().mMineMatchInfo != nullptr, each.kept) << each.type << " " << each.target;
  }
  EXPECT_EQ(Mines().matchReward, "1,6,10,20");
}

TEST_F(MineHandler, AViewOfAMineThatIsGoneOffersTheListAgain) {
  for (const int code : {101, 102, 103}) {
    msg::SCMineView reply;
    reply.setResult(false);
    reply.setErrorCode(code);
    player.Push(reply);
    player.Settle();
    EXPECT_EQ(player.IsOpen(WindowType::Window_TwiceNotarize), code != 103) << code;
    // Code 103 opens no window, so there is no button to press. For 101 and 102, pressing OK must
    // bring a fresh mine list from the server.
    if (code == 103) continue;
    player.Click("GameButton_OK");
    player.WaitFor<msg::SCMineInfos>();
  }
}

TEST_F(MineHandler, AFailedVideoRewardIsStillMarkedDelivered) {
  // Starts at 0, so the 1 read below can only come from the failed reply.
  Service<Preferences>().SetInt("HasGetRewardVideo", 0);
  msg::SCWatchVideoComplete reply;
  reply.setResult(false);
  player.Push(reply);
  EXPECT_EQ(Service<Preferences>().GetInt("HasGetRewardVideo"), 1);
}

TEST_F(MineHandler, LogsKeepTheHighestIdFirstAndSplitByWhoAttacked) {
  msg::SCMineInit init;
  // The ids arrive unsorted, and only 5 is a defence.
  for (const int id : {3, 9, 5}) init.addLogs(Log(id, id != 5));
  MineBattleLogModel& logs = MineBattleLogModel::Instance();
  logs.OnMineBattleLogInit(&init);
  EXPECT_THAT(Ids(logs.logs), testing::ElementsAre(9, 5, 3));
  EXPECT_THAT(Ids(logs.attackLogs), testing::ElementsAre(9, 3));
  EXPECT_THAT(Ids(logs.defLogs), testing::ElementsAre(5));

  msg::SCMineUpdate update;
  // Log 5 was a defence and is now an attack, so it has to move between the lists and not appear
  // in both. Log 12 is new, 3 goes away, and deleting the unknown 40 changes nothing.
  update.addLogMod(Log(5, true));
  update.addLogMod(Log(12, false));
  update.addLogDel(3);
  update.addLogDel(40);
  logs.OnMineBattleLogUpdate(&update);
  EXPECT_THAT(Ids(logs.attackLogs), testing::ElementsAre(9, 5));
  EXPECT_THAT(Ids(logs.defLogs), testing::ElementsAre(12));

  // A null message must be tolerated. The empty one after it replaces the whole set, which leaves
  // all three lists empty.
  logs.OnMineBattleLogInit(nullptr);
  logs.OnMineBattleLogInit(&msg::SCMineInit::default_instance());
  EXPECT_TRUE(logs.logs.empty() && logs.attackLogs.empty() && logs.defLogs.empty());
}

}  // namespace
