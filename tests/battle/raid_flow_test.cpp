#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "alliance/model/alliance_model.h"
#include "battle/model/battle_log_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "battle/model/team_type.h"
#include "battle/params.h"
#include "battle/raid_params.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_human.h"
#include "core/language_manager.h"
#include "engine/controls/toggle.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/battle_result.pb.h"
#include "protocol/items.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/raid_contest.pb.h"
#include "protocol/ranking.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/battle_ways.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "tests/support/refused_result.h"
#include "tests/support/window_shapes.h"
#include "tools/driver/target.h"
#include "troops/params.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_navigator.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using namespace std::chrono_literals;
using W = WindowType;
using RaidFlow = PlayedGame;

constexpr int kOutpost = 10105;

// The pop-ups of a new login come one after another; those before `window` are sent away.
void WaitForPopUp(Driver& player, int window) {
  for (int tries = 0; tries < 40 && !player.IsOpen(window); ++tries) {
    player.Wait(0.3);
    if (player.IsOpen(window) || WindowManager::CurrentWindow() == WindowNavigator::kNone) continue;
    player.Click("GameButton_Close");
  }
  player.WaitForWindow(window);
}

void Fight(Driver& player, const char* outcome) {
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click(outcome);
  player.WaitForWindow(W::Window_BattleResult);
}

// From the raid window: a rival found and shown, ready to be fought.
void FindARival(Driver& player) {
  player.Click("Rect_Bottom/gameButton_Find");
  player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
  player.Settle();
}

// From the raid window: a rival found, beaten, and the raid window back.
void WinARaid(Driver& player) {
  FindARival(player);
  Fight(player, "GameButton_Win");
  player.Click("GameButton_OK");
  // A level reached meanwhile is told on the way back.
  if (player.IsOpen(W::Window_PlayerLevelUp)) player.Click("Window_PlayerLevelUp/GameButton_Next");
  player.WaitForWindow(W::WINDOW_RADIS);
  player.Settle();
}

// Experience enough to lift the player to that level; the next battle tells of it.
void ReachLevel(Driver& player, int level) {
  const PlayerModel& me = PlayerModel::Instance();
  int64_t needed = -me.Exp();
  for (int below = me.Level(); below < level; ++below) needed += ConfHuman::Get(below)->exp;
  if (needed > 0)
    player.Give([&](sandbox::Player& account) { account.Grant({sandbox::Goods::Exp(needed)}); });
  ASSERT_EQ(me.Level(), level);
}

// From a fight sheet: the team editor, saved, brings the sheet back; the fight from it is won and
// its result leads to `after`.
void SaveTheTeamAndWinFromTheSheet(Driver& player, int sheet, int after) {
  player.Click("GameButton_EditTeam");
  player.WaitForWindow(W::Window_EditTeam);
  player.Click("GameButton_Save");
  player.WaitForWindow(sheet);
  player.Settle();
  Fight(player, "GameButton_Win");
  player.Click("GameButton_OK");
  player.WaitForWindow(after);
  player.Settle();
}

TEST_F(RaidFlow, ARaidWonBringsMedalsAndFillsTheChest) {
  player.Open(W::WINDOW_RADIS);
  FindARival(player);
  EXPECT_TRUE(player.Sees("GameButton_Fight"));
  EXPECT_EQ(player.TextOf("Text_Name"), "Osric");
  EXPECT_EQ(player.TextOf("Text_WinMedal"), "+30");
  // A rival ranks by medals; what a win takes from it is named as loot.
  EXPECT_THAT(player.TextOf("Text_Level"), testing::MatchesRegex("Level [0-9]+, [0-9,]+ medals"));
  EXPECT_TRUE(player.Sees("Rect_Stakes/Text_Loot"));
  Fight(player, "GameButton_Win");
  EXPECT_EQ(player.TextOf("Text_Level"), "Medals +30");
  player.Click("GameButton_OK");
  player.WaitForWindow(W::WINDOW_RADIS);
  EXPECT_EQ(player.TextOf("cup_num"), "30");
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), "1/5");
}

// A raid's result leads back to the screen that the raid was started from, with the arena open
// over it: the world map when the arena was opened from the map's menu, the city otherwise.
TEST_F(RaidFlow, TheResultLeadsBackWhereTheRaidWasStarted) {
  const std::pair<bool, int> starts[] = {{true, ScreenType::SELECT_GATE},
                                         {false, ScreenType::HOME_SCREEN}};
  for (const auto& [from_map, screen] : starts) {
    if (from_map) {
      player.Click("GameButton_map");
      player.WaitForScreen(ScreenType::SELECT_GATE);
      player.Click("GameButton_raid");
    } else {
      player.Click("GameButton_home");
      player.WaitForScreen(ScreenType::HOME_SCREEN);
      player.Click("GameButton_raid");
    }
    player.WaitForWindow(W::WINDOW_RADIS);
    WinARaid(player);
    EXPECT_EQ(ScreenManager::CurrentScreen(), screen) << from_map;
    EXPECT_TRUE(player.Sees("Rect_Bottom/gameButton_Find")) << from_map;
    player.Back();
    player.Settle();
  }
}

// Taps the result's OK at once and plays on frame by frame: in every frame that shows `screen`
// out of the fade, `window` stands over it with `sign` in view.
void ExpectCoveredFromTheFirstFrame(Driver& player, int screen, int window, const char* sign) {
  const Vec2 ok = ScreenCentreOf(*player.Find("GameButton_OK"));
  Service<Input>().Feed(PointerInput{PointerInput::kDown, ok});
  player.Step();
  Service<Input>().Feed(PointerInput{PointerInput::kUp, ok});
  int shown = 0;
  for (int frame = 0; frame < 180; ++frame) {
    player.Step();
    const TransitionsState fade = BlackTransitionsManager::Instance().State;
    const bool dark = fade == TransitionsState::Showing || fade == TransitionsState::Open;
    if (dark || ScreenManager::CurrentScreen() != screen ||
        !ScreenManager::Navigator().IsOpen(screen)) {
      continue;
    }
    ++shown;
    ASSERT_TRUE(player.IsOpen(window) && player.Sees(sign))
        << "screen " << screen << " shows alone in frame " << frame;
  }
  EXPECT_GT(shown, 0) << screen;
}

