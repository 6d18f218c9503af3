#include "battle/model/raids_model.h"
#include "battle/model/team_type.h"
#include "battle/raid_params.h"
#include "battle/ui/tournament_windows.h"
#include "config/tables/conf_level_info.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/raid_contest.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/tournament.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kSilverTier = 3;
constexpr int kOutpost = 10105;

// The campaign up to the outpost, which another player holds.
void ReachOutpost(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104}) sandbox::PassLevel(account, level);
  });
}

void ShowOutpost(Driver& player, bool held) {
  player.Open(WindowType::WINDOW_STAGEPVP,
              StagePvpParam{.levelInfo = ConfLevelInfo::Get(kOutpost), .isComplete = held});
  player.Wait(0.5);
}

// A tournament in which the player stands in the silver tier.
void JoinTournament(Driver& player) {
  msg::SCRaidContestInit contest;
  contest.mutableRaidContest().setRaidContestStatus(1);
  contest.mutableRaidContest().setScore(1480);
  contest.mutableRaidContest().setRankRatio(kSilverTier);
  player.Push(contest);
  player.Settle();
}

// A season signed up for, with a team of its own and four battles behind it.
void PlayTournament(Driver& player) {
  player.Give([](sandbox::Player& account) {
    sandbox::PlaySampleTournament(account);
    for (const msg::DTeam& team : account.State<msg::SCTeamUpdate>().getTeams()) {
      if (team.getTeamType() != account.Human().getDefendTeamId()) continue;
      msg::DTeam tournament = team;
      tournament.setTeamType(TeamType::TournamentTeam);
      account.State<msg::SCTeamUpdate>().addTeams(tournament);
      break;
    }
  });
  player.Restart();
}

// The hub as a player reaches it: through its button on the home screen's menu.
void FromTheMainMenu(Driver& player) {
  player.Click("GameButton_tournament");
  player.WaitForWindow(WindowType::WINDOW_TOURNAMENTBATTLELOG);
  player.Settle();
}

void ShowTierReward(Driver& player) {
  auto drop = std::make_shared<msg::DDropInfo>();
  drop->setDiamond(80);
  drop->setFood(8000);
  msg::DBonus& item = drop->addBonus();
  item.setType(2);
  item.setAmountType(2002);
  item.setAmount(3);
  player.Open(WindowType::WINDOW_TOURNAMENTREWARD,
              TournamentRewardParam{.Score = 1480, .RankRatio = kSilverTier, .DDropInfo = drop});
}

// A raid fought from its briefing to its result, won or lost by `outcome`.
void FightARaid(Driver& player, const char* outcome) {
  player.Open(WindowType::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
  player.Settle();
  player.Click("GameButton_Fight");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click(outcome);
  player.WaitForWindow(WindowType::Window_BattleResult);
}

}  // namespace

void AddRaidsEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_RaidBoxReward);
  gallery.Window(WindowType::Window_RaidBoxReward)
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setMedal(2400); });
      })
      .Variant("champion");
  gallery.Window(WindowType::WINDOW_STAGEPVP, [](Driver& player) { ShowOutpost(player, false); })
      .Given(ReachOutpost);
  gallery.Window(WindowType::WINDOW_STAGEPVP, [](Driver& player) { ShowOutpost(player, true); })
      .Variant("held");
  gallery.Window(WindowType::WINDOW_RAIDSREADYTOBATTLE, [](Driver& player) {
    player.Open(WindowType::WINDOW_RAIDSREADYTOBATTLE, Window_RaidReadyToBattleScriptParam{});
    player.Wait(0.5);
  });
  // The outpost's fight, reached through its window: no raid, and no medals at stake.
  gallery
      .Window(WindowType::WINDOW_RAIDSREADYTOBATTLE,
              [](Driver& player) {
                ShowOutpost(player, false);
                player.Settle();
                player.Click("gameButton_Next");
                player.WaitForWindow(WindowType::WINDOW_RAIDSREADYTOBATTLE);
                player.Wait(0.5);
              })
      .Given(ReachOutpost)
      .Variant("outpost");
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) { FightARaid(player, "GameButton_Win"); })
      .Variant("raid")
      .ShotAfter(3);
  // A raid lost by a newcomer, who has no medals to lose.
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) { FightARaid(player, "GameButton_Lose"); })
      .Variant("raid-lost");
  // A raid without its energy offers more, as a campaign battle does.
  gallery
      .Window(WindowType::Window_OutOfPveEnergy,
              [](Driver& player) {
                player.Give([](sandbox::Player& account) { account.Human().setRaidEnergy(0); });
                player.Open(WindowType::WINDOW_RAIDSREADYTOBATTLE,
                            Window_RaidReadyToBattleScriptParam{});
                player.Settle();
                player.Click("GameButton_Fight");
                player.WaitForWindow(WindowType::Window_OutOfPveEnergy);
              })
      .Variant("raid");
  gallery.Window(WindowType::WINDOW_TOURNAMENTBATTLELOG, FromTheMainMenu);
  gallery.Window(WindowType::WINDOW_TOURNAMENTBATTLELOG, FromTheMainMenu)
      .Given(PlayTournament)
      .Variant("played");
  gallery
      .Window(WindowType::WINDOW_TOURNAMENTREADYTOBATTLE,
              [](Driver& player) {
                player.Open(WindowType::WINDOW_TOURNAMENTBATTLELOG);
                player.Click("GameButton_Attack");
                player.WaitForWindow(WindowType::WINDOW_TOURNAMENTREADYTOBATTLE);
                player.Wait(0.5);
              })
      .Given(PlayTournament);
  // An attack with no tournament team yet: the editor opens on it, under the toast that says so.
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                player.Open(WindowType::WINDOW_TOURNAMENTBATTLELOG);
                player.Click("GameButton_Attack");
                player.WaitForWindow(WindowType::Window_EditTeam);
                player.Wait(1);
              })
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { sandbox::PlaySampleTournament(account); });
        player.Restart();
      })
      .Variant("tournament-no-team")
      .Once();
  gallery.Window(WindowType::WINDOW_TOURNAMENTRULE);
  gallery
      .Window(WindowType::WINDOW_TOURNAMENTRULE,
              [](Driver& player) {
                player.Open(WindowType::WINDOW_TOURNAMENTRULE);
                player.Click("Toggle_Tournament");
              })
      .Variant("season");
  gallery.Window(WindowType::Window_TournamentBoxReward).Given(JoinTournament);
  gallery.Window(WindowType::WINDOW_TOURNAMENTREWARD, ShowTierReward);
}
