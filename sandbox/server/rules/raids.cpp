// The raid arena: opponents for raids, outposts and revenge, the raid log and the chest.

#include "sandbox/server/rules/raids.h"

#include "battle/model/raids_model.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_raid_rank.h"
#include "protocol/artifacts.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/player.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/units.h"
#include "sandbox/server/world.h"

namespace sandbox {

Player& AddRival(Player& like, const std::string& name, int medals) {
  Player& rival = like.GetWorld().AddPlayer();
  rival.Human() = like.Human();
  rival.Human().setId(rival.Id());
  rival.Human().setName(name);
  rival.Human().setMedal(medals);
  rival.State<msg::SCHeroInit>() = like.State<msg::SCHeroInit>();
  rival.State<msg::SCTroopInit>() = like.State<msg::SCTroopInit>();
  rival.State<msg::SCEquipmentInit>() = like.State<msg::SCEquipmentInit>();
  rival.State<msg::SCTeamUpdate>() = like.State<msg::SCTeamUpdate>();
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

namespace {

constexpr int64_t kBoxRestMillis = 4 * 3600 * 1000;  // before a claimed chest fills again
constexpr char kMatch[] = "raids/match";
constexpr int kOutpostLevel = 4;
// What a raid puts at stake.
constexpr int kWinMedals = 30;
constexpr int kLostMedals = 15;
constexpr int kFoodReward = 1200;
constexpr int kIronReward = 800;
// The error code of a match that finds nobody.
constexpr int kNoOpponent = 1;

struct RivalName {
  const char* name;
  int medals;
};
constexpr RivalName kRivals[] = {{"Osric", 320}, {"Brenna", 640}, {"Halvard", 1150}};

}  // namespace

Player& StandingRival(Player& player, int which) {
  const RivalName& rival = kRivals[which % std::size(kRivals)];
  int64_t& id = player.Number("raids/rival " + std::to_string(which % std::size(kRivals)));
  if (const Ptr<Player> known = player.GetWorld().Find(id)) return *known;
  Player& made = AddRival(player, rival.name, rival.medals);
  id = made.Id();
  return made;
}

namespace {

msg::DMatchInfo Opponent(Player& rival) {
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
  AddDefenceTeam(rival, human.getDefendTeamId(), info);
  return info;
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
void PushMatch(Player& player, int type, int64_t param, int which) {
  msg::SCPvpMatchResult& match = player.State<msg::SCPvpMatchResult>(kMatch);
  match.Clear();
  match.setPvpBattleType(type);
  match.setPvpBattleParam(param);
  Ptr<Player> rival;
  if (type == kRevengeMatch) {
    if (const auto log = RevengeLog(player, param))
      rival = player.GetWorld().Find(log->getTargetId());
  } else if (type == kRaidMatch || IsOpenOutpost(player, param)) {
    rival = &StandingRival(player, which);
  }
  match.setResult(rival != nullptr);
  if (rival) {
    match.setOpponentInfo(Opponent(*rival));
  } else {
    match.setErrorCode(kNoOpponent);
  }
  player.Send(match);
}

msg::SCPvpMatch Match(Player& player, const msg::CSPvpMatch& request) {
  msg::SCPvpMatch reply;
  reply.setResult(true);
  PushMatch(player, request.getPvpBattleType(), request.getPvpBattleParam(), player.NextId());
  return reply;
}

msg::SCPvpRematch Rematch(Player& player, const msg::CSPvpRematch& request) {
  msg::SCPvpRematch reply;
  reply.setResult(false);
  player.IfRefused(reply);
  Require(request.getPvpBattleType() == kRaidMatch, "only a raid finds another opponent");
  reply.setResult(true);
  PushMatch(player, kRaidMatch, 0, player.NextId());
  return reply;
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
  reply.setDropInfo(player.Grant(row && row->rewardId > 0 ? RollDrop(row->rewardId)
                                                          : GoodsList{Goods::Gems(50)}));
  box.setStatus(PvpBoxModel::kWaiting);
  box.setProgress(0);
  box.setTriggerTime(player.Now() + kBoxRestMillis);
  player.Send(box);
  return reply;
}

}  // namespace

Ptr<const msg::DMatchInfo> MatchedOpponent(Player& player, int pvpBattleType) {
  const msg::SCPvpMatchResult& match = player.State<msg::SCPvpMatchResult>(kMatch);
  if (!match.getResult() || match.getPvpBattleType() != pvpBattleType) return nullptr;
  return match.getOpponentInfo();
}

void AddRaidsRules(Rules& rules) {
  rules.On(OpenBox);
  rules.On(Match);
  rules.On(Rematch);
  rules.OnNewAccount([](Player& player) {
    player.State<msg::SCPvpBattleBoxUpdate>().setStatus(PvpBoxModel::kFilling);
  });
  rules.OnLogin([](Player& player) {
    player.Send(player.State<msg::SCBattleLogInit>());
    player.Send(player.State<msg::SCPvpBattleBoxUpdate>());
  });
}

}  // namespace sandbox