// The arena stands over the map or the city that a raid's result leads back to from the first
// frame that shows them: no frame shows the screen alone, and a tap meant for the arena never
// lands on the screen beneath.
TEST_F(RaidFlow, TheArenaCoversTheScreenItLeadsBackToFromItsFirstFrame) {
  for (const bool from_map : {true, false}) {
    const int screen = from_map ? ScreenType::SELECT_GATE : ScreenType::HOME_SCREEN;
    if (ScreenManager::CurrentScreen() != screen) {
      player.Click(from_map ? "GameButton_map" : "GameButton_home");
      player.WaitForScreen(screen);
    }
    player.Click("GameButton_raid");
    player.WaitForWindow(W::WINDOW_RADIS);
    FindARival(player);
    Fight(player, "GameButton_Win");
    player.Settle();
    ExpectCoveredFromTheFirstFrame(player, screen, W::WINDOW_RADIS, "Rect_Bottom/gameButton_Find");
    player.Settle();
    player.Back();
    player.Settle();
  }
}

// A raid whose result the server turns away leads back to the map it was started from as well.
TEST_F(RaidFlow, ARefusedResultLeadsBackToTheMapTheRaidWasStartedFrom) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("GameButton_raid");
  player.WaitForWindow(W::WINDOW_RADIS);
  FindARival(player);
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  WinABattleWhoseResultIsRefused(player);
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_TRUE(player.SeesText("The result was not accepted."));
}

// The arena's global rank is the player's place in the world rankings, and follows a won raid.
TEST_F(RaidFlow, TheArenaShowsTheWorldRankAndAWinMovesIt) {
  player.Open(W::WINDOW_RADIS);
  // Below the six rivals, the three whom raids meet, the keeper of the outposts, the four members
  // of the sample alliances and the five of the alliance that every war meets.
  EXPECT_EQ(player.TextOf("global_rank_num"), Tr("raids_rank_panel_desc_004", 20));
  // Medals earned elsewhere count on the server; the raid's thirty lift the player past Maelis,
  // and so past whichever rival they beat, and leave them below Moira.
  player.Give([](sandbox::Player& account) { account.Human().setMedal(1580); });
  WinARaid(player);
  EXPECT_EQ(player.TextOf("global_rank_num"), Tr("raids_rank_panel_desc_004", 7));
  player.Click("gameButton_LeaderBoard");
  player.WaitForWindow(W::Window_Rank);
  player.Settle();
  EXPECT_EQ(player.TextOf("Own/mRankText"), "7");
}

// A member's row and the alliance's score follow the medals that raids bring and the level that
// the player reaches, at once and after a restart.
TEST_F(RaidFlow, AnAlliancesMemberRowAndScoreFollowTheMedalsAndLevel) {
  player.Give([](sandbox::Player& account) {
    sandbox::JoinSampleAlliance(account, "Silver Ravens");
    account.Send(*sandbox::AllianceRecordOf(account));
  });
  player.Settle();
  const AllianceModel& alliance = AllianceModel::Instance();
  ASSERT_TRUE(alliance.HasLeague());
  const int64_t others = alliance.MyAllianceInfo().TotalMedals;
  EXPECT_EQ(alliance.MyAllianceMemberInfo().Trophies, 0);

  player.Open(W::WINDOW_RADIS);
  WinARaid(player);
  WinARaid(player);
  EXPECT_EQ(alliance.MyAllianceMemberInfo().Trophies, 60);
  EXPECT_EQ(alliance.MyAllianceInfo().TotalMedals, others + 60);

  const int level = PlayerModel::Instance().Level();
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Exp(100000)}); });
  player.Settle();
  ASSERT_GT(PlayerModel::Instance().Level(), level);
  EXPECT_EQ(alliance.MyAllianceMemberInfo().Level, PlayerModel::Instance().Level());

  player.Restart();
  EXPECT_EQ(AllianceModel::Instance().MyAllianceMemberInfo().Trophies, 60);
  EXPECT_EQ(AllianceModel::Instance().MyAllianceInfo().TotalMedals, others + 60);
}

// The rivals whom raids meet are in the world list before they are met: the first raid won, whose
// medals lift the player past nobody, leaves the rank where it was.
TEST_F(RaidFlow, TheFirstRaidWonLowersNoRank) {
  player.Open(W::WINDOW_RADIS);
  const std::string before = player.TextOf("global_rank_num");
  WinARaid(player);
  EXPECT_EQ(player.TextOf("cup_num"), "30");
  EXPECT_EQ(player.TextOf("global_rank_num"), before);
}

// Nobody turns up in the world list later: whoever raids, outposts, the tournament and the wars
// of an alliance ever meet stands in it from the first day. So the rank that the arena shows
// after each raid is the player's place among the list of that day, whatever the player's level,
// and more medals never give a worse one.
TEST_F(RaidFlow, MoreMedalsNeverLowerTheRank) {
  player.Open(W::WINDOW_RADIS);
  player.Click("gameButton_LeaderBoard");
  player.WaitForWindow(W::Window_Rank);
  const msg::SCGainRanking first_day = player.WaitFor<msg::SCGainRanking>();
  // Leaving the list returns to the arena.
  player.Click("GameButton_Back");
  player.WaitForWindow(W::WINDOW_RADIS);
  player.Back();
  player.Settle();
  const int64_t me = PlayerModel::Instance().ID();
  const auto place = [&](int medals) {
    int above = 0;
    for (const msg::DHumanRankingInfo& row : first_day.getRankings2()) {
      if (row.getId() != me && row.getScore() > medals) ++above;
    }
    return above + 1;
  };
  // In an alliance at war, as a player soon is.
  player.Give([](sandbox::Player& account) {
    sandbox::JoinSampleAlliance(account, "Silver Ravens");
    account.Send(*sandbox::AllianceRecordOf(account));
  });
  player.Wait(2);

  struct Start {
    int level;
    int medals;  // Before two raids won, each of thirty.
  };
  // A new player is at level 20. The medals tie nobody's; the third start passes a member of the
  // rival alliance, the last a rival of the arena.
  const Start starts[] = {{20, 0}, {24, 30}, {24, 700}, {30, 1560}};
  for (const auto& [level, medals] : starts) {
    ReachLevel(player, level);
    player.Give([&](sandbox::Player& account) {
      account.Human().setMedal(medals);
      account.Human().setRaidEnergy(5);
    });
    player.Open(W::WINDOW_RADIS);
    for (int raid = 1; raid <= 2; ++raid) {
      WinARaid(player);
      const int now = medals + 30 * raid;
      ASSERT_EQ(player.TextOf("cup_num"), InEnglish(now));
      EXPECT_EQ(player.TextOf("global_rank_num"), Tr("raids_rank_panel_desc_004", place(now)))
          << "level " << level << ", " << now << " medals";
    }
    player.Back();
    player.Settle();
  }
}

