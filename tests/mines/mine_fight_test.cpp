// Fights in the mine war as a player meets them: a mine attacked from its list, won or lost, a
// revenge from the log, and a team without energy.
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "battle/model/battle_server_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "config/tables/conf_mine_template.h"
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/layout/layout_group.h"
#include "heroes/model/hero_data.h"
#include "items/model/item_model.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/params.h"
#include "mines/ui/mine_battle_result_window.h"
#include "mines/ui/mine_level_drop_down.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/battle_result.pb.h"
#include "protocol/common.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/system.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "tests/mines/mine_list_slots.h"
#include "tests/support/english_numbers.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kTeam = 301;
constexpr int kEnergyItem = 4004;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

class MineFights : public PlayedGame {
 protected:
  // Team 301 fights with the heroes of team 1, and has this much energy.
  void ManTheTeam(int energy) {
    player.Give([energy](sandbox::Player& account) {
      auto& teams = account.State<msg::SCTeamUpdate>();
      msg::DTeam team = teams.getTeams().Get(0);
      team.setTeamType(kTeam);
      teams.addTeams(team);
      account.Send(teams);
      msg::SCMineInit& war = account.State<msg::SCMineInit>();
      war.mutableWarInfos().Mutable(0)->setEnergy(energy);
      account.Send(war);
    });
    player.Settle();
  }

  // From the mine list to the battle screen, through the mine's menu and the ready window.
  void AttackTheFirstNormalMine() {
    ReadyToAttackTheFirstNormalMine();
    player.Click("GameButton_Fight");
  }

  void ReadyToAttackTheFirstNormalMine() {
    player.Open(WindowType::Window_MineWarReady);
    player.Click("GameButton_Fight");
    player.WaitFor<msg::SCMineInfos>();
    player.Settle();
    // The goblins' mines come after the held ones.
    normal = SlotOf(player, [](const msg::DMineInfo& mine) {
      const auto row = ConfMineTemplate::Get(mine.getMineSn());
      return mine.getIsNpc() && !mine.getIsLock() && row && row->type == MineType::Normal;
    });
    ASSERT_FALSE(normal.empty());
    player.Click(normal + "/ItemIcon");
    player.WaitForWindow(WindowType::Window_MineOperate);
    player.Click("GameButton_Attack");
    player.WaitForWindow(WindowType::Window_MineReadyToBattle);
    player.WaitFor<msg::SCMineMatch>();
    player.Settle();
  }

  // From a mine of the list, through its menu, to the ready window and its match.
  void AttackFromTheList(const std::string& mine) {
    player.Click(mine + "/ItemIcon");
    player.WaitForWindow(WindowType::Window_MineOperate);
    player.Click("GameButton_Attack");
    player.WaitFor<msg::SCMineMatch>();
    player.Settle();
  }

  // The battle that has begun, ended by the sample battle's button for that outcome, to its result.
  void EndTheBattleWith(const char* outcome) {
    player.WaitForScreen(ScreenType::BATTLE_SCREEN);
    player.Click(outcome);
    player.WaitForWindow(WindowType::Window_MineBattleResult);
  }

  // The ready window's Fight, and the battle to that outcome.
  void FightTo(const char* outcome) {
    player.Click("GameButton_Fight");
    EndTheBattleWith(outcome);
  }

  // The defence log's revenge on the last attacker.
  void TakeRevenge() {
    player.Open(WindowType::Window_MineBattleLog);
    player.Click("Toggle_Defence");
    player.Click("gameButton_Revenge");
  }

  // The first normal mine taken, and lost to a rival while the player is away.
  void LoseAMineWhileAway() {
    ManTheTeam(5);
    AttackTheFirstNormalMine();
    EndTheBattleWith("GameButton_Win");
    player.Click("GameButton_Next");
    player.WaitForWindow(WindowType::Window_MineWarReady);
    player.Quit();
    player.Server().MoveClock(std::chrono::minutes(11));
    player.LogIn();
  }

  // The slot of the normal mine attacked last, where the list shows it once it is taken.
  std::string normal;

