// The raid arena: opponents for raids, outposts and revenge, the raid log and the chest.

#include "sandbox/server/rules/raids.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "battle/model/battle_server_model.h"
#include "battle/model/raids_model.h"
#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_raid_rank.h"
#include "config/tables/conf_troops.h"
#include "engine/base/random.h"
#include "protocol/artifacts.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/player_record.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/stand_ins.h"
#include "sandbox/server/units.h"
#include "sandbox/server/world.h"

namespace sandbox {

namespace {

constexpr int kRivalHeroes = 5;
constexpr int kRivalMinStar = 3;
constexpr int kExperienceCard = 90;  // The last two digits of a hero that only feeds others.
constexpr int kHeroLevelCap = 20;    // That of a hero's first rank.
constexpr int kTroopStar = 3;
constexpr int kTroopLevelCap = 15;  // That of a three-star troop.
constexpr int kRivalLevelCap = 30;

// A number of the name alone, the same in every run, so a rival always fields the same heroes.
uint32_t NameSeed(std::string_view name) {
  uint32_t seed = 2166136261U;
  for (const unsigned char c : name) seed = (seed ^ c) * 16777619U;
  return seed;
}

// A rival's own heroes and troops, the more seasoned the more medals they hold, and one team of
// them that defends in raids and in the tournament alike.
void ManRival(Player& rival, int medals) {
  std::vector<int> pool;
  for (const ConfHero& row : ConfHero::array()) {
    if (row.star >= kRivalMinStar && row.sn % 100 != kExperienceCard) pool.push_back(row.sn);
  }
  Require(!pool.empty(), "the hero table has no hero for a rival");
  const uint32_t seed = NameSeed(rival.Human().getName());
  const int level = std::clamp(6 + medals / 100, 1, kHeroLevelCap);
  msg::DTeam defence;
  defence.setTeamType(TeamType::NormalTeam);
  const size_t count = std::min<size_t>(kRivalHeroes, pool.size());
  for (size_t i = 0; i < count; ++i) {
    // Steps through the pool by a stride prime to its size, so no hero comes twice.
    size_t stride = 1 + seed % 7;
    while (std::gcd(stride, pool.size()) != 1) ++stride;
    const int sn = pool[(seed + i * stride) % pool.size()];
    msg::DHero hero = NewHero(sn);
    hero.setId(rival.NextId());
    hero.setLevel(std::clamp(level - static_cast<int>(i), 1, kHeroLevelCap));
    *rival.State<msg::SCHeroInit>().mutableHero().Add() = hero;
    const int element = ConfHero::Get(sn)->relation;
    msg::DTroop troop;
    if (ConfTroops::Get(kTroopStar * 1000 + element * 100 + 1)) {
      troop = NewTroop(kTroopStar * 1000 + element * 100 + 1);
      troop.setId(rival.NextId());
      troop.setLevel(std::clamp(level - 4 - static_cast<int>(i), 1, kTroopLevelCap));
      *rival.State<msg::SCTroopInit>().mutableTroops().Add() = troop;
    }
    msg::DTeamItem& item = defence.addItems();
    item.setPositionId(static_cast<int>(i) + 1);
    item.setHeroId(hero.getId());
    item.setTroopId(troop.getId());
  }
  rival.State<msg::SCTeamUpdate>().addTeams() = defence;
  defence.setTeamType(TeamType::TournamentTeam);
  rival.State<msg::SCTeamUpdate>().addTeams() = defence;
  rival.Human().setDefendTeamId(TeamType::NormalTeam);
}

}  // namespace

Player& AddRival(Player& like, const std::string& name, int medals) {
  Player& rival = like.GetWorld().AddPlayer();
  rival.Human() = like.Human();
  rival.Human().setId(rival.Id());
  rival.Human().setName(name);
  rival.Human().setImageId(StandInHead(name));
  rival.Human().setMedal(medals);
  rival.Human().setLevel(std::clamp(5 + medals / 60, 1, kRivalLevelCap));
  // Last seen an hour before it was made, not when `like` logged in: a card that says how long
  // ago reads the same through an hour of play.
  constexpr int64_t kHour = 60LL * 60 * 1000;
  rival.Human().setLastLoginDate(like.Now() - kHour);
  ManRival(rival, medals);
  return rival;
}

namespace {

template <class Info>
void AddTeam(Player& other, int team_id, Info& info) {
  for (const msg::DTeam& team : other.State<msg::SCTeamUpdate>().getTeams()) {
    if (team.getTeamType() != team_id) continue;
    for (const msg::DTeamItem& item : team.getItems()) {
      const Ptr<msg::DHero> hero = Heroes::Find(other, item.getHeroId());
      if (!hero) continue;
      msg::DMatchHero& entry = info.addHeros();
      entry.mutableHero() = *hero;
      entry.setPosition(item.getPositionId());
      entry.setTroopSn(0);
      entry.setTroopLevel(0);
      if (const Ptr<msg::DTroop> troop = Troops::Find(other, item.getTroopId())) {
        entry.setTroopSn(troop->getConfId());
        entry.setTroopLevel(troop->getLevel());
        entry.setTroopGrade(troop->getGrade());
      }
      if (const Ptr<msg::DEquipment> artifact = Artifacts::Find(other, item.getEquipmentId())) {
        entry.setEquipmentSn(artifact->getConfId());
        entry.setEquipmentLevel(artifact->getLevel());
        entry.setEquipmentRank(artifact->getRank());
      }
    }
  }
}

}  // namespace

void AddDefenceTeam(Player& other, int team_id, msg::DPlayerInfo& info) {
  AddTeam(other, team_id, info);
}

void AddDefenceTeam(Player& other, int team_id, msg::DMatchInfo& info) {
  AddTeam(other, team_id, info);
}

void AddDefenceTeam(Player& other, int team_id, msg::DMineMatchInfo& info) {
  AddTeam(other, team_id, info);
}

namespace {

constexpr int64_t kBoxRestMillis = 4 * 3600 * 1000;  // before a claimed chest fills again
constexpr char kMatch[] = "raids/match";
constexpr char kWinStreak[] = "raids/wins in a row";
constexpr int kOutpostLevel = 4;
// What a raid puts at stake.
constexpr int kWinMedals = 30;
constexpr int kLostMedals = 15;
constexpr int kFoodReward = 1200;
constexpr int kIronReward = 800;
// The error code of a match that finds nobody.
constexpr int kNoOpponent = 1;
// Kinds of raid log.
constexpr int kRaidLog = 1;
constexpr int kRevengeLog = 2;
// A raid against the player happens while they are away this long, and takes this much; after
// one, the rivals leave the player be for a while, so that not every return brings a raid.
constexpr int64_t kAwayMillis = 10 * 60 * 1000;
constexpr int64_t kRaidedRestMillis = 8 * 3600 * 1000;
constexpr char kLastRaided[] = "raids/last raided";
constexpr int kRaidedFood = 600;
constexpr int kRaidedIron = 400;
// While the player is online, the servers note the time every so often; the gap before a login
// is how long the player was gone.
constexpr int64_t kSeenStep = 10 * 1000;
constexpr char kLastSeen[] = "presence/last seen";
constexpr char kAway[] = "presence/away before login";

struct RivalName {
  const char* name;
  int medals;
  const SampleText* alliance;  // None for one who plays alone.
};
constexpr RivalName kRivals[] = {
    {"Osric", 320, &kIronWolves}, {"Brenna", 640, nullptr}, {"Halvard", 1150, &kIronWolves}};
static_assert(std::size(kRivals) == kStandingRivals);
// Who holds the outposts of the campaign: not one of the arena's rivals, and weaker than they.
constexpr RivalName kOutpostKeeper = {"Wulfric", 200, nullptr};

}  // namespace

Player& StandingRival(Player& player, int which) {
  const RivalName& rival = kRivals[which % std::size(kRivals)];
  // The same three for everybody, wherever they are met.
  World& world = player.GetWorld();
  int64_t& id = world.Number("raids/rival " + std::to_string(which % std::size(kRivals)));
  if (const Ptr<Player> known = world.Find(id)) return *known;
  Player& made = AddRival(player, rival.name, rival.medals);
  id = made.Id();
  if (rival.alliance) JoinSampleAlliance(made, Written(world.spoken_language, *rival.alliance));
  return made;
}

Player& OutpostKeeper(Player& player) {
  World& world = player.GetWorld();
  int64_t& id = world.Number("raids/outpost keeper");
  if (const Ptr<Player> known = world.Find(id)) return *known;
  Player& made = AddRival(player, kOutpostKeeper.name, kOutpostKeeper.medals);
  id = made.Id();
  return made;
}

Player& NextRival(Player& player, RivalFor kind) {
  int64_t& met = player.Number("raids/rivals met " + std::to_string(static_cast<int>(kind)));
  return StandingRival(player, static_cast<int>(met++) + static_cast<int>(kind));
}

msg::DMatchInfo MatchInfoOf(Player& rival, int team_id) {
  const msg::DHuman& human = rival.Human();
  msg::DMatchInfo info;
  info.setIsRobort(false);
  info.setId(rival.Id());
  info.setName(human.getName());
  info.setLevel(human.getLevel());
  info.setMedal(human.getMedal());
  info.setImageId(human.getImageId());
  info.setFoodReward(kFoodReward);
  info.setIronReward(kIronReward);
  info.setWinMedal(kWinMedals);
  info.setLossMedal(kLostMedals);
  info.setFood(human.getFood());
  info.setIron(human.getIron());
  info.setTowerSn(0);
  info.setFoodLoss(0);
  info.setIronLoss(0);
  AddDefenceTeam(rival, team_id, info);
  return info;
}

namespace {

msg::DMatchInfo Opponent(Player& rival) {
  return MatchInfoOf(rival, rival.Human().getDefendTeamId());
}

bool IsOpenOutpost(Player& player, int64_t level_id) {
  const auto level = ConfLevelInfo::Get(static_cast<int>(level_id));
  if (!level || level->type != kOutpostLevel || HasPassed(player, level->sn)) return false;
  return std::ranges::all_of(
      level->unlock, [&player](int needed) { return needed == 0 || HasPassed(player, needed); });
}

// The lost defence that a revenge answers, if it may still be answered.
Ptr<msg::DBattleLog> RevengeLog(Player& player, int64_t log_id) {
  for (msg::DBattleLog& log : *player.State<msg::SCBattleLogInit>().mutable_logs()) {
    if (log.getId() == log_id && !log.getIsAttacker() && !log.getIsWin() &&
        log.getRevengeAmount() >= 1) {
      return &log;
    }
  }
  return nullptr;
}

// Finds the opponent and pushes it; a match that finds nobody is pushed as a refusal.
void PushMatch(Player& player, int type, int64_t param) {
  msg::SCPvpMatchResult& match = player.State<msg::SCPvpMatchResult>(kMatch);
  match.Clear();
  match.setPvpBattleType(type);
  match.setPvpBattleParam(param);
  Ptr<Player> rival;
  if (type == kRevengeMatch) {
    if (const auto log = RevengeLog(player, param))
      rival = player.GetWorld().Find(log->getTargetId());
  } else if (type == kRaidMatch) {
    rival = &NextRival(player, RivalFor::kRaid);
  } else if (IsOpenOutpost(player, param)) {
    rival = &OutpostKeeper(player);
  }
  match.setResult(rival != nullptr);
  if (rival) {
    msg::DMatchInfo opponent = Opponent(*rival);
    // Medals are won and lost in the arena's raids; an outpost is taken for the campaign and the
    // watchtower, and puts none at stake.
    if (type == kOutpostMatch) {
      opponent.setWinMedal(0);
      opponent.setLossMedal(0);
    }
    match.setOpponentInfo(opponent);
  } else {
    match.setErrorCode(kNoOpponent);
  }
  player.Send(match);
}

msg::SCPvpMatch Match(Player& player, const msg::CSPvpMatch& request) {
  msg::SCPvpMatch reply;
  reply.setResult(true);
  PushMatch(player, request.getPvpBattleType(), request.getPvpBattleParam());
  return reply;
}

msg::SCPvpRematch Rematch(Player& player, const msg::CSPvpRematch& request) {
  msg::SCPvpRematch reply;
  reply.setResult(false);
  player.IfRefused(reply);
  Require(request.getPvpBattleType() == kRaidMatch, "only a raid finds another opponent");
  reply.setResult(true);
  PushMatch(player, kRaidMatch, 0);
  return reply;
}

// A raid, an outpost or a revenge against the matched opponent.
msg::SCPvpBattle Battle(Player& player, const msg::CSPvpBattle& request) {
  msg::SCPvpBattle reply;
  reply.setResult(false);
  if (request.identSpecified()) reply.setIdent(request.getIdent());
  player.IfRefused(reply);
  const msg::SCPvpMatchResult match = player.State<msg::SCPvpMatchResult>(kMatch);
  Require(match.getResult() && match.getOpponentInfo() &&
              match.getPvpBattleType() == request.getPvpBattleType(),
          "no opponent is matched for that battle");
  reply.setBattleTeam(BattleTeam(player, request.getTeamId()));
  player.Charge({Goods::Energy(kRaidEnergy, 1)});
  reply.setResult(true);
  reply.setTeamId(request.getTeamId());
  reply.setSeed(Random::Range(1, 1 << 30));
  const msg::DMatchInfo& opponent = *match.getOpponentInfo();
  for (const msg::DMatchHero& hero : opponent.getHeros()) reply.addEnermyHeros(hero);
  BattleRecord record;
  record.setTeamId(request.getTeamId());
  record.setBattleTeam(*reply.getBattleTeam());
  record.mutableResult().setOpponentInfo(opponent);
  record.mutableResult().setPvpBattleType(match.getPvpBattleType());
  record.mutableResult().setPvpBattleParam(match.getPvpBattleParam());
  reply.setBattleToken(StartBattle(player, BattleType::PVP, record));
  return reply;
}

// A raid won fills the chest by one, until it is full; an outpost taken is no raid.
void FillBox(Player& player, int type) {
  if (type != kRaidMatch && type != kRevengeMatch) return;
  auto& box = player.State<msg::SCPvpBattleBoxUpdate>();
  if (box.getStatus() != PvpBoxModel::kFilling) return;
  box.setProgress(box.getProgress() + 1);
  if (box.getProgress() >= ConfigExtend::GetInteger("INIT_PVP_NUM_REWARD")) {
    box.setStatus(PvpBoxModel::kReady);
  }
  player.Send(box);
}

msg::DBattleLog& AddLog(Player& player, const msg::DMatchInfo& other) {
  msg::DBattleLog& log = player.State<msg::SCBattleLogInit>().addLogs();
  log.setId(player.NextId());
  log.setType(kRaidLog);
  log.setTargetId(other.getId());
  log.setTargetName(other.getName());
  log.setImageId(other.getImageId());
  log.setTargetMedal(other.getMedal());
  log.setCreateTime(player.Now());
  log.setRevengeAmount(0);
  log.setFoodChange(0);
  log.setIronChange(0);
  return log;
}

// The records that the profile shows: raids won, the longest run of them, the most medals held.
// Revenges are raids too; an outpost is none, and neither counts nor ends a run.
void CountRaid(Player& player, bool won) {
  msg::DHumanRecord& record = player.State<msg::DHumanRecord>();
  int64_t& streak = player.Number(kWinStreak);
  streak = won ? streak + 1 : 0;
  if (won) record.setRaidWins(record.getRaidWins() + 1);
  record.setLongestRaidWinStreak(
      static_cast<int>(std::max<int64_t>(record.getLongestRaidWinStreak(), streak)));
  record.setHighestTrophies(std::max(record.getHighestTrophies(), player.Human().getMedal()));
  PushRecord(player);
}

void PayRaid(Player& player, const BattleRecord& started, const msg::DBattleResult&,
             msg::SCBattleResult& reply) {
  Require(started.getResult() && started.getResult()->getOpponentInfo(),
          "the start kept no opponent");
  const msg::DBattleResult& kept = *started.getResult();
  const msg::DMatchInfo& opponent = *kept.getOpponentInfo();
  const int type = kept.getPvpBattleType();
  reply.setPvpBattleType(type);
  reply.setPvpBattleParam(kept.getPvpBattleParam());
  reply.setTargetId(opponent.getId());
  msg::DHuman& human = player.Human();
  const int medals = reply.getWin() ? opponent.getWinMedal()
                                    : -std::min(opponent.getLossMedal(), human.getMedal());
  human.setMedal(human.getMedal() + medals);
  reply.setMedalChange(medals);
  player.Raise("medals changed", human.getMedal());
  msg::SCBattleLogUpdate update;
  msg::DBattleLog& log = AddLog(player, opponent);
  log.setType(type == kRevengeMatch ? kRevengeLog : kRaidLog);
  log.setIsAttacker(true);
  log.setIsWin(reply.getWin());
  log.setMedalChange(medals);
  if (reply.getWin()) {
    reply.setDropInfo(player.Grant(
        {Goods::Food(opponent.getFoodReward()), Goods::Iron(opponent.getIronReward())}));
    log.setFoodChange(opponent.getFoodReward());
    log.setIronChange(opponent.getIronReward());
    if (type == kOutpostMatch) PassLevel(player, static_cast<int>(kept.getPvpBattleParam()));
    if (type == kRevengeMatch) {
      if (const auto avenged = RevengeLog(player, kept.getPvpBattleParam())) {
        avenged->setRevengeAmount(avenged->getRevengeAmount() - 1);
        update.addMods(*avenged);
      }
    }
    FillBox(player, type);
  }
  update.addAdds(log);
  player.Send(update);
  player.State<msg::SCPvpMatchResult>(kMatch).Clear();
  if (type != kOutpostMatch) CountRaid(player, reply.getWin());
}

// While the player was away, a rival raided them and won.
void RaidAgainst(Player& player) {
  if (player.Human().getDefendTeamId() <= 0) return;
  int64_t& last = player.Number(kLastRaided);
  if (last > 0 && player.Now() - last < kRaidedRestMillis) return;
  last = player.Now();
  Player& raider = StandingRival(player, Random::Range(0, 3));
  SeenActive(raider, player.Now());
  const msg::DMatchInfo rival = Opponent(raider);
  msg::DHuman& human = player.Human();
  const int medals = std::min(kLostMedals, human.getMedal());
  const int64_t food = std::min<int64_t>(kRaidedFood, player.Count(Kind::kResource, kFood));
  const int64_t iron = std::min<int64_t>(kRaidedIron, player.Count(Kind::kResource, kIron));
  player.Charge({Goods::Food(food), Goods::Iron(iron)});
  human.setMedal(human.getMedal() - medals);
  player.Raise("medals changed", human.getMedal());
  msg::DBattleLog& log = AddLog(player, rival);
  log.setIsAttacker(false);
  log.setIsWin(false);
  log.setRevengeAmount(1);
  log.setMedalChange(-medals);
  log.setFoodChange(static_cast<int>(-food));
  log.setIronChange(static_cast<int>(-iron));
  msg::SCBattleLogUpdate update;
  update.addAdds(log);
  player.Send(update);
}

msg::SCOpenPvpBattleBox OpenBox(Player& player, const msg::CSOpenPvpBattleBox&) {
  msg::SCOpenPvpBattleBox reply;
  reply.setResult(false);
  player.IfRefused(reply);
  auto& box = player.State<msg::SCPvpBattleBoxUpdate>();
  Require(box.getStatus() == PvpBoxModel::kReady, "the chest is not full");
  reply.setResult(true);
  // The chest of the player's own rank.
  int rank = 1;
  for (const ConfRaidRank& row : ConfRaidRank::array()) {
    if (player.Human().getMedal() >= row.min) rank = row.sn;
  }
  const auto row = ConfRaidRank::Get(rank);
  const GoodsList chest =
      row && row->rewardId > 0 ? RollDrop(row->rewardId) : GoodsList{Goods::Gems(50)};
  reply.setDropInfo(player.Grant(chest));
  RecordReward(player, RewardSource::kRaidChest, chest);
  box.setStatus(PvpBoxModel::kWaiting);
  box.setProgress(0);
  box.setTriggerTime(player.Now() + kBoxRestMillis);
  player.Send(box);
  return reply;
}

// Runs each second while the player is online, and once more just before a login: that last run
// finds the gap since the player was last seen.
void NoteSeen(Player& player) {
  int64_t& seen = player.Number(kLastSeen);
  int64_t& away = player.Number(kAway);
  const int64_t gap = player.Now() - seen;
  if (seen > 0 && gap < kSeenStep) {
    if (away != 0) away = 0;
    return;
  }
  away = seen > 0 ? gap : 0;
  seen = player.Now();
}

// A claimed chest starts filling again once its rest is over.
void EndBoxRest(Player& player) {
  auto& box = player.State<msg::SCPvpBattleBoxUpdate>();
  if (box.getStatus() != PvpBoxModel::kWaiting || player.Now() < box.getTriggerTime()) return;
  box.setStatus(PvpBoxModel::kFilling);
  box.setProgress(0);
  box.setTriggerTime(0);
  player.Send(box);
}

}  // namespace

int64_t TimeAway(Player& player) { return player.Number(kAway); }

void SeenActive(Player& rival, int64_t when) {
  msg::DHuman& human = rival.Human();
  if (human.getLastLoginDate() < when) human.setLastLoginDate(when);
}

Ptr<const msg::DMatchInfo> MatchedOpponent(Player& player, int pvpBattleType) {
  const msg::SCPvpMatchResult& match = player.State<msg::SCPvpMatchResult>(kMatch);
  if (!match.getResult() || match.getPvpBattleType() != pvpBattleType) return nullptr;
  return match.getOpponentInfo();
}

void AddRaidsRules(Rules& rules) {
  rules.On(OpenBox);
  rules.On(Match);
  rules.On(Rematch);
  rules.On(Battle);
  rules.OnBattleResult(BattleType::PVP, PayRaid);
  rules.OnTick(EndBoxRest);
  rules.OnTick(NoteSeen);
  rules.OnNewAccount([](Player& player) {
    player.State<msg::SCPvpBattleBoxUpdate>().setStatus(PvpBoxModel::kFilling);
  });
  rules.OnLogin([](Player& player) {
    player.Send(player.State<msg::SCBattleLogInit>());
    player.Send(player.State<msg::SCPvpBattleBoxUpdate>());
    if (TimeAway(player) >= kAwayMillis) RaidAgainst(player);
  });
}

}  // namespace sandbox