// The rival's troops fight beside their heroes, and each opens as a raid view shows it.
// Without raid energy a raid offers the way to more, as a campaign battle does, and is not tried.
TEST_F(RaidFlow, WithoutEnergyARaidOffersMore) {
  player.Give([](sandbox::Player& account) { account.Human().setRaidEnergy(0); });
  player.Settle();
  ASSERT_EQ(PlayerModel::Instance().RaidEnergy(), 0);
  player.Open(W::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  player.Click("GameButton_Fight");
  player.WaitForWindow(W::Window_OutOfPveEnergy);
  EXPECT_EQ(player.TextOf("Window_OutOfPveEnergy/Text_Title"),
            Tr("energy_out_panel_title_raid_energy"));
  EXPECT_FALSE(player.SeesText(Tr("raids_battle_refused")));
  EXPECT_TRUE(player.Server().Requests<msg::CSPvpBattle>().empty());
}

TEST_F(RaidFlow, TheReadyWindowShowsTheRivalsTroops) {
  player.Open(W::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  ASSERT_EQ(player.Count("Rect_OpponentTroops/RaidsTroopsItem"), 5);
  // The rival defends with a team and a level of their own, not with a copy of the player's.
  const std::map<std::string, std::pair<std::string, std::string>> levels = {
      {"Osric", {"Lv 5", "Lv 10"}}, {"Brenna", {"Lv 8", "Lv 15"}}, {"Halvard", {"Lv 13", "Lv 24"}}};
  const auto rival = levels.find(player.TextOf("Text_Name"));
  ASSERT_NE(rival, levels.end()) << player.TextOf("Text_Name");
  EXPECT_EQ(player.TextOf("RaidsTroopsItem[0]/Text_Level"), rival->second.first);
  EXPECT_EQ(player.TextOf("Rect_Opponent/BattleSide/Rect_Head/Text_Level"), rival->second.second);
  EXPECT_NE(player.TextOf("Rect_Opponent/BattleSide/Rect_Head/Text_Power"),
            player.TextOf("Rect_Own/BattleSide/Rect_Head/Text_Power"));
  player.Click("RaidsTroopsItem[0]/GameButton_Bg");
  player.WaitForWindow(W::Window_TroopInfo);
  EXPECT_EQ(WindowManager::GetWindowData(W::Window_TroopInfo)
                ->Data.As<TroopInfoParam>()
                .OpenTroopInfoType,
            OpenTroopInfoType::FromRaidsPlayerInfo);
}

// The window stays built while hidden: what the last rival brought goes with the closing, and the
// next opening matches and shows a rival again.
// The team edited from the sheet, the sheet comes back as it was left: the same rival, over the
// arena, which the sheet's close and the back key lead back to.
TEST_F(RaidFlow, TheSheetComesBackFromTheTeamEditorWithItsRivalOverTheArena) {
  for (const bool by_back : {false, true}) {
    player.Open(W::WINDOW_RADIS);
    FindARival(player);
    const std::string rival = player.TextOf("Text_Name");
    ASSERT_FALSE(rival.empty());
    player.Click("GameButton_EditTeam");
    player.WaitForWindow(W::Window_EditTeam);
    player.Click("GameButton_AutoFill");
    player.Click("GameButton_Save");
    player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
    player.Settle();
    EXPECT_EQ(player.TextOf("Text_Name"), rival);
    EXPECT_TRUE(player.Sees("GameButton_Fight"));
    EXPECT_TRUE(player.IsOpen(W::WINDOW_RADIS));
    by_back ? player.Back() : player.Click("GameButton_Close");
    player.Settle();
    EXPECT_FALSE(player.IsOpen(W::WINDOW_RAIDSREADYTOBATTLE)) << by_back;
    EXPECT_TRUE(player.IsOpen(W::WINDOW_RADIS)) << by_back;
    EXPECT_TRUE(player.Sees("Rect_Bottom/gameButton_Find")) << by_back;
    // A search after the return finds anew.
    FindARival(player);
    EXPECT_NE(player.TextOf("Text_Name"), rival) << by_back;
    player.Click("GameButton_Close");
    player.Settle();
    WindowManager::HideWindow(W::WINDOW_RADIS);
    player.Settle();
  }
  // The kept rival fought: the battle's end leads to the arena alone, the sheet not brought back.
  player.Open(W::WINDOW_RADIS);
  FindARival(player);
  SaveTheTeamAndWinFromTheSheet(player, W::WINDOW_RAIDSREADYTOBATTLE, W::WINDOW_RADIS);
  EXPECT_FALSE(player.IsOpen(W::WINDOW_RAIDSREADYTOBATTLE));
  EXPECT_TRUE(player.Sees("Rect_Bottom/gameButton_Find"));
}

TEST_F(RaidFlow, AClosedReadyWindowLetsGoOfTheRivalItMatched) {
  player.Open(W::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  const Ref<Node> rival = player.Find("Rect_Opponent");
  const Ref<Node> troops = player.Find("Rect_OpponentTroops");
  const Ref<Label> name = player.Find<Label>("Text_Name");
  ASSERT_FALSE(rival->Children().empty());
  ASSERT_FALSE(troops->Children().empty());
  player.Click("GameButton_Close");
  player.Settle();
  ASSERT_FALSE(player.IsOpen(W::WINDOW_RAIDSREADYTOBATTLE));
  EXPECT_TRUE(rival->Children().empty());
  EXPECT_TRUE(troops->Children().empty());
  EXPECT_EQ(name->Text(), "");

  player.Open(W::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  EXPECT_EQ(player.Count("Rect_Opponent/BattleSide"), 1);
  EXPECT_EQ(player.Count("Rect_OpponentTroops/RaidsTroopsItem"), 5);
  EXPECT_FALSE(player.TextOf("Text_Name").empty());
  EXPECT_TRUE(player.Sees("GameButton_Fight"));
}

TEST_F(RaidFlow, ALostRaidCostsMedalsButNeverBelowNone) {
  player.Give([](sandbox::Player& account) { account.Human().setMedal(10); });
  player.Open(W::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  Fight(player, "GameButton_Lose");
  EXPECT_EQ(player.TextOf("Text_Level"), "Medals -10");
  player.Click("GameButton_OK");
  player.WaitForWindow(W::WINDOW_RADIS);
  EXPECT_EQ(player.TextOf("cup_num"), "0");
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), "0/5");
}

// The result tells the change, so that a player with none to lose does not read his 0 medals as it.
TEST_F(RaidFlow, ALostRaidWithNoMedalsSaysThereWereNoneToLose) {
  player.Open(W::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  Fight(player, "GameButton_Lose");
  EXPECT_EQ(player.TextOf("Text_Level"), "Medals ±0 (none to lose)");
}

// The profile counts the raids won, their longest run and the most medals held, which a loss
// keeps.
TEST_F(RaidFlow, TheProfileRecordsTheRaidsWonAndTheMostMedals) {
  player.Open(W::WINDOW_RADIS);
  for (const char* outcome : {"GameButton_Win", "GameButton_Win", "GameButton_Lose"}) {
    FindARival(player);
    Fight(player, outcome);
    player.Click("GameButton_OK");
    player.WaitForWindow(W::WINDOW_RADIS);
  }
  EXPECT_EQ(player.TextOf("cup_num"), "45");
  player.Back();
  player.Click("GameButton_Profile");
  EXPECT_EQ(player.TextOf("Rect_Record10/Text_Info"), "60");
  EXPECT_EQ(player.TextOf("Rect_Record11/Text_Info"), "2");
  EXPECT_EQ(player.TextOf("Rect_Record12/Text_Info"), "2");
}

// The chest answers alike on its picture and on its bar.
TEST_F(RaidFlow, AFullChestPaysItsRanksDropAndOtherwiseShowsEveryRank) {
  const auto SetBox = [&](int status, int progress) {
    player.Give([status, progress](sandbox::Player& account) {
      auto& box = account.State<msg::SCPvpBattleBoxUpdate>();
      box.setStatus(status);
      box.setProgress(progress);
      account.Send(box);
    });
    player.Settle();
  };
  player.Open(W::WINDOW_RADIS);
  for (const char* place : {"Rect_RaidArenaList/box", "Rect_RaidArenaList/Image_RaidEnergyBg"}) {
    SetBox(PvpBoxModel::kFilling, 1);
    player.Click(place);
    player.WaitForWindow(W::Window_RaidBoxReward);
    EXPECT_TRUE(player.Sees("RaidBoxRewardItem/goldBg")) << place;
    player.Click("gameButton_ok");

    SetBox(PvpBoxModel::kReady, 5);
    const int64_t gems = PlayerModel::Instance().Gem();
    player.Click(place);
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 20) << place << ": the recruit's chest";
    WindowManager::HideWindow(W::Window_SummonBoxGetReward);
    player.Settle();
    EXPECT_EQ(PvpBoxModel::Instance().status, PvpBoxModel::kWaiting) << place;
  }

  // Once its rest is over, the chest fills again from nothing.
  player.Server().MoveClock(4h);
  player.Wait(1.5);
  EXPECT_EQ(PvpBoxModel::Instance().status, PvpBoxModel::kFilling);
  EXPECT_EQ(PvpBoxModel::Instance().progress, 0);
}

TEST_F(RaidFlow, ARaidWhileAwayIsReportedAndAvenged) {
  player.Server().MoveClock(11min);
  player.Restart();
  WaitForPopUp(player, W::Window_EnemyRaid);
  ASSERT_EQ(BattleLogModel::Instance().enemyRaidlogs.size(), 1);
  player.Click("gameButton_Revenge");
  player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_Another"));
  const std::string avenger = player.TextOf("Text_Name");
  EXPECT_THAT(avenger, testing::AnyOf("Osric", "Brenna", "Halvard"));
  Fight(player, "GameButton_Win");
  player.Click("GameButton_OK");
  player.WaitForWindow(W::WINDOW_RADIS);
  // Once avenged, the defeat asks for no more.
  player.Give([](sandbox::Player& account) {
    for (const auto& log : account.State<msg::SCBattleLogInit>().getLogs()) {
      if (!log.getIsAttacker()) EXPECT_EQ(log.getRevengeAmount(), 0);
    }
  });
  player.Open(
      W::WINDOW_RAIDSREADYTOBATTLE,
      Window_RaidReadyToBattleScriptParam{
          .OpenRaidReadyToBattleType = Window_RaidReadyToBattleScriptParam::kRevengeFromReport,
          .logId = BattleLogModel::Instance().enemyRaidlogs.begin()->first});
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_Fight"));
}

// Time played counts for nothing: a rival raids a player who was away, and was active at the raid.
TEST_F(RaidFlow, ARaidComesAfterTimeAwayAndItsRaiderWasActiveThen) {
  player.Wait(11 * 60);
  player.Restart();
  player.Settle();
  EXPECT_TRUE(BattleLogModel::Instance().enemyRaidlogs.empty());
  EXPECT_FALSE(player.IsOpen(W::Window_EnemyRaid));

  player.Quit();
  player.Server().MoveClock(11min);
  player.Restart();
  WaitForPopUp(player, W::Window_EnemyRaid);
  ASSERT_EQ(BattleLogModel::Instance().enemyRaidlogs.size(), 1);
  const std::string raided = player.TextOf("PvpBattleLogItem[0]/time");
  player.Click("PvpBattleLogItem[0]");
  player.WaitForWindow(W::WINDOW_PLAYERINFO);
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Rect_Player/Alliance"), Tr("player_info_panel_desc_001") + raided);
}

// Each attack is reported once, and not every return brings one: after a raid the rivals leave
// the player be for some hours.
TEST_F(RaidFlow, ARaidIsReportedOnceAndNotEveryReturnBringsOne) {
  std::set<int64_t> reported;
  const auto raids_at_a_start = [&](std::chrono::minutes away) {
    player.Quit();
    player.Server().MoveClock(away);
    player.Restart();
    player.Wait(3);
    std::vector<int64_t> ids;
    for (const auto& [id, log] : BattleLogModel::Instance().enemyRaidlogs) {
      EXPECT_TRUE(reported.insert(id).second) << "attack " << id << " reported again";
      ids.push_back(id);
    }
    return ids;
  };
  EXPECT_EQ(raids_at_a_start(11min).size(), 1U);
  EXPECT_TRUE(player.IsOpen(W::Window_EnemyRaid));
  for (const std::chrono::minutes away : {11min, 30min, 120min}) {
    EXPECT_THAT(raids_at_a_start(away), testing::IsEmpty()) << away.count();
    EXPECT_FALSE(player.IsOpen(W::Window_EnemyRaid)) << away.count();
  }
  EXPECT_EQ(raids_at_a_start(std::chrono::hours(8)).size(), 1U);
}

msg::SCBattleLogUpdate Defences(int first, int count) {
  msg::SCBattleLogUpdate update;
  for (int id = first; id < first + count; ++id) {
    msg::DBattleLog& log = *update.add_adds();
    log.setId(id);
    log.setType(1);
    log.setTargetName("Osric");
    log.setMedalChange(-5);
  }
  return update;
}

// The report lists the raids that it opened with between its two bars, and sums their medals.
TEST_F(RaidFlow, TheRaidReportKeepsWhatItOpenedWithBetweenItsBars) {
  BattleLogModel::Instance().OnSCBattleLogUpdate(Defences(1, 8));
  player.Open(W::Window_EnemyRaid);
  EXPECT_EQ(player.TextOf("Rect_Bottom/cup_num"), "-40");
  const Rect list = player.Find("scrollViewLoop_BattleLogList")->CanvasRect();
  EXPECT_FALSE(list.Overlaps(player.Find("Rect_Bottom")->CanvasRect()));
  EXPECT_FALSE(list.Overlaps(player.Find("Rect_Top")->CanvasRect()));
  EXPECT_GT(list.Height(), 1200);
  EXPECT_EQ(player.TextOf("PvpBattleLogItem[0]/name"), "Osric");

  BattleLogModel::Instance().OnSCBattleLogUpdate(Defences(9, 1));
  player.Settle();
  EXPECT_EQ(player.TextOf("Rect_Bottom/cup_num"), "-40") << "logs that come later wait";
  // The later update queued its own report, which comes next.
  player.Click("Rect_Bottom/gameButton_Next");
  player.Wait(0.5);
  player.WaitForWindow(W::Window_EnemyRaid);
  EXPECT_EQ(player.TextOf("Rect_Bottom/cup_num"), "-5");
}

TEST_F(RaidFlow, TheOutpostIsTakenThroughItsWindowAndThenHeld) {
  OpenTheFirstOutpost(player);
  // Held by a keeper of its own, not by one of the arena's rivals.
  EXPECT_THAT(player.TextOf("tip2"), testing::StartsWith("Wulfric holds this outpost."));
  player.Click("gameButton_Next");
  player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
  // An outpost is no raid: its window says what is fought for, and no medals are at stake.
  EXPECT_EQ(player.TextOf("Image_Title/Text_Title"), "Outpost");
  EXPECT_FALSE(player.Sees("Rect_Stakes/Rect_WinMedal"));
  EXPECT_FALSE(player.Sees("Rect_Stakes/Rect_LossMedal"));
  // Nor does its keeper rank by medals; the food and iron beside the buttons say they are loot.
  EXPECT_THAT(player.TextOf("Text_Level"), testing::MatchesRegex("Level [0-9]+"));
  EXPECT_EQ(player.TextOf("Rect_Stakes/Text_Loot"), "Loot:");
  const int64_t medals = PlayerModel::Instance().MedalNum();
  // The stakes shown are what a win pays, once the result has counted up to them.
  const std::string food_shown = player.TextOf("Rect_Stakes/Rect_Food/Text_Food");
  const std::string iron_shown = player.TextOf("Rect_Stakes/Rect_Iron/Text_Iron");
  EXPECT_EQ(food_shown, "1,200");
  const int64_t food = PlayerModel::Instance().Food();
  Fight(player, "GameButton_Win");
  player.Wait(2.5);
  EXPECT_EQ(player.TextOf("Rect_Tokens/TokenForBattleResult[0]/Text_Nums"), "x" + food_shown);
  EXPECT_EQ(player.TextOf("Rect_Tokens/TokenForBattleResult[1]/Text_Nums"), "x" + iron_shown);
  EXPECT_EQ(PlayerModel::Instance().Food(), food + 1200);
  EXPECT_EQ(player.TextOf("Text_Level"), "Outpost");
  EXPECT_EQ(PlayerModel::Instance().MedalNum(), medals);
  player.Click("GameButton_OK");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  bool held = false;
  player.Give([&held](sandbox::Player& account) { held = sandbox::HasPassed(account, kOutpost); });
  EXPECT_TRUE(held);
  // An outpost taken is no raid: the arena's chest still waits for the first raid won.
  EXPECT_EQ(PvpBoxModel::Instance().progress, 0);

  player.Settle();
  if (!player.IsOpen(W::Window_ChapterInfo)) player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Wait(0.5);
  player.Click("Item[4]/GameButton_Atk");
  player.WaitForWindow(W::WINDOW_STAGEPVP);
  EXPECT_EQ(player.TextOf("tip3"), "Owner: you");
  player.Click("gameButton_Next");
  EXPECT_FALSE(player.IsOpen(W::WINDOW_STAGEPVP));
  player.Open(W::WINDOW_RADIS);
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), "0/5");
}

// The profile's raid records leave the outposts out: one won is no raid won, and one lost ends
// no run of raids won.
TEST_F(RaidFlow, TheProfileCountsNoOutpostAsARaid) {
  const auto fight_the_outpost = [&](const char* outcome) {
    OpenTheFirstOutpost(player);
    player.Click("gameButton_Next");
    player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
    player.Settle();
    Fight(player, outcome);
    player.Click("GameButton_OK");
    player.Settle();
  };
  player.Give([](sandbox::Player& account) { account.Human().setRaidEnergy(5); });
  player.Open(W::WINDOW_RADIS);
  WinARaid(player);
  fight_the_outpost("GameButton_Lose");
  player.Open(W::WINDOW_RADIS);
  WinARaid(player);
  EXPECT_EQ(PlayerModel::Instance().LongestRaidWinStreak(), 2);
  fight_the_outpost("GameButton_Win");
  EXPECT_EQ(PlayerModel::Instance().RaidWins(), 2);
}

TEST_F(RaidFlow, AnOutpostWithoutOpponentLeavesThroughTheNotice) {
  player.Open(W::WINDOW_STAGEPVP, StagePvpParam{.levelInfo = nullptr});
  player.WaitForWindow(W::Window_TwiceNotarize);
  EXPECT_FALSE(player.CanClick("gameButton_Next"));
  player.Click("text=OK");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::WINDOW_STAGEPVP));
  EXPECT_FALSE(player.IsOpen(W::Window_TwiceNotarize));

  // Opened from the ready window without a match, it names nobody rather than failing.
  RaidsModel::Instance().dMatchInfo = nullptr;
  player.Open(W::WINDOW_STAGEPVP, StagePvpParam{.StagePvpFrom = StagePvpFrom::RaidReadyToBattle});
  EXPECT_THAT(player.TextOf("tip2"), testing::StartsWith(" holds this outpost"));
  EXPECT_TRUE(player.CanClick("gameButton_Next"));
}