  int Cells() { return player.Find<Grid>("Rect_Rewards")->GetNode().ChildCount(); }
  int Energy() { return Mines().GetEnergyByTeamId(kTeam); }
};

TEST_F(MineFights, TheTeamIsEditedForTheMineWarAndAWonAttackTakesTheMine) {
  player.Click("GameButton_mines");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  player.Click("GameButton_EditTeam");
  player.WaitForWindow(WindowType::Window_EditTeamMineWar);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_EditTeamMineWar));

  const int64_t ore = PlayerModel::Instance().Ore();
  const int64_t food = PlayerModel::Instance().Food();
  ReadyToAttackTheFirstNormalMine();
  // A normal mine promises 50 to 100 ore and a flask.
  EXPECT_EQ(player.Find<Row>("Window_MineReadyToBattle/Rect_Rewards")->GetNode().ChildCount(), 2);
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  EXPECT_TRUE(player.SeesText("Goblins"));
  player.Click("GameButton_Win");
  player.WaitForWindow(WindowType::Window_MineBattleResult);
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_battle_result_win_title")));
  EXPECT_TRUE(player.Sees("player/winner"));
  EXPECT_FALSE(player.Sees("other_player/winner"));

  // The ore, then the flask, a moment apart: what the ready window promised and nothing else.
  EXPECT_EQ(Cells(), 0);
  for (int shown = 1; shown <= 2; ++shown) {
    player.Wait(Window_MineBattleResultScript::kCellPause);
    EXPECT_EQ(Cells(), shown);
  }
  player.Wait(1);
  EXPECT_EQ(Cells(), 2);
  EXPECT_FALSE(player.Sees("Text_Empty"));
  EXPECT_GE(PlayerModel::Instance().Ore() - ore, 50);
  EXPECT_LE(PlayerModel::Instance().Ore() - ore, 100);
  EXPECT_EQ(PlayerModel::Instance().Food(), food);
  EXPECT_TRUE(Mines().IsOccupying(kTeam));
  EXPECT_EQ(Energy(), 4);
  // The log names the ore and the flask alike.
  const auto& logs = MineBattleLogModel::Instance().logs;
  ASSERT_FALSE(logs.empty());
  const auto& loot = logs.begin()->second->getBonus();
  ASSERT_EQ(loot.size(), 2U);
  EXPECT_EQ(loot.at(0).getAmount(), PlayerModel::Instance().Ore() - ore);
  EXPECT_EQ(loot.at(1).getType(), static_cast<int>(sandbox::Kind::kItem));

  player.Click("GameButton_Next");
  player.WaitForScreen(ScreenType::SCREEN_QUEST);
  player.WaitForWindow(WindowType::Window_MineWarReady);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineList));
}

