/*
 * Checks how the mine model takes in list replies and later updates, and when it ignores them.
 * Replies come either from a script that answers the client's own request or from a direct push.
 * Battle state, quest marks and mine data live in singletons, so the order of pushes and
 * assignments within a test matters.
 */
#include "battle/model/battle_manager.h"
#include "campaign/model/mode_models.h"
#include "core/notification_manager.h"
#include "mines/model/mine_battle_model.h"
#include "protocol/mines.pb.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using MineWar = PlayedGame;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

msg::DMineInfo Mine(int id, int power) {
  msg::DMineInfo mine;
  mine.setMineId(id);
  mine.setPower(power);
  return mine;
}

TEST_F(MineWar, TheListHoldsTheLastReplyAndIsPatchedOutsideBattles) {
  Scope listening;
  int patches = 0;
  Listen(ApplicationCMD::MINE_UPDATE_ALL_SHOWN_LIST, {listening, [&] { ++patches; }});
  msg::SCMineInfos reply;
  reply.setLevel(2);
  // The pages come out of order, so the range 15 to 17 has to be found from their numbers and not
  // from the first and last entry.
  for (const int number : {17, 15, 16}) {
    msg::DMinePageInfo page;
    page.setPage(number);
    page.addMines(Mine(number, 100));
    reply.addPages(page);
  }
  player.Server().Script<msg::CSMineInfos>(reply);
  Mines().RequestMineInfo(25, false, true, false);
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSMineInfos>().at(0).getPage(), 15);
  EXPECT_EQ(std::pair(Mines().curMinPageIndex, Mines().curMaxPageIndex), std::pair(15, 17));

  const auto push = [&](int level, int mine) {
    msg::DMineVersionInfo list;
    list.setLevel(level);
    list.setVersion(5);
    msg::SCMineInfoUpdate update;
    update.addRefresh(list);
    update.addChange(Mine(mine, 900));
    player.Push(update);
  };
  // Two pushes that must be ignored: the first is for level 1 while the list held is level 2, the
  // second has the right level but comes during a battle.
  push(1, 99);
  BattleManager::Instance().IsInBattle = true;
  push(2, 16);
  EXPECT_FALSE(Mines().isForceUpdate);
  EXPECT_EQ(patches, 0);

  BattleManager::Instance().IsInBattle = false;
  // The same push as the one ignored in battle now counts once, and the power of mine 16 goes from
  // 100 to 900.
  push(2, 16);
  EXPECT_TRUE(Mines().isForceUpdate);
  EXPECT_EQ(patches, 1);
  EXPECT_EQ(Mines().GetMinePageInfoByPage(16)->getMines().at(0).getPower(), 900);
}

TEST_F(MineWar, AnUpdateChangesOnlyWhatItCarries) {
  // The energy before any update, so that the 4 read later is known to come from the pushed team.
  EXPECT_EQ(Mines().GetEnergyByTeamId(301), 5);
  QuestMapModel::Instance().questRedDot = 2;
  msg::DMineTeamInfo team;
  team.setTeamId(301);
  team.setEnergy(4);
  msg::SCMineUpdate update;
  update.addWarInfoMod(team);
  update.setNewLogAmount(3);
  update.setActivityUpdate(true);
  update.setActivity(msg::DMineActivity());
  player.Push(update);
  // An update with nothing set must leave the energy, the marks and the activity as they were.
  player.Push(msg::SCMineUpdate());
  EXPECT_EQ(Mines().GetEnergyByTeamId(301), 4);
  // The 2 set on the quest model plus 3 new logs make 5, while the log mark counts the 3 alone.
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::Quests), 5);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::QuestsMineLog), 3);
  EXPECT_TRUE(Mines().mineActivity && Mines().mMineCarInfo);

  msg::SCMineUpdate ending;
  // The flag without an activity means that it has ended. The empty update above lacked the flag
  // too, and so kept the activity.
  ending.setActivityUpdate(true);
  player.Push(ending);
  EXPECT_FALSE(Mines().mineActivity);
}

}  // namespace