// The score, tier and attacks of the season, as the server keeps them.
msg::DRaidContest ContestOf(Driver& player) {
  msg::DRaidContest contest;
  player.Give([&contest](sandbox::Player& account) {
    contest = *account.State<msg::SCRaidContestInit>("tournament/season").getRaidContest();
  });
  return contest;
}

// A tournament's result and a war's write the points won in one form, in either language.
TEST_F(RaidFlow, TheTournamentsResultWritesItsPointsAsTheWarsDoes) {
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    EXPECT_EQ(Tr("raids_tournament_result_score", "+24"), Tr("alliance_war_get_point_txt", 24))
        << language;
  }
  PlayerModel::Instance().SetLanguageSetting("en");
}

// The stakes of a tournament match are one whole sentence in either language.
TEST_F(RaidFlow, TheTournamentsStakesReadAsAWholeSentence) {
  const std::pair<const char*, const char*> kCases[] = {
      {"en", "Level 15: a win brings 24 points, a defeat costs 12 points."},
      {"de", "Stufe 15: Ein Sieg bringt 24 Punkte, eine Niederlage kostet 12 Punkte."},
  };
  for (const auto& [language, sentence] : kCases) {
    PlayerModel::Instance().SetLanguageSetting(language);
    EXPECT_EQ(Tr("raids_tournament_ready_stakes", 15, 24, 12), sentence);
  }
  PlayerModel::Instance().SetLanguageSetting("en");
}