// A mine taken is held by the team that took it, with its heroes and power, and cannot be
// attacked again; it can be lost while the player is away, to a rival with heroes of their own.
TEST_F(MineFights, ATakenMineShowsTheTeamThatHoldsItUntilARivalTakesIt) {
  player.Open(WindowType::Window_MineBattleLog);
  player.Click("Toggle_Defence");
  EXPECT_FALSE(player.Sees("MineBattleLogItem")) << "a new account has not been raided";
  player.Back();

  ManTheTeam(5);
  AttackTheFirstNormalMine();
  EndTheBattleWith("GameButton_Win");
  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.Settle();
  // The player's own mine comes first.
  ToTheFirstPage(player);
  player.Click(normal + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  EXPECT_EQ(Mines().mCurClickMine->getTargetName(), PlayerModel::Instance().Name());
  std::set<int64_t> team;
  for (const auto& hero : EditTeamNewModel::Instance().GetTeamHeroList(kTeam)) {
    if (hero) team.insert(hero->ID);
  }
  ASSERT_FALSE(team.empty());
  // The power of the team as the war's own window counts it.
  const int power =
      EditTeamNewModel::Instance().GetShowTeamData(kTeam)->GetTeamCostAndPower().power;
  EXPECT_EQ(player.TextOf(normal + "/power_bg/power"), InEnglish(power));

  // Its attack is grey and says why; its defenders are the team.
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Attack")->IsButtonEnable);
  player.Click("GameButton_Attack");
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msghint_myself")));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  player.Click("GameButton_Info");
  std::set<int64_t> defenders;
  const msg::SCMineView view = player.WaitFor<msg::SCMineView>();
  for (const auto& hero : view.getOpponentInfo()->getHeros()) {
    defenders.insert(hero.getHero()->getId());
  }
  EXPECT_EQ(defenders, team);
  player.Settle();
  WindowManager::HideWindow(WindowType::Window_MineTeamInfo);
  WindowManager::HideWindow(WindowType::Window_MineOperate);
  WindowManager::HideWindow(WindowType::Window_MineList);

  player.Quit();
  player.Server().MoveClock(std::chrono::minutes(11));
  player.LogIn();
  EXPECT_FALSE(Mines().IsOccupying(kTeam));
  const auto& logs = MineBattleLogModel::Instance().defLogs;
  ASSERT_EQ(logs.size(), 1);
  EXPECT_GE(logs.begin()->second->getCreateTime(), Clock::UnixMillis() - 11 * 60 * 1000);
  const std::string foe = logs.begin()->second->getTargetName();
  player.Open(WindowType::Window_MineBattleLog);
  player.Click("Toggle_Defence");
  player.Click("MineBattleLogItem/bg");
  const msg::SCMineDetailView profile = player.WaitFor<msg::SCMineDetailView>();
  ASSERT_TRUE(profile.getResult());
  for (const auto& hero : profile.getOpponentInfo()->getHeros()) {
    EXPECT_FALSE(team.contains(hero.getHero()->getId())) << "the rival fights with their own";
  }
  player.Wait(1);
  EXPECT_TRUE(player.Sees("Rect_Player"));
  EXPECT_TRUE(player.SeesText(foe));
}

// A holder has one name from the list to the battle and its result.
TEST_F(MineFights, AHolderIsNamedAlikeFromTheListToTheResult) {
  ManTheTeam(5);
  player.Open(WindowType::Window_MineWarReady);
  player.Click("GameButton_Fight");
  player.WaitFor<msg::SCMineInfos>();
  player.Settle();
  const std::string held = SlotOf(player, [](const msg::DMineInfo& mine) {
    const auto row = ConfMineTemplate::Get(mine.getMineSn());
    return mine.getTargetName() == "#Edda" && !mine.getIsLock() && row && row->isAttackable;
  });
  ASSERT_FALSE(held.empty());
  EXPECT_THAT(player.TextOf(held + "/Text_Name"), testing::HasSubstr("Edda"));
  AttackFromTheList(held);
  ASSERT_EQ(Mines().mCurClickMine->getTargetName(), "#Edda");
  for (const int place : {0, 1, 2}) {
    SCOPED_TRACE(place);
    if (place == 1) {
      player.Click("GameButton_Fight");
      player.WaitForScreen(ScreenType::BATTLE_SCREEN);
    }
    if (place == 2) EndTheBattleWith("GameButton_Win");
    EXPECT_TRUE(player.SeesText("Edda"));
    EXPECT_FALSE(player.SeesText("#Edda"));
  }
  // The log names the holder alike; the player's own attack is no new log to be flagged.
  player.Settle();
  player.Open(WindowType::Window_MineBattleLog);
  EXPECT_EQ(player.TextOf("Window_MineBattleLog/name"), "Edda");
  EXPECT_EQ(Mines().newAddLog, 0);
}

// A refused fight closes the window that prepared it and shows the list anew; goblins hold a poor
// mine as well as any other, so it may be fought.
TEST_F(MineFights, ARefusedFightClosesTheReadyWindowAndAGoblinPoorMineIsFought) {
  ManTheTeam(5);
  msg::SCMineBattle refusal;
  refusal.setResult(false);
  refusal.setErrorCode(205);
  player.Server().Script<msg::CSMineBattle>(refusal);
  ReadyToAttackTheFirstNormalMine();
  const size_t asked = player.Server().Requests<msg::CSMineInfos>().size();
  player.Click("GameButton_Fight");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msghint_defender_changed")));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineList));
  EXPECT_GT(player.Server().Requests<msg::CSMineInfos>().size(), asked);

  // A team that the server finds without energy is offered a flask, and the fight stays ready.
  refusal.setErrorCode(203);
  player.Server().Script<msg::CSMineBattle>(refusal);
  AttackFromTheList(normal);
  player.Click("GameButton_Fight");
  player.WaitForWindow(WindowType::Window_MineOutOfEnergy);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  player.Click("GameButton_Right1");
  player.Click("Window_MineReadyToBattle/GameButton_Close");

  // A refused match closes the ready window as well, and says why.
  msg::SCMineMatch gone;
  gone.setResult(false);
  gone.setErrorCode(101);
  player.Server().Script<msg::CSMineMatch>(gone);
  AttackFromTheList(normal);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msghint_mine_deleted")));
  player.Click("Window_TwiceNotarize/GameButton_Close");

  const std::string poor = SlotOf(player, [](const msg::DMineInfo& mine) {
    const auto row = ConfMineTemplate::Get(mine.getMineSn());
    return mine.getIsNpc() && !mine.getIsLock() && row && row->type == MineType::Poor;
  });
  ASSERT_FALSE(poor.empty());
  player.Click(poor + "/ItemIcon");
  player.WaitForWindow(WindowType::Window_MineOperate);
  ASSERT_TRUE(Mines().mCurClickMine->getIsNpc());
  player.Click("GameButton_Attack");
  player.WaitFor<msg::SCMineMatch>();
  player.Settle();
  player.Click("GameButton_Fight");
  EXPECT_TRUE(player.WaitFor<msg::SCMineBattle>().getResult());
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

// A team that holds a mine cannot fight: the ready window says so, and a recall frees the mine in
// the list at once.
TEST_F(MineFights, ADiggingTeamIsRecalledAndTheListFollows) {
  ManTheTeam(5);
  AttackTheFirstNormalMine();
  EndTheBattleWith("GameButton_Win");
  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  ASSERT_TRUE(Mines().IsOccupying(kTeam));
  // The digging team's row names its mine as the list does, without mark-up around it.
  EXPECT_TRUE(player.SeesText(Tr("minewar_mining_area_name", 1) + " "));
  EXPECT_FALSE(player.SeesText("<" + Tr("minewar_mining_area_name", 1)));
  const std::string own = PlayerModel::Instance().Name();

  player.Click("GameButton_Fight");
  player.Settle();
  ToTheFirstPage(player);
  EXPECT_THAT(player.TextOf(normal + "/Text_Name"), testing::HasSubstr(own));
  // An event mine held by a rival: a tap on its crossed swords prepares the attack, and the
  // fight says why no team can go.
  const std::string rival = SlotOf(player, [&](const msg::DMineInfo& mine) {
    const auto row = ConfMineTemplate::Get(mine.getMineSn());
    return !mine.getIsNpc() && !mine.getIsLock() && mine.getTargetName() != own && row &&
           row->type == MineType::Active;
  });
  ASSERT_FALSE(rival.empty());
  ASSERT_TRUE(player.Sees(rival + "/power_bg/Image_Power"));
  player.Click(rival + "/power_bg");
  player.WaitForWindow(WindowType::Window_MineOperate);
  player.Click("GameButton_Attack");
  player.WaitFor<msg::SCMineMatch>();
  player.Settle();
  EXPECT_TRUE(player.Sees("Text_NoTeam"));
  EXPECT_FALSE(
      player.Find<GameButton>("Window_MineReadyToBattle/GameButton_Fight")->IsButtonEnable);
  // The tap says why and closes the ready window, leaving the list as it was.
  player.Click("GameButton_Fight");
  EXPECT_TRUE(player.SeesText(Tr("mine_ready_recall_first")));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  EXPECT_TRUE(player.Sees(rival + "/power_bg"));
  EXPECT_TRUE(player.Server().Requests<msg::CSMineBattle>().size() == 1);
  ToTheFirstPage(player);
  player.Back();
  player.WaitForWindow(WindowType::Window_MineWarReady);

  player.Click("GameButton_Back");
  player.Click("Window_TwiceNotarize/GameButton_Notarize");
  EXPECT_TRUE(player.WaitFor<msg::SCCallTeamBack>().getResult());
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_battle_status_idle")));
  player.Click("GameButton_Fight");
  player.Settle();
  EXPECT_THAT(player.TextOf(normal + "/Text_Name"), testing::Not(testing::HasSubstr(own)));
}

TEST_F(MineFights, ALostAttackOffersAVideoThatGivesTheTeamAPointBack) {
  ManTheTeam(5);
  AttackTheFirstNormalMine();
  EndTheBattleWith("GameButton_Lose");
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_battle_result_lose_title")));
  EXPECT_TRUE(player.Sees("other_player/winner"));
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("Text_Empty"));
  EXPECT_FALSE(Mines().IsOccupying(kTeam));
  EXPECT_EQ(Energy(), 4);

  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_MineWarRecoverEnergy);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineBattleResult));
  player.WaitUntil([&] { return !player.Sees("rotator"); });
  player.Click("content/GameButton_OK");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); });
  player.Click("Button_CloseAd");
  EXPECT_TRUE(player.WaitFor<msg::SCWatchVideoComplete>().getResult());
  player.WaitForScreen(ScreenType::SCREEN_QUEST);
  player.WaitForWindow(WindowType::Window_MineList);
  EXPECT_EQ(Energy(), 5);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineBattleResult));
}

