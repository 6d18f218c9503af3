// The tournament of the raid contest: a running season at login, the battles of its log, and the
// reward of the season before, once per account.

#include "config/tables/conf_drops.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_tournament_rank.h"
#include "config/tables/conf_troops.h"
#include "engine/base/random.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/raid_contest.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/raids.h"

namespace sandbox {
namespace {

constexpr int kSeason = 2;
constexpr int kRunning = 1;
constexpr int kOneTeam = 1;
constexpr int kEnergy = 5;
constexpr int kScore = 1480;
constexpr int kTier = 3;
constexpr int kLastSeasonScore = 1210;
constexpr int kLastSeasonTier = 2;
constexpr int64_t kHourMillis = 3600 * 1000;
constexpr int kExpId = 101;
// The season that runs when an account is made ends a day later; its reward comes at the next
// login after that, once.
constexpr int64_t kSeasonMillis = 24 * kHourMillis;
constexpr char kSeasonEnds[] = "tournament/season ends";
constexpr char kRewardGiven[] = "tournament/season reward given";

msg::SCRaidContestInit Season() {
  msg::SCRaidContestInit init;
  init.setSn(kSeason);
  init.setPreSn(kSeason - 1);
  init.setNextSn(kSeason + 1);
  init.setModel(kOneTeam);
  msg::DRaidContest& contest = init.mutableRaidContest();
  contest.setRaidContestStatus(kRunning);
  contest.setScore(kScore);
  contest.setEnergy(kEnergy);
  contest.setSignUp(true);
  contest.setRankRatio(kTier);
  return init;
}

// Three defences against rivals, and one attack of the player's.
msg::SCRaidContestLogUpdate Log(Player& player) {
  struct Entry {
    bool attacker, attacker_won;
    int score, hours_ago;
  };
  constexpr Entry kEntries[] = {
      {false, true, -12, 1}, {true, true, 24, 3}, {false, false, 8, 5}, {false, true, -10, 9}};
  msg::SCRaidContestLogUpdate update;
  int id = 1;
  for (const Entry& entry : kEntries) {
    Player& rival = StandingRival(player, id - 1);
    msg::DRaidContestBattleLog& log = update.addBattleLog();
    log.setId(id++);
    log.setType(1);
    log.setIsAttacker(entry.attacker);
    log.setIsWin(entry.attacker_won);
    log.setTargetId(rival.Id());
    log.setTargetName(rival.Human().getName());
    log.setImageId(rival.Human().getImageId());
    log.setAvatarInfo(rival.Human().getAvatarInfo());
    log.setCreateTime(player.Now() - entry.hours_ago * kHourMillis);
    log.setAddScore(entry.score);
  }
  return update;
}

// A tier's pools name resources by their number, experience as 101, and otherwise items, heroes
// and troops.
Goods TierGoods(int id, int count) {
  if (id == kGems || id == kFood || id == kIron || id == kOre) {
    return {Kind::kResource, id, count};
  }
  if (id == kExpId) return Goods::Exp(count);
  if (ConfHero::Get(id)) return Goods::Hero(id, count);
  if (ConfTroops::Get(id)) return Goods::Troop(id, count);
  return Goods::Item(id, count);
}

// The draws of a tier's box, as the tier list samples them.
GoodsList RollTier(const ConfTournamentRank& tier) {
  GoodsList goods;
  for (const int key : tier.rewardId) {
    const auto drop = ConfDrops::Get(key);
    const auto pool = drop ? ConfItemDrop::Get(drop->item1DropID) : nullptr;
    if (!pool || pool->itemID.empty() || drop->item1Num.empty()) continue;
    const size_t counted = std::min(pool->itemID.size(), pool->rateNum.size());
    for (int draw = 0; draw < drop->item1Num.front(); ++draw) {
      const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(counted)));
      if (pick < counted && pool->rateNum[pick] > 0) {
        goods.push_back(TierGoods(pool->itemID[pick], pool->rateNum[pick]));
      }
    }
  }
  return goods;
}

// The box of the tier the player reached last season.
void GiveLastSeasonsReward(Player& player) {
  int64_t& given = player.Number(kRewardGiven);
  if (given != 0 || player.Now() < player.Number(kSeasonEnds)) return;
  given = 1;
  const auto tier = ConfTournamentRank::Get(kLastSeasonTier);
  const GoodsList goods = tier ? RollTier(*tier) : GoodsList{};
  msg::SCRaidContestGainRankReward reward;
  reward.setRet(1);
  reward.setDropInfo(player.Grant(goods));
  reward.setScore(kLastSeasonScore);
  reward.setRankRatio(kLastSeasonTier);
  player.Send(reward);
}

}  // namespace

void AddTournamentRules(Rules& rules) {
  rules.OnNewAccount(
      [](Player& player) { player.Number(kSeasonEnds) = player.Now() + kSeasonMillis; });
  rules.OnLogin([](Player& player) {
    player.Send(Season());
    player.Send(Log(player));
    GiveLastSeasonsReward(player);
  });
}

}  // namespace sandbox