TEST_F(RaidFlow, TheTournamentIsSignedUpForDefendedAndAttacked) {
  player.Click("GameButton_tournament");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  EXPECT_FALSE(player.Sees("GameButton_Attack"));
  EXPECT_EQ(player.Count("List/Item"), 0);
  player.Click("GameButton_SignUp");
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_SignUp"));
  EXPECT_EQ(player.TextOf("Text_Score"), "Score: 1,000");
  EXPECT_EQ(player.TextOf("Text_Tier"), "Bronze");

  // Without a team of its own, an attack asks for one first.
  player.Click("GameButton_Attack");
  player.WaitForWindow(W::Window_EditTeam);
  EXPECT_EQ(player.TextOf("Text_TeamName"), Tr("raids_tournament_team_defense"));
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);

  player.Give([](sandbox::Player& account) {
    account.State<msg::SCRaidContestInit>("tournament/season").mutableRaidContest().setScore(1390);
  });
  player.Click("GameButton_Attack");
  player.WaitForWindow(W::WINDOW_TOURNAMENTREADYTOBATTLE);
  player.Settle();
  const std::string rival = player.TextOf("Text_Name");
  // Not the rival whom the first raid meets, nor the keeper of the outposts.
  EXPECT_THAT(rival, testing::AnyOf("Brenna", "Halvard"));
  const std::map<std::string, int> levels = {{"Osric", 10}, {"Brenna", 15}, {"Halvard", 24}};
  EXPECT_EQ(player.TextOf("Text_Level"), "Level " + std::to_string(levels.at(rival)) +
                                             ": a win brings 24 points, a defeat costs 12 points.");
  EXPECT_EQ(player.Count("Rect_OpponentTroops/RaidsTroopsItem"), 5);
  Fight(player, "GameButton_Win");
  EXPECT_EQ(player.TextOf("Text_Level"), "+24 points");
  player.Click("GameButton_OK");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  player.Settle();
  EXPECT_EQ(player.TextOf("Text_Score"), "Score: 1,414");
  EXPECT_EQ(player.TextOf("Text_Tier"), "Silver");
  EXPECT_EQ(player.TextOf("Text_Energy"), "Energy: 4/5");
  ASSERT_EQ(player.Count("List/Item"), 1);
  EXPECT_EQ(player.TextOf("List/Item[0]/name"), rival);
  EXPECT_EQ(player.TextOf("List/Item[0]/alliance"), "You attacked");
  EXPECT_EQ(ContestOf(player).getRankRatio(), 3);

  // The rival defends in the tournament with the heroes that defend their raids.
  player.Click("List/Item[0]/bg");
  player.WaitForWindow(W::WINDOW_PLAYERINFO);
  player.Settle();
  player.Wait(0.5);
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), rival);
  EXPECT_FALSE(player.SeesText("No heroes defend here"));
  if (rival != "Brenna") EXPECT_EQ(player.TextOf("Text_AllianceName"), "Iron Wolves");
  player.Back();

  player.Click("GameButton_Rewards");
  player.WaitForWindow(W::Window_TournamentBoxReward);
  EXPECT_TRUE(player.Sees("TournamentBoxRewardItem/slefRankTip"));
  player.Click("gameButton_ok");

  // Spent attacks come back one an hour; with none left, the energy window explains it.
  player.Give([](sandbox::Player& account) {
    auto& contest = account.State<msg::SCRaidContestInit>("tournament/season").mutableRaidContest();
    contest.setEnergy(0);
    msg::SCRaidContestUpdate update;
    update.setRaidContest(contest);
    account.Send(update);
  });
  player.Settle();
  player.Click("GameButton_Attack");
  player.WaitForWindow(W::WINDOW_TOURNAMENTREWARDENERGYNOTARIZE);
  player.Click("GameButton_Close");
  player.Server().MoveClock(61min);
  player.Wait(2);
  EXPECT_EQ(player.TextOf("Text_Energy"), "Energy: 1/5");
}