// Fleeing loses the fight under a title of its own, and only that fight: the next loss is a loss.
TEST_F(MineFights, AFledFightIsNamedSoOnce) {
  ManTheTeam(5);
  AttackTheFirstNormalMine();
  EndTheBattleWith("GameButton_Flee");
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_battle_result_run_title")));
  EXPECT_TRUE(player.Sees("other_player/winner"));
  EXPECT_FALSE(Mines().IsOccupying(kTeam));
  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_MineWarRecoverEnergy);
  player.Click("content/GameButton_Close");
  player.WaitForScreen(ScreenType::SCREEN_QUEST);
  player.WaitForWindow(WindowType::Window_MineList);

  AttackFromTheList(normal);
  FightTo("GameButton_Lose");
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_battle_result_lose_title")));
}

TEST_F(MineFights, TheServerGivesVideoEnergyOnlyForAStartedAd) {
  ManTheTeam(3);
  msg::CSWatchVideoComplete claim;
  claim.setTeamId(kTeam);
  claim.setVideoSource(1);
  Net::Send(claim, true);
  EXPECT_FALSE(player.WaitFor<msg::SCWatchVideoComplete>().getResult());
  player.Settle();
  EXPECT_EQ(Energy(), 3);
}

TEST_F(MineFights, AFightIsRefusedWithoutItsMatchOrWithAnEmptyTeam) {
  ManTheTeam(5);
  msg::CSMineBattle fight;
  fight.setTeamId(kTeam);
  fight.setPvpBattleType(MineBattleType::Mine);
  fight.setBattleParam(1000103);
  fight.setIsNpc(true);
  fight.setTargetId(0);
  Net::Send(fight, true);
  const auto unmatched = player.WaitFor<msg::SCMineBattle>();
  EXPECT_FALSE(unmatched.getResult());
  EXPECT_EQ(unmatched.getErrorCode(), 205);
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msghint_defender_changed")));

  player.Give([](sandbox::Player& account) {
    auto& teams = account.State<msg::SCTeamUpdate>();
    for (msg::DTeam& team : teams.mutableTeams()) {
      if (team.getTeamType() == kTeam) team.mutableItems().Clear();
    }
    account.Send(teams);
  });
  // The match is the server's; the client, which asked without a mine tapped, ignores it.
  ExpectError("SCMineHandler OnSCMineMatch Fail");
  msg::CSMineMatch match;
  match.setPvpBattleType(MineBattleType::Mine);
  match.setTargetId(1000103);
  Net::Send(match, true);
  player.WaitFor<msg::SCMineMatch>();
  Net::Send(fight, true);
  EXPECT_EQ(player.WaitFor<msg::SCMineBattle>().getErrorCode(), 204);
  player.Settle();
  EXPECT_EQ(Energy(), 5);
}

