// The tournament of the raid contest: a running season that the player signs up for, sets a
// defence team for and attacks in, a standing rival at a time, and the reward of the season
// before, once per account.

#include "sandbox/server/rules/tournament.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_tournament_rank.h"
#include "config/tables/conf_troops.h"
#include "engine/base/random.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/raid_contest.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/reward_history.h"

namespace sandbox {
namespace {

// SignUp, Match and Battle work on this one season; Season() derives its neighbours from it, 1
// before and 3 after. It must not be 0, which Season() reads as a state not yet filled.
constexpr int kSeason = 2;
constexpr int kRunning = 1;
constexpr int kOneTeam = 1;
// The score and the tier of last season are sent together, so they must agree: 1210 lies between
// 1000 and 1399, which TierOf places in tier 2.
constexpr int kLastSeasonScore = 1210;
constexpr int kLastSeasonTier = 2;
constexpr int64_t kHourMillis = 3600 * 1000;
constexpr int kExpId = 101;
// A sign-up starts at this score; an attack won brings the one, lost costs the other.
constexpr int kStartScore = 1000;
// Match shows these two as the stakes and PayAttack applies them, so the player sees the same
// numbers that the battle settles.
constexpr int kWinScore = 24;
constexpr int kLossScore = 12;
// The lowest score of each tier, from the first.
constexpr int kTierScores[] = {0, kStartScore, 1400, 1800};
// An attack spent comes back after an hour.
constexpr int64_t kEnergyMillis = kHourMillis;
// Defences are logged under this type too; the attacker flag tells the two directions apart.
constexpr int kAttackLog = 1;
// The season that runs when an account is made ends a day later; its reward comes at the next
// login after that, once.
constexpr int64_t kSeasonMillis = 24 * kHourMillis;
// These strings are the keys of the player's stored numbers and states. A changed string would
// read another slot, and what was kept under the old one would no longer be found.
constexpr char kSeasonEnds[] = "tournament/season ends";
constexpr char kRewardGiven[] = "tournament/season reward given";
constexpr char kSeasonState[] = "tournament/season";
constexpr char kLogState[] = "tournament/log";
constexpr char kOpponent[] = "tournament/opponent";
constexpr char kEnergyDue[] = "tournament/energy due";

int MaxEnergy() { return ConfigExtend::GetInteger("INIT_TOKEN_TOURNAMENT"); }

// Fills the season at its first use, with serial number 0 as the sign that nothing is there yet.
// It returns the stored state itself, so a change made through the reference lasts. Reading that
// state by its key elsewhere could meet an unfilled season.
msg::SCRaidContestInit& Season(Player& player) {
  msg::SCRaidContestInit& init = player.State<msg::SCRaidContestInit>(kSeasonState);
  if (init.getSn() == 0) {
    init.setSn(kSeason);
    init.setPreSn(kSeason - 1);
    init.setNextSn(kSeason + 1);
    init.setModel(kOneTeam);
    msg::DRaidContest& contest = init.mutableRaidContest();
    contest.setRaidContestStatus(kRunning);
    contest.setScore(0);
    contest.setEnergy(MaxEnergy());
    contest.setSignUp(false);
    // The same tier that TierOf gives for the score of 0 above.
    contest.setRankRatio(1);
  }
  return init;
}

// A reference into the stored season: setters on it change the player's state at once, but the
// client learns of it only from a push or from the season sent at login.
msg::DRaidContest& Contest(Player& player) { return Season(player).mutableRaidContest(); }

// The last threshold that the score reaches wins, which needs kTierScores in ascending order. A
// score of 1480 passes 0, 1000 and 1400 but not 1800, so the tier is 3; a score of 999 stays in
// tier 1.
int TierOf(int score) {
  int tier = 1;
  for (size_t i = 0; i < std::size(kTierScores); ++i) {
    if (score >= kTierScores[i]) tier = static_cast<int>(i) + 1;
  }
  return tier;
}

void PushContest(Player& player) {
  msg::SCRaidContestUpdate update;
  update.setRaidContest(Contest(player));
  player.Send(update);
}

// Appends to the stored log and returns the stored entry. `won` speaks for the attacker, not for
// the player: a defence that held has both `attacker` and `won` false. `score` is the signed
// change to the player's own score, and the rival is the target in both directions.
msg::DRaidContestBattleLog& AddLog(Player& player, Player& rival, bool attacker, bool won,
                                   int score, int64_t when) {
  msg::DRaidContestBattleLog& log =
      player.State<msg::SCRaidContestLogUpdate>(kLogState).addBattleLog();
  log.setId(player.NextId());
  log.setType(kAttackLog);
  log.setIsAttacker(attacker);
  log.setIsWin(won);
  log.setTargetId(rival.Id());
  log.setTargetName(rival.Human().getName());
  log.setImageId(rival.Human().getImageId());
  log.setAvatarInfo(rival.Human().getAvatarInfo());
  log.setCreateTime(when);
  log.setAddScore(score);
  return log;
}

msg::SCRaidContestSignUpResult SignUp(Player& player, const msg::CSRaidContestSignUp&) {
  msg::SCRaidContestSignUpResult reply;
  reply.setRet(0);
  player.IfRefused(reply);
  msg::DRaidContest& contest = Contest(player);
  Require(contest.getRaidContestStatus() == kRunning, "no season runs");
  Require(!contest.getSignUp(), "already signed up");
  contest.setSignUp(true);
  // The start score is also the threshold of the second tier, so signing up moves the player from
  // tier 1 to tier 2 at once.
  contest.setScore(kStartScore);
  contest.setRankRatio(TierOf(kStartScore));
  reply.setRet(1);
  PushContest(player);
  return reply;
}

// Picks a rival and remembers the id, which Battle demands back. No attack is spent here, and a
// further match replaces the remembered rival.
msg::SCRaidContestMatchResult Match(Player& player, const msg::CSRaidContestMatch&) {
  msg::SCRaidContestMatchResult reply;
  reply.setRet(0);
  player.IfRefused(reply);
  const msg::DRaidContest& contest = Contest(player);
  Require(contest.getSignUp(), "not signed up");
  Require(contest.getEnergy() > 0, "no attack is left");
  Player& rival = NextRival(player, RivalFor::kTournament);
  player.Number(kOpponent) = rival.Id();
  reply.setRet(1);
  msg::DMatchInfo& opponent = reply.mutableOpponentInfo();
  // This assignment replaces the whole opponent, so the stakes have to be set after it or they
  // would be overwritten.
  opponent = MatchInfoOf(rival, TeamType::TournamentTeam);
  // What the attack puts at stake, in points rather than medals.
  opponent.setWinMedal(kWinScore);
  opponent.setLossMedal(kLossScore);
  return reply;
}

// Spends an attack and opens the battle; the score stays as it is until PayAttack settles the
// result.
msg::SCRaidContestBattle Battle(Player& player, const msg::CSRaidContestBattle& request) {
  msg::SCRaidContestBattle reply;
  reply.setResult(false);
  // Set before the refusal reply is handed over, so that a refused request can carry its ident as
  // well.
  if (request.identSpecified()) reply.setIdent(request.getIdent());
  player.IfRefused(reply);
  msg::DRaidContest& contest = Contest(player);
  Require(contest.getSignUp(), "not signed up");
  // The test against 0 matters because the stored opponent is 0 once a battle has started: a
  // request for target 0 would otherwise match it.
  Require(request.getTargetId() != 0 && request.getTargetId() == player.Number(kOpponent),
          "that opponent was not matched");
  const Ptr<Player> rival = player.GetWorld().Find(request.getTargetId());
  Require(rival, "no such opponent");
  Require(contest.getEnergy() > 0, "no attack is left");
  reply.setBattleTeam(BattleTeam(player, request.getTeamId()));
  // The hour starts only when the energy leaves its maximum, so this has to run before the attack
  // is taken off. With a maximum of 3, an attack at 10:00 sets the due time to 11:00, and a second
  // one at 10:30 leaves it there.
  if (contest.getEnergy() == MaxEnergy()) player.Number(kEnergyDue) = player.Now() + kEnergyMillis;
  contest.setEnergy(contest.getEnergy() - 1);
  contest.setAttackNum(contest.getAttackNum() + 1);
  reply.setResult(true);
  reply.setTeamId(request.getTeamId());
  reply.setSeed(Random::Range(1, 1 << 30));
  // Built anew from the rival's present team, not taken from the match. The reply and the record
  // share this one value, so the heroes fought are those the record names.
  const msg::DMatchInfo opponent = MatchInfoOf(*rival, TeamType::TournamentTeam);
  for (const msg::DMatchHero& hero : opponent.getHeros()) reply.addEnermyHeros(hero);
  // StartBattle receives this record, and PayAttack reads the opponent back from it when the
  // result comes in.
  BattleRecord record;
  record.setTeamId(request.getTeamId());
  record.setBattleTeam(*reply.getBattleTeam());
  record.mutableResult().setOpponentInfo(opponent);
  reply.setBattleToken(StartBattle(player, BattleType::TOURNAMENT_BATTLE, record));
  // A match is good for one battle; the next attack needs a new match.
  player.Number(kOpponent) = 0;
  PushContest(player);
  return reply;
}

// Settles the score of a finished attack. The opponent comes from the record made at the start,
// and the outcome from `reply`, whose win flag must therefore be set before this runs.
void PayAttack(Player& player, const BattleRecord& started, const msg::DBattleResult&,
               msg::SCBattleResult& reply) {
  Require(started.getResult() && started.getResult()->getOpponentInfo(),
          "the start kept no opponent");
  const msg::DMatchInfo& opponent = *started.getResult()->getOpponentInfo();
  const Ptr<Player> rival = player.GetWorld().Find(opponent.getId());
  Require(rival, "the opponent is gone");
  msg::DRaidContest& contest = Contest(player);
  // A loss takes no more than the player has, so the score cannot drop below 0: from 5 it costs 5,
  // while from 1000 it costs the full 12 and leaves 988, back in tier 1.
  const int change = reply.getWin() ? kWinScore : -std::min(kLossScore, contest.getScore());
  contest.setScore(contest.getScore() + change);
  contest.setRankRatio(TierOf(contest.getScore()));
  reply.setTargetId(opponent.getId());
  // Carries the new entry alone; at login the same message type carries the whole stored log.
  msg::SCRaidContestLogUpdate update;
  update.addBattleLog(AddLog(player, *rival, true, reply.getWin(), change, player.Now()));
  player.Send(update);
  PushContest(player);
}

// A signed-up player who comes back after a while finds that a rival attacked their tournament
// team, which held or fell.
constexpr int64_t kAwayMillis = 10 * 60 * 1000;
constexpr int kHeldScore = 8;
constexpr int kFallenScore = 10;

// A team without items counts as no team, so a player who has never filled the tournament team is
// not attacked while away.
bool HasTeam(Player& player, int team_id) {
  for (const msg::DTeam& team : player.State<msg::SCTeamUpdate>().getTeams()) {
    if (team.getTeamType() == team_id && !team.getItems().empty()) return true;
  }
  return false;
}

// Plays at most one attack per login, however long the player was gone. It pushes nothing: the
// login rule sends the season and the log right after it.
void AttackWhileAway(Player& player) {
  msg::DRaidContest& contest = Contest(player);
  if (TimeAway(player) < kAwayMillis || !contest.getSignUp() ||
      !HasTeam(player, TeamType::TournamentTeam)) {
    return;
  }
  const bool held = Random::Range(0, 2) == 0;
  // The loss is capped as in PayAttack: a fallen team at score 4 costs 4, not 10.
  const int change = held ? kHeldScore : -std::min(kFallenScore, contest.getScore());
  contest.setScore(contest.getScore() + change);
  contest.setRankRatio(TierOf(contest.getScore()));
  Player& rival = StandingRival(player, Random::Range(0, 3));
  SeenActive(rival, player.Now());
  // The log wants the attacker's success, hence the negated `held`.
  AddLog(player, rival, false, !held, change, player.Now());
}

// Spent attacks come back one an hour.
void RefillEnergy(Player& player) {
  msg::DRaidContest& contest = Contest(player);
  // A reference, so the assignment below stores the next due time. 0 means that no refill is
  // pending.
  int64_t& due = player.Number(kEnergyDue);
  // A due time can outlast its use when AddTournamentAttacks fills the energy up. It is ignored
  // while the energy is full, and Battle replaces it at the next attack.
  if (contest.getEnergy() >= MaxEnergy() || due == 0 || player.Now() < due) return;
  contest.setEnergy(contest.getEnergy() + 1);
  // The next hour counts from this tick, not from the old due time. With a maximum of 3, going
  // from 1 to 2 starts another hour, and going from 2 to 3 clears the timer.
  due = contest.getEnergy() < MaxEnergy() ? player.Now() + kEnergyMillis : 0;
  PushContest(player);
}

// A tier's pools name resources by their number, experience as 101, and otherwise items, heroes
// and troops.
Goods TierGoods(int id, int count) {
  // The first kind that knows the number wins, so the order of these checks matters; a number that
  // none of them knows becomes an item.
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
  // A key leads to a drop row, the row to a pool, and the row's first amount says how many draws
  // are made from that pool. A key with a missing link or an empty list adds nothing.
  for (const int key : tier.rewardId) {
    const auto drop = ConfDrops::Get(key);
    const auto pool = drop ? ConfItemDrop::Get(drop->item1DropID) : nullptr;
    if (!pool || pool->itemID.empty() || drop->item1Num.empty()) continue;
    // The two lists are read side by side, so the shorter one sets the limit: 5 ids with 4 amounts
    // leave 4 to pick from.
    const size_t counted = std::min(pool->itemID.size(), pool->rateNum.size());
    for (int draw = 0; draw < drop->item1Num.front(); ++draw) {
      const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(counted)));
      // `rateNum` serves as the amount handed out, not as a weight. A pick with amount 0 uses up
      // its draw and gives nothing.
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
  // Marked through the reference before anything is granted, so a later login stops at the check
  // above.
  given = 1;
  const auto tier = ConfTournamentRank::Get(kLastSeasonTier);
  // Without a row for the tier the list stays empty, but the message still goes out and the reward
  // counts as given.
  const GoodsList goods = tier ? RollTier(*tier) : GoodsList{};
  msg::SCRaidContestGainRankReward reward;
  reward.setRet(1);
  reward.setDropInfo(player.Grant(goods));
  RecordReward(player, RewardSource::kTournament, goods);
  reward.setScore(kLastSeasonScore);
  reward.setRankRatio(kLastSeasonTier);
  player.Send(reward);
}

}  // namespace

// Writes straight into the state and pushes nothing, so a connected client sees the sample at its
// next login. The entries are appended, so a second call doubles them.
void PlaySampleTournament(Player& player) {
  struct Entry {
    bool attacker, attacker_won;
    int score, hours_ago;
  };
  // Three defences against rivals, and two attacks of the player's, one won and one lost.
  constexpr Entry kEntries[] = {{false, true, -12, 1},
                                {true, true, 24, 3},
                                {false, false, 8, 5},
                                {true, false, -12, 7},
                                {false, true, -10, 9}};
  // The entries' scores are history for the log and are not added up; the score of 1480 is set
  // directly and gives tier 3.
  msg::DRaidContest& contest = Contest(player);
  contest.setSignUp(true);
  contest.setScore(1480);
  contest.setRankRatio(TierOf(contest.getScore()));
  int which = 0;
  for (const Entry& entry : kEntries) {
    AddLog(player, StandingRival(player, which++), entry.attacker, entry.attacker_won, entry.score,
           player.Now() - entry.hours_ago * kHourMillis);
  }
}

void AddTournamentAttacks(Player& player, int attacks) {
  msg::DRaidContest& contest = Contest(player);
  // The limit is what is missing from the maximum: at 3 of 5 attacks up to 2 can be given back,
  // and at full energy none. The refill timer is left as it runs.
  Require(attacks > 0 && attacks <= MaxEnergy() - contest.getEnergy(),
          "more attacks than were spent");
  contest.setEnergy(contest.getEnergy() + attacks);
  PushContest(player);
}

void AddTournamentRules(Rules& rules) {
  rules.On(SignUp);
  rules.On(Match);
  rules.On(Battle);
  // Has to be the type that Battle passes to StartBattle, or the result would not reach PayAttack.
  rules.OnBattleResult(BattleType::TOURNAMENT_BATTLE, PayAttack);
  rules.OnTick(RefillEnergy);
  rules.OnNewAccount(
      [](Player& player) { player.Number(kSeasonEnds) = player.Now() + kSeasonMillis; });
  // The attack while away comes first, so that the season and the log sent next already include
  // it.
  rules.OnLogin([](Player& player) {
    AttackWhileAway(player);
    player.Send(Season(player));
    player.Send(player.State<msg::SCRaidContestLogUpdate>(kLogState));
    GiveLastSeasonsReward(player);
  });
}

}  // namespace sandbox