// An attack without a tournament team opens the editor on it, under a toast that says why: the
// toast rises clear of the frames of the team's places, which it would read as cut off.
TEST(TournamentToast, KeepsClearOfTheFramesOfTheTeamsPlaces) {
  InEachLanguageAndShape([](Driver& player) {
    player.Click("GameButton_tournament");
    player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
    player.Click("GameButton_SignUp");
    player.Settle();
    player.Click("GameButton_Attack");
    player.WaitForWindow(W::Window_EditTeam);
    Ref<Node> toast = player.Find("Window_DriftMessage/MessageTra/Group_Message");
    ASSERT_TRUE(toast);
    std::vector<Ref<Node>> frames;
    for (const Ref<Node>& slot : player.Find("Rect_Slots")->Children()) {
      for (const char* part : {"GameButton_NoData/Slot", "GameButton_NoData/Rect_Light"}) {
        if (const Ref<Node> frame = slot->Find(part); frame && frame->IsActiveInTree()) {
          frames.push_back(frame);
        }
      }
    }
    ASSERT_GE(frames.size(), 5u);
    int steps = 0;
    for (; toast && steps < 600; ++steps, player.Step()) {
      const Rect line = toast->CanvasRect();
      for (const Ref<Node>& frame : frames) {
        ASSERT_FALSE(line.Overlaps(frame->CanvasRect()))
            << "over " << frame->Parent()->Parent()->Name() << "/" << frame->Name() << " " << steps
            << " frames on";
      }
    }
    EXPECT_GT(steps, 120);
  });
}