TEST_F(MineFights, ARevengeFromTheLogIsFoughtOnceAndReturnsToTheFirstPage) {
  LoseAMineWhileAway();
  TakeRevenge();
  player.WaitForWindow(WindowType::Window_MineReadyToBattle);
  EXPECT_TRUE(player.SeesText(Tr("mine_ready_revenge_title")));
  player.WaitFor<msg::SCMineMatch>();
  player.Settle();
  FightTo("GameButton_Lose");
  // A lost revenge offers no video, and may be tried again.
  player.Click("GameButton_Next");
  player.WaitForScreen(ScreenType::SCREEN_QUEST);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineWarRecoverEnergy));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineList));

  TakeRevenge();
  player.WaitFor<msg::SCMineMatch>();
  player.Settle();
  FightTo("GameButton_Win");
  // A revenge takes no mine, and its title does not say that it did.
  EXPECT_THAT(player.TextOf("Text_Title"), testing::Not(testing::HasSubstr("Mine")));
  player.Wait(2);
  EXPECT_GT(Cells(), 0);
  player.Click("GameButton_Next");
  player.WaitForScreen(ScreenType::SCREEN_QUEST);
  player.Open(WindowType::Window_MineBattleLog);
  player.Click("Toggle_Defence");
  EXPECT_FALSE(player.Find<GameButton>("gameButton_Revenge")->IsButtonEnable);
}

