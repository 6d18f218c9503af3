#include "battle/model/raids_model.h"
#include "battle/ui/tournament_windows.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/raid_contest.pb.h"
#include "sandbox/server/player.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kSilverTier = 3;

// A tournament in which the player stands in the silver tier.
void JoinTournament(Driver& player) {
  msg::SCRaidContestInit contest;
  contest.mutableRaidContest().setRaidContestStatus(1);
  contest.mutableRaidContest().setScore(1480);
  contest.mutableRaidContest().setRankRatio(kSilverTier);
  player.Push(contest);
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

}  // namespace

void AddRaidsEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_RaidBoxReward);
  gallery.Window(WindowType::Window_RaidBoxReward)
      .Given([](Driver& player) {
        player.Give([](sandbox::Player& account) { account.Human().setMedal(2400); });
      })
      .Variant("champion");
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