TEST_F(RaidFlow, ATournamentPassGivesOneMoreAttackUntilNoneIsSpent) {
  constexpr int kPass = 4006;
  const auto set_attacks = [this](int attacks) {
    player.Give([attacks](sandbox::Player& account) {
      auto& state = account.State<msg::SCRaidContestInit>("tournament/season");
      state.mutableRaidContest().setEnergy(attacks);
      msg::SCRaidContestUpdate update;
      update.setRaidContest(state.mutableRaidContest());
      account.Send(update);
    });
    player.Settle();
  };
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(kPass, 2)}); });
  const int passes = ItemModel::Instance().GetNumByID(kPass);
  player.Click("GameButton_tournament");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  player.Click("GameButton_SignUp");
  player.Click("GameButton_Attack");
  player.WaitForWindow(W::Window_EditTeam);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  set_attacks(0);

  player.Click("GameButton_Attack");
  player.WaitForWindow(W::WINDOW_TOURNAMENTREWARDENERGYNOTARIZE);
  player.Click("GameButton_OK");
  player.WaitForWindow(W::Window_AddVit);
  EXPECT_EQ(player.TextOf("Text_Nums"), "x" + std::to_string(passes));
  EXPECT_EQ(player.TextOf("Text_TokenNum"), "0/5");
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.WaitFor<msg::SCItemUse>().getResult());
  player.Settle();
  EXPECT_EQ(player.TextOf("Text_Energy"), "Energy: 1/5");
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kPass), passes - 1);
  EXPECT_EQ(ContestOf(player).getEnergy(), 1);

  // With no attack spent, a pass would be wasted: the button is grey and says why, and the
  // server's refusal of a pass sent anyway is said too.
  set_attacks(5);
  player.Open(W::Window_AddVit, AddVitParam{kPass});
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Use")->IsButtonEnable);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.SeesText("Your tournament energy is full."));
  player.Click("GameButton_Close");
  player.Wait(1);  // A toast that follows another any sooner is dropped.
  msg::CSItemUse request;
  request.setSn(kPass);
  request.setCount(1);
  Net::Send(request, true);
  EXPECT_FALSE(player.WaitFor<msg::SCItemUse>().getResult());
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("use_item_refused")));
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kPass), passes - 1);
  EXPECT_EQ(ContestOf(player).getEnergy(), 5);

  // Without a pass in the bag, the button is grey too.
  player.Wait(1);
  set_attacks(0);
  player.Give([](sandbox::Player& account) {
    account.Charge({sandbox::Goods::Item(kPass, account.Count(sandbox::Kind::kItem, kPass))});
  });
  player.Settle();
  ASSERT_EQ(ItemModel::Instance().GetNumByID(kPass), 0);
  player.Open(W::Window_AddVit, AddVitParam{kPass});
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Use")->IsButtonEnable);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.SeesText(Tr("use_item_none_held")));
}

// From the map into the tournament, signed up with a defence, and a battle won, at its result.
void WinATournamentBattleFromTheMap(Driver& player) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  OpenATournamentBattle(player);
  Fight(player, "GameButton_Win");
}

// So does a tournament battle's, to the tournament over the map that it was entered from.
TEST_F(RaidFlow, ATournamentBattleLeadsBackToTheMapItWasStartedFrom) {
  WinATournamentBattleFromTheMap(player);
  player.Click("GameButton_OK");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  EXPECT_EQ(ScreenManager::CurrentScreen(), ScreenType::SELECT_GATE);
}

// And the tournament stands over the map from the first frame that shows it.
TEST_F(RaidFlow, TheTournamentCoversTheMapItLeadsBackToFromItsFirstFrame) {
  WinATournamentBattleFromTheMap(player);
  player.Settle();
  ExpectCoveredFromTheFirstFrame(player, ScreenType::SELECT_GATE, W::WINDOW_TOURNAMENTBATTLELOG,
                                 "GameButton_Attack");
}

// The team edited from the tournament's sheet, saved or left by its back button, the sheet comes
// back as it was left: the same rival, over the tournament, which its close leads back to; and a
// fight from there is a fight against that rival.
TEST_F(RaidFlow, TheTournamentSheetComesBackFromTheTeamEditorWithItsRivalOverTheTournament) {
  OpenATournamentBattle(player);
  std::string rival;
  for (const char* leave : {"GameButton_Save", "GameButton_Back"}) {
    rival = player.TextOf("Text_Name");
    ASSERT_FALSE(rival.empty());
    player.Click("GameButton_EditTeam");
    player.WaitForWindow(W::Window_EditTeam);
    player.Click(leave);
    player.WaitForWindow(W::WINDOW_TOURNAMENTREADYTOBATTLE);
    player.Settle();
    EXPECT_EQ(player.TextOf("Text_Name"), rival) << leave;
    EXPECT_TRUE(player.Sees("GameButton_Fight")) << leave;
    EXPECT_TRUE(player.IsOpen(W::WINDOW_TOURNAMENTBATTLELOG)) << leave;
    player.Click("GameButton_Close");
    player.Settle();
    EXPECT_FALSE(player.IsOpen(W::WINDOW_TOURNAMENTREADYTOBATTLE)) << leave;
    EXPECT_TRUE(player.Sees("GameButton_Attack")) << leave;
    // The closed sheet stays closed when the defence is edited from the tournament afterwards.
    player.Click("GameButton_Defence");
    player.WaitForWindow(W::Window_EditTeam);
    player.Click("GameButton_Back");
    player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
    player.Settle();
    EXPECT_FALSE(player.IsOpen(W::WINDOW_TOURNAMENTREADYTOBATTLE)) << leave;
    player.Click("GameButton_Attack");
    player.WaitForWindow(W::WINDOW_TOURNAMENTREADYTOBATTLE);
    player.Settle();
  }
  rival = player.TextOf("Text_Name");
  SaveTheTeamAndWinFromTheSheet(player, W::WINDOW_TOURNAMENTREADYTOBATTLE,
                                W::WINDOW_TOURNAMENTBATTLELOG);
  EXPECT_FALSE(player.IsOpen(W::WINDOW_TOURNAMENTREADYTOBATTLE));
  ASSERT_EQ(player.Count("List/Item"), 1);
  EXPECT_EQ(player.TextOf("List/Item[0]/name"), rival);
}