// The ready window's Fight is lit only for a team that can go: grey without heroes or energy, and
// a tap on it then says why; lit, it starts the fight.
TEST_F(MineFights, TheReadyWindowsFightIsLitOnlyForATeamThatCanGo) {
  const auto lit = [&] {
    return player.Find<GameButton>("Window_MineReadyToBattle/GameButton_Fight")->IsButtonEnable;
  };
  // A new player's mine team has no hero yet.
  ReadyToAttackTheFirstNormalMine();
  EXPECT_FALSE(lit());
  player.Click("GameButton_Fight");
  EXPECT_TRUE(player.SeesText(Tr("mine_ready_no_hero")));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_MineReadyToBattle));
  player.Click("Window_MineReadyToBattle/GameButton_Close");

  ManTheTeam(0);
  AttackFromTheList(normal);
  EXPECT_FALSE(lit());
  player.Click("GameButton_Fight");
  player.WaitForWindow(WindowType::Window_MineOutOfEnergy);
  player.Click("GameButton_Right1");
  player.Click("Window_MineReadyToBattle/GameButton_Close");
  EXPECT_TRUE(player.Server().Requests<msg::CSMineBattle>().empty());

  ManTheTeam(5);
  AttackFromTheList(normal);
  EXPECT_TRUE(lit());
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

TEST_F(MineFights, ATeamWithoutEnergyIsRefilledWithAFlask) {
  ManTheTeam(0);
  AttackTheFirstNormalMine();
  player.WaitForWindow(WindowType::Window_MineOutOfEnergy);
  EXPECT_TRUE(player.Server().Requests<msg::CSMineBattle>().empty());
  const int64_t flasks = ItemModel::Instance().GetNumByID(kEnergyItem);
  player.Click("GameButton_Left");
  player.WaitForWindow(WindowType::Window_AddVit);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.WaitFor<msg::SCUseRecoverItem>().getResult());
  player.Settle();
  EXPECT_EQ(Energy(), 5);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kEnergyItem), flasks - 1);

  EXPECT_TRUE(player.Find<GameButton>("Window_MineReadyToBattle/GameButton_Fight")->IsButtonEnable);
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

// While the server has closed the mine war, both ways in say so and open nothing.
TEST_F(MineFights, AClosedWarIsSaidSoAtEachWayIn) {
  msg::DGameSwitch closed;
  closed.setSwitchKey("mine_war_special_control");
  closed.setSwitchValue(R"([{"p": "1", "v": ""}])");  // Closed for every version.
  msg::SCGameSwitchList switches;
  switches.addSwitchs(closed);
  player.Push(switches);
  player.Click("GameButton_mines");
  EXPECT_TRUE(player.SeesText(Tr("Function_close_text_tips")));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineWarReady));
  player.Click("Window_Dialog/GameButton_Notarize");
  player.OpenScreen(ScreenType::SCREEN_QUEST);
  player.Click("GameButton_MineWar");
  EXPECT_TRUE(player.SeesText(Tr("Function_close_text_tips")));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineWarReady));
}

// Only rows that exist are shown, resources in a fixed order before items.
TEST_F(MineFights, TheLevelDropDownUnfoldsRowByRowAndALockedLevelExplainsItself) {
  player.OpenScreen(ScreenType::SCREEN_QUEST);
  player.Click("GameButton_Lv");
  EXPECT_TRUE(player.Sees("LevelListGroup"));
  player.Wait(0.5);
  EXPECT_FALSE(MineListLvAnim::IsPlaying());
  EXPECT_EQ(player.Count("MineListLvItem"), Mines().maxMineLv);

  player.Click("MineListLvItem[1]/GameButton_Lv");
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_Minewar_msghint_area_lock", 0, 2).substr(0, 12)));
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("LevelListGroup"));

  player.Click("GameButton_Lv");
  player.Wait(0.5);
  // An open area opens its mines.
  player.Click("MineListLvItem[0]/GameButton_Lv");
  player.WaitFor<msg::SCMineInfos>();
  EXPECT_EQ(player.Server().Requests<msg::CSMineInfos>().back().getLevel(), 1);
  player.WaitForWindow(WindowType::Window_MineList);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("LevelListGroup"));
}

// The quest map is a map like the world map, with its face layer: backing out of the war lands
// there, and its bar leads back to the city.
TEST_F(MineFights, BackingOutOfTheWarLandsOnTheQuestMapWhichLeadsHome) {
  player.Give([](sandbox::Player& account) {
    msg::SCMineUpdate news;
    news.setNewLogAmount(1);
    account.Send(news);
  });
  player.OpenScreen(ScreenType::SCREEN_QUEST);
  EXPECT_TRUE(player.Sees("GameButton_MineWar/RedDot"));
  player.Click("GameButton_MineWar");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MineWarReady));
  EXPECT_EQ(player.Screen(), ScreenType::SCREEN_QUEST);
  EXPECT_TRUE(player.Sees("Image_Map"));
  player.Click("GameButton_home");
  player.WaitForScreen(ScreenType::HOME_SCREEN);
}

TEST_F(MineFights, RewardsAreSplitIntoResourcesAndItems) {
  msg::DDropInfo drop;
  drop.setExp(5);
  drop.setMine(30);
  drop.setFood(10);
  msg::DBonus& flask = drop.addBonus();
  flask.setType(2);
  flask.setAmountType(kEnergyItem);
  flask.setAmount(2);
  msg::DBonus& missing = drop.addBonus();
  missing.setType(2);
  missing.setAmountType(999999);
  missing.setAmount(1);
  msg::DBonus& resource = drop.addBonus();
  resource.setType(1);
  resource.setAmountType(2);
  resource.setAmount(7);
  std::vector<ReqBaseData> tokens;
  std::vector<ReqBaseData> items;
  Window_MineBattleResultScript::SplitRewards(&drop, tokens, items);
  std::vector<int> token_ids;
  for (const ReqBaseData& each : tokens) token_ids.push_back(each.ListID);
  EXPECT_THAT(token_ids, testing::ElementsAre(2, 6, 101));
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items[0].ListID, kEnergyItem);
  EXPECT_EQ(items[0].NeedNum, 2);

  Window_MineBattleResultScript::SplitRewards(nullptr, tokens, items);
  EXPECT_TRUE(tokens.empty() && items.empty());
}

}  // namespace