// A tournament team that was attacked while the player was away holds or falls, and says so.
TEST_F(RaidFlow, TheTournamentTeamIsAttackedWhileThePlayerIsAway) {
  SignUpForTheTournamentAndEditItsDefence(player);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  player.Server().MoveClock(11min);
  player.Restart();
  player.Open(W::WINDOW_TOURNAMENTBATTLELOG);
  player.Settle();
  ASSERT_EQ(player.Count("List/Item"), 1);
  EXPECT_EQ(player.TextOf("List/Item[0]/alliance"), "You defended");
  const bool held = player.Sees("List/Item[0]/win_bg");
  EXPECT_EQ(player.TextOf("Text_Score"), held ? "Score: 1,008" : "Score: 990");
}

// The season's rules claim no limit that the tournament does not keep: the team that Auto-Fill
// makes, with its stars and levels, is the team that fights.
TEST_F(RaidFlow, TheTournamentsRulesHoldForTheTeamThatAutoFillMakes) {
  SignUpForTheTournamentAndEditItsDefence(player);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.WaitForWindow(W::WINDOW_TOURNAMENTBATTLELOG);
  int fiveStars = 0;
  std::set<int> levels;
  for (const auto& hero : EditTeamNewModel::Instance().GetTeamHeroList(TeamType::TournamentTeam)) {
    if (!hero) continue;
    fiveStars += hero->ConfHero && hero->ConfHero->star == 5 ? 1 : 0;
    levels.insert(hero->HeroLevel);
  }
  ASSERT_GT(fiveStars, 1);
  ASSERT_GT(levels.size(), 1);

  player.Click("GameButton_Rules");
  player.WaitForWindow(W::WINDOW_TOURNAMENTRULE);
  player.Click("Toggle_Tournament");
  const std::string rules = player.TextOf("Text_ContentText");
  EXPECT_THAT(rules, testing::Not(testing::HasSubstr("up to 1 hero")));
  EXPECT_THAT(rules, testing::Not(testing::HasSubstr("same level")));
}

TEST_F(RaidFlow, TheTournamentsSeasonRewardComesAtALaterLoginOnce) {
  player.Server().MoveClock(25h);
  player.Restart();
  // A day away also brings a raid, whose report comes first.
  WaitForPopUp(player, W::Window_EnemyRaid);
  player.Click("gameButton_Next");
  WaitForPopUp(player, W::WINDOW_TOURNAMENTREWARD);
  EXPECT_EQ(player.TextOf("Text_Score"), "Your score: 1,210, tier Bronze");
  player.Click("GameButton_EffectBg");
  player.Click("GameButton_Ok");
  player.Restart();
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::WINDOW_TOURNAMENTREWARD)) << "once";
}

TEST_F(RaidFlow, TheTournamentLogListsEachBattleOnceNewestFirst) {
  player.Open(5803);
  msg::SCRaidContestLogUpdate update;
  for (const auto& [id, time, name] :
       {std::tuple(1, 20, "Bryn"), std::tuple(2, 50, "Cato"), std::tuple(3, 20, "Bryn"),
        std::tuple(2, 50, "Cato"), std::tuple(4, 10, "Dagny")}) {
    msg::DRaidContestBattleLog& log = update.addBattleLog();
    log.setId(id);
    log.setCreateTime(time);
    log.setTargetName(name);
  }
  player.Push(update);
  msg::SCRaidContestLogUpdate later;
  msg::DRaidContestBattleLog& log = later.addBattleLog();
  log.setId(5);
  log.setCreateTime(30);
  log.setTargetName("Eir");
  player.Push(later);
  player.Settle();
  // The rivals of the login's own log are newer, and come before these.
  const std::set<std::string> sent = {"Bryn", "Cato", "Dagny", "Eir"};
  std::vector<std::string> names;
  for (int row = 0; row < player.Count("List/Item"); ++row) {
    const std::string name = player.TextOf(fmt::format("List/Item[{}]/name", row));
    if (sent.contains(name)) names.push_back(name);
  }
  EXPECT_THAT(names, testing::ElementsAre("Cato", "Eir", "Bryn", "Bryn", "Dagny"));
}

// The editor outlives its openings: the tab that another team was left on must not greet a
// defence whose first position has no hero, and so no troop to list.
TEST_F(RaidFlow, TheDefenceEditorOpensOnItsHeroesWhicheverTabTheLastTeamWasLeftOn) {
  player.Open(W::Window_EditTeam, EditTeamParamMain{.teamId = 1});
  player.Click("Toggle_Troops");
  ASSERT_GT(player.Count("Scroll_PickTroops/TroopsItem_New"), 0);
  player.Click("GameButton_Back");
  SignUpForTheTournamentAndEditItsDefence(player);
  EXPECT_EQ(player.TextOf("Text_TeamName"), Tr("raids_tournament_team_defense"));
  EXPECT_TRUE(player.Find("Toggle_Heroes")->Require<Toggle>()->IsOn());
  EXPECT_FALSE(player.Sees("Text_Empty"));
  EXPECT_FALSE(player.Sees("Scroll_PickTroops"));
  ASSERT_GT(player.Count("Scroll_Pick/HeroItem_New"), 0);

  // With a hero placed, its troops are there to choose from.
  player.Click("Scroll_Pick/HeroItem_New[0]");
  auto& teams = EditTeamNewModel::Instance();
  ASSERT_TRUE(teams.GetShowTeamData(TeamType::TournamentTeam)->GetHeroData(1));
  player.Click("Rect_Slots/HeroAndSoldierItem_New[0]");
  player.Click("Toggle_Troops");
  EXPECT_FALSE(player.Sees("Text_Empty"));
  EXPECT_GT(player.Count("Scroll_PickTroops/TroopsItem_New"), 0);
}

}  // namespace
