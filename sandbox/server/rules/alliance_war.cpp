// The alliance war. An alliance that fights wars always has one, against a rival alliance of
// stand-ins, and its own clock walks it through the stages: opting in, the defence teams, the
// attacks with their locks and energy, and the results with the chest.

#include "sandbox/server/rules/alliance_war.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "alliance/war/model/war_sides.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/battle_utils.h"
#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_hero.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "protocol/artifacts.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/league.pb.h"
#include "protocol/league_war.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/stand_ins.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr char kMyLeague[] = "league";
constexpr int64_t kMinute = 60'000;
enum WarStage {
  kNone = 0,
  kMatchBefore = 1,
  kMatching = 2,
  kBattleBefore = 3,
  kBattleBegan = 4,
  kBattleEnd = 5
};
enum GridStatus { kIdle = 0, kFacing = 1, kFighting = 2, kReviving = 3 };
enum Result { kVictory = 1, kDefeat = 2, kDraw = 3 };
enum Error { kNotNow = 1, kNoEnergy = 2, kNoTarget = 3, kLocked = 4, kDead = 5, kNotJoined = 6 };
constexpr int kStartEnergy = 3;
constexpr int kMostEnergy = 6;
constexpr int64_t kReviveMillis = 3 * kMinute;
constexpr int kHeroPositions = 5;
constexpr float kMemberPoint = 10;
constexpr float kMemberBonus = 2;
constexpr int kSkill = 90001;
constexpr int kLastRank = 4;
// How long the rival alliance's members have been in it.
constexpr int64_t kRivalMembership = 30LL * 24 * 60 * kMinute;
// How often the stand-ins attack in the war time, and how long an attack takes: about as long as
// the map shows the attacker on the way.
constexpr int64_t kStrikeEvery = 40'000;
constexpr int64_t kStrikeLength = 5'000;
constexpr int kOwnSide = 0;
constexpr int kEnemySide = 1;
constexpr const char* kEnemyNames[] = {"Corvin", "Hespera", "Marek", "Ilsa", "Dunstan"};

int64_t StageLength(int stage) {
  switch (stage) {
    case kMatchBefore: return 2 * kMinute;
    case kMatching: return kMinute / 2;
    case kBattleBefore: return 5 * kMinute;
    case kBattleBegan: return 15 * kMinute;
    default: return 5 * kMinute;
  }
}

int NextStage(int stage) {
  switch (stage) {
    case kMatchBefore: return kMatching;
    case kMatching: return kBattleBefore;
    case kBattleBefore: return kBattleBegan;
    case kBattleBegan: return kBattleEnd;
    default: return kMatchBefore;
  }
}

msg::SCLeagueInit& LeagueOf(World& world, int64_t id) {
  return world.State<msg::SCLeagueInit>(Format("league/{0}", id));
}

const msg::DLeagueMember* MemberIn(World& world, int64_t league, int64_t id) {
  for (const msg::DLeagueMember& member : LeagueOf(world, league).getMembers()) {
    if (member.getHumanId() == id) return &member;
  }
  return nullptr;
}

bool FightsWars(World& world, int64_t league) {
  if (league == 0) return false;
  const auto info = LeagueOf(world, league).getLeagueInfo();
  return info && info->getWarOpen();
}

// The war of an alliance: the stage, both sides with their grids, the logs and the chest. What
// belongs to one player is kept in Mine().
msg::SCLeagueWarInit& War(World& world, int64_t league) {
  return world.State<msg::SCLeagueWarInit>(Format("war/{0}", league));
}

// The player's share: joinWar, energy, joinPoint, heroRecord and spectator.
msg::SCLeagueWarUpdate& Mine(Player& player) { return player.State<msg::SCLeagueWarUpdate>("war"); }

msg::SCLeagueWarReward& PendingReward(Player& player) {
  return player.State<msg::SCLeagueWarReward>("war reward");
}

msg::DLeagueWarInfo& Side(msg::SCLeagueWarInit& war, int side) {
  return *war.mutable_warinfos(side);
}

msg::DWarGrid* FindGrid(msg::SCLeagueWarInit& war, int64_t id, int* side = nullptr) {
  for (int each = 0; each < war.getWarInfos().size(); ++each) {
    for (msg::DWarGrid& grid : Side(war, each).mutableGrids()) {
      if (grid.getHumanId() != id) continue;
      if (side) *side = each;
      return &grid;
    }
  }
  return nullptr;
}

// A defender's whole life, counted as the member sheet counts it: with its troop, artifact,
// talents and evolution, so that a fresh defender's bar is full.
int FullHp(const msg::DWarGridHero& defender) {
  WarHeroInfo counted;
  counted.SetWarHeroInfo(&defender);
  return std::max(1, counted.MaxHp);
}

bool IsAlive(const msg::DWarGrid& grid) {
  return std::ranges::any_of(grid.getHeros(), [](const auto& hero) { return hero.getHp() > 0; });
}

// The defence of `owner`: the heroes of one of its teams, as a grid carries them.
void SetHeroes(msg::DWarGrid& grid, Player& owner, int teamId) {
  grid.setHeroChange(true);
  grid.clear_heros();
  for (const msg::DTeam& team : owner.State<msg::SCTeamUpdate>().getTeams()) {
    if (team.getTeamType() != teamId) continue;
    for (const msg::DTeamItem& item : team.getItems()) {
      const Ptr<msg::DHero> hero = Heroes::Find(owner, item.getHeroId());
      if (!hero) continue;
      msg::DWarGridHero& defender = grid.addHeros();
      msg::DMatchHero& match = *defender.mutable_hero();
      *match.mutable_hero() = *hero;
      match.setPosition(item.getPositionId());
      const Ptr<msg::DTroop> troop = Troops::Find(owner, item.getTroopId());
      match.setTroopSn(troop ? troop->getConfId() : 0);
      match.setTroopLevel(troop ? troop->getLevel() : 1);
      if (const Ptr<msg::DEquipment> artifact = Artifacts::Find(owner, item.getEquipmentId())) {
        match.setEquipmentSn(artifact->getConfId());
        match.setEquipmentLevel(artifact->getLevel());
        match.setEquipmentRank(artifact->getRank());
      }
      defender.setHp(FullHp(defender));
      match.setHp(defender.getHp());
    }
  }
}

// A made-up member's own defence: one hero of each element, of grades and in an order that are
// the member's own, with a troop of the hero's element and grade, near the member's level.
void SetStandInHeroes(msg::DWarGrid& grid) {
  constexpr int kLowestGrade = 2;
  constexpr int kGrades = 3;
  constexpr int kLevelCap = 20;
  grid.setHeroChange(true);
  grid.clear_heros();
  const int64_t id = grid.getHumanId();
  const int64_t seed = id < 0 ? -id : id;
  for (int place = 0; place < kHeroPositions; ++place) {
    const int element = 1 + static_cast<int>((seed + place) % kHeroPositions);
    const int grade = kLowestGrade + static_cast<int>((seed / kGrades + element) % kGrades);
    const int sn = grade * 1000 + element * 100 + 1;
    msg::DHero hero = NewHero(sn);
    hero.setId(-(seed * kHeroPositions + place));
    hero.setLevel(std::clamp(grid.getLevel() / 2 + place, 1, kLevelCap));
    msg::DWarGridHero& defender = grid.addHeros();
    msg::DMatchHero& match = *defender.mutable_hero();
    *match.mutable_hero() = hero;
    match.setPosition(place + 1);
    match.setTroopSn(sn);
    match.setTroopLevel(1);
    defender.setHp(FullHp(defender));
    match.setHp(defender.getHp());
  }
}

// `joined` is when the member joined the alliance, which the member sheet tells.
msg::DWarGrid GridOf(World& world, int64_t id, const std::string& name, int rank, int level,
                     int medal, int64_t joined) {
  msg::DWarGrid grid;
  grid.setHumanId(id);
  grid.setName(name);
  grid.setImageId(StandInHead(name));
  grid.setMedal(medal);
  grid.setRank(rank);
  grid.setLevel(level);
  grid.setJoinTime(joined);
  grid.setOnline(false);
  grid.setHeroChange(true);
  grid.setCurrentPoint(kMemberPoint);
  grid.setBonusPoint(kMemberBonus);
  grid.setStatus(kIdle);
  // Energy comes with the war time; before it nobody holds any, as the player's own count says.
  grid.setEnergy(0);
  return grid;
}

msg::DWarGrid PlayerGrid(Player& player, int64_t league) {
  const msg::DHuman& human = player.Human();
  World& world = player.GetWorld();
  const msg::DLeagueMember* member = MemberIn(world, league, player.Id());
  msg::DWarGrid grid =
      GridOf(world, player.Id(), human.getName(), member ? member->getRank() : kLastRank,
             human.getLevel(), human.getMedal(), member ? member->getJoinTime() : world.Now());
  grid.setOnline(true);
  // The player's own face, as the alliance's member list shows it.
  grid.setImageId(human.getImageId());
  grid.setAvatarInfo(human.getAvatarInfo());
  SetHeroes(grid, player, TeamType::AllianceBattleDefTeam);
  return grid;
}

std::vector<Player*> MembersOnline(World& world, int64_t league) {
  std::vector<Player*> members;
  for (Player* each : world.Players()) {
    if (each->Number(kMyLeague) == league) members.push_back(each);
  }
  return members;
}

// The war as one player sees it.
msg::SCLeagueWarInit InitFor(Player& player) {
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(player.GetWorld(), league)) {
    msg::SCLeagueWarInit none;
    none.setJoinWar(false);
    none.setWarChestAmount(0);
    none.setWarChestComplete(false);
    none.setWarStatus(kNone);
    return none;
  }
  msg::SCLeagueWarInit init = War(player.GetWorld(), league);
  const msg::SCLeagueWarUpdate& mine = Mine(player);
  init.setJoinWar(mine.getJoinWar());
  init.setEnergy(init.getWarStatus() == kBattleBegan ? mine.getEnergy() : 0);
  init.setJoinPoint(mine.getJoinPoint());
  init.setSpectator(mine.getSpectator());
  *init.mutable_herorecord() = mine.getHeroRecord();
  for (msg::DLeagueWarInfo& side : init.mutableWarInfos()) side.setGridChange(true);
  return init;
}

// The whole war as an update, for a player who holds another war already: an init would replace
// it without a word to the windows that show it.
msg::SCLeagueWarUpdate UpdateFor(Player& player) {
  const msg::SCLeagueWarInit init = InitFor(player);
  msg::SCLeagueWarUpdate update;
  update.setJoinWar(init.getJoinWar());
  update.setWarChestAmount(init.getWarChestAmount());
  update.setWarChestComplete(init.getWarChestComplete());
  update.setWarStatus(init.getWarStatus());
  update.setNextTime(init.getNextTime());
  update.setWarInfoChange(true);
  update.mutableWarInfos() = init.getWarInfos();
  update.setSpectator(init.getSpectator());
  update.setEnergy(init.getEnergy());
  update.setNextCoverTime(init.getNextCoverTime());
  update.setJoinPoint(init.getJoinPoint());
  update.setSkillId(init.getSkillId());
  update.setWinStatus(init.getWinStatus());
  update.setHeroRecordChange(true);
  *update.mutable_herorecord() = init.getHeroRecord();
  update.setClearLogs(true);
  update.setBattleUID(init.getBattleUID());
  return update;
}

void EnterStage(Player& player, int stage);
void EndStrike(World& world, int64_t league);

// Whether the alliance has the war score that its members need to fight: short of it, no war is
// matched for it.
bool MayBeMatched(World& world, int64_t league) {
  const auto info = LeagueOf(world, league).getLeagueInfo();
  return info && info->getWarScore() >= ConfigExtend::GetInteger("ALLIANCE_WAR_NEED_WAR_SCORE");
}

// An alliance that fights wars always has one once it may be matched: the first of its members to
// be seen begins it.
bool BeganWar(Player& player) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league) || !War(world, league).getWarInfos().empty()) return false;
  if (!MayBeMatched(world, league)) return false;
  EnterStage(player, kMatchBefore);
  return true;
}

void SendWar(Player& player) {
  if (!BeganWar(player)) player.Send(InitFor(player));
}

// A share of the chest is never more than the chest: a share counted otherwise before is cut to it.
void MendShare(Player& player) {
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(player.GetWorld(), league)) return;
  msg::SCLeagueWarUpdate& mine = Mine(player);
  const int chest = std::max(0, War(player.GetWorld(), league).getWarChestAmount());
  mine.setJoinPoint(std::clamp(mine.getJoinPoint(), 0, chest));
}

// A result not yet claimed when the game closed comes up again once the player is back.
void SendWarOnLogin(Player& player) {
  MendShare(player);
  SendWar(player);
  if (player.Number("war reward pending") != 0) player.Send(PendingReward(player));
}

void BroadcastGrids(World& world, int64_t league, std::initializer_list<int64_t> ids) {
  msg::SCLeagueWarInit& war = War(world, league);
  msg::SCUpdateWarGrid push;
  for (const int64_t id : ids) {
    if (const msg::DWarGrid* grid = FindGrid(war, id)) push.addGrids(*grid);
  }
  for (Player* each : MembersOnline(world, league)) each->Send(push);
}

// Both sides' points and members, as an update carries them.
msg::SCLeagueWarUpdate SidesUpdate(msg::SCLeagueWarInit& war) {
  msg::SCLeagueWarUpdate update;
  update.setWarInfoChange(true);
  for (const msg::DLeagueWarInfo& side : war.getWarInfos()) {
    msg::DLeagueWarInfo& copy = update.addWarInfos();
    copy = side;
    copy.setGridChange(false);
    copy.clear_grids();
  }
  return update;
}

// The rival alliance's members: the same people in every war of every alliance, made once for the
// world.
Player& EnemyMember(Player& player, int which) {
  World& world = player.GetWorld();
  int64_t& id = world.Number(Format("war/enemy {0}", which));
  if (const Ptr<Player> known = world.Find(id)) return *known;
  // Worlds whose alliances met rivals of their own keep the first alliance's, so that nobody is
  // in the rankings twice.
  for (const msg::DLeagueRankingInfo& league : AllianceRankings(world)) {
    const std::string own = Format("war/{0}/enemy {1}", league.getId(), which);
    if (const Ptr<Player> met = world.Find(world.Number(own))) {
      id = met->Id();
      return *met;
    }
  }
  Player& made = AddRival(player, kEnemyNames[which], 600 + 150 * (which + 1));
  id = made.Id();
  return made;
}

void BeginWar(Player& player, int64_t league) {
  World& world = player.GetWorld();
  msg::SCLeagueWarInit& war = War(world, league);
  const int chest = war.getWarChestAmount();
  const bool complete = war.getWarChestComplete();
  war.Clear();
  war.setJoinWar(false);
  war.setWarChestAmount(chest);
  war.setWarChestComplete(complete);
  war.setWarStatus(kMatchBefore);
  war.setNextTime(world.Now() + StageLength(kMatchBefore));
  war.setBattleUID(Format("war-{0}-{1}", league, world.NextId()));
  war.setSkillId(kSkill);
  world.Number(Format("war/{0}/next strike", league)) = 0;
  world.Number(Format("war/{0}/strike at", league)) = 0;

  const msg::SCLeagueInit& alliance = LeagueOf(world, league);
  msg::DLeagueWarInfo& own = war.addWarInfos();
  own.setLeagueId(league);
  own.setName(alliance.getLeagueInfo()->getName());
  own.setBanner(alliance.getLeagueInfo()->getBanner());
  own.setBannerBackgroud(alliance.getLeagueInfo()->getBannerBackgroud());
  own.setWarPoint(0);
  own.setGridChange(true);
  // The stand-ins of the alliance defend with teams of their own.
  for (const msg::DLeagueMember& member : alliance.getMembers()) {
    if (world.Find(member.getHumanId())) continue;
    msg::DWarGrid grid = GridOf(world, member.getHumanId(), member.getName(), member.getRank(),
                                member.getLevel(), member.getMedal(), member.getJoinTime());
    SetStandInHeroes(grid);
    own.addGrids(grid);
  }
  // Taking part is a member's choice that holds from war to war, as does the share of the chest.
  for (Player* each : MembersOnline(world, league)) {
    MendShare(*each);
    msg::SCLeagueWarUpdate& mine = Mine(*each);
    const bool joined = mine.getJoinWar();
    const int share = mine.getJoinPoint();
    mine.Clear();
    mine.setJoinWar(joined);
    mine.setJoinPoint(share);
    if (joined) own.addGrids(PlayerGrid(*each, league));
  }

  const msg::DLeagueInfo& rivals = *LeagueOf(world, MeetWarRivals(player)).getLeagueInfo();
  msg::DLeagueWarInfo& enemy = war.addWarInfos();
  enemy.setLeagueId(rivals.getLeagueId());
  enemy.setName(rivals.getName());
  enemy.setBanner(rivals.getBanner());
  enemy.setBannerBackgroud(rivals.getBannerBackgroud());
  enemy.setWarPoint(0);
  enemy.setGridChange(true);
  for (int which = 0; which < std::ssize(kEnemyNames); ++which) {
    Player& rival = EnemyMember(player, which);
    msg::DWarGrid grid =
        GridOf(world, rival.Id(), kEnemyNames[which], std::min(which + 1, kLastRank),
               rival.Human().getLevel(), rival.Human().getMedal(), world.Now() - kRivalMembership);
    SetStandInHeroes(grid);
    enemy.addGrids(grid);
  }
}

void EndWar(World& world, int64_t league) {
  msg::SCLeagueWarInit& war = War(world, league);
  const float own = Side(war, kOwnSide).getWarPoint();
  const float enemy = Side(war, kEnemySide).getWarPoint();
  const int result = own > enemy ? kVictory : own < enemy ? kDefeat : kDraw;
  war.setWinStatus(result);
  // The chest gains by the result: "victory, draw, defeat"; but only by the side's fights, so a war
  // in which it won no attack leaves the chest as it was.
  const std::vector<int> gains = ConfigExtend::GetIntegerArr("ALLIANCE_WAR_CHEST_ADD_NUMBER");
  const size_t which = result == kVictory ? 0 : result == kDraw ? 1 : 2;
  const int gain = own > 0 && which < gains.size() ? std::max(0, gains[which]) : 0;
  war.setWarChestAmount(war.getWarChestAmount() + gain);
  if (war.getWarChestAmount() >= ConfigExtend::GetInteger("ALLIANCE_WAR_CHEST_MAX_NUMBER"))
    war.setWarChestComplete(true);
  // The points that each side won join its alliance's war score, which the alliance's info, the
  // alliance list and the rankings show: the rivals' as the player's own.
  for (const int side : {kOwnSide, kEnemySide}) {
    const msg::DLeagueWarInfo& fought = Side(war, side);
    const float points = fought.getWarPoint();
    const int64_t alliance = side == kOwnSide ? league : fought.getLeagueId();
    if (points < 1 || alliance == 0 || !LeagueOf(world, alliance).getLeagueInfo()) continue;
    msg::DLeagueInfo& info = *LeagueOf(world, alliance).mutable_leagueinfo();
    info.setWarScore(info.getWarScore() + static_cast<int64_t>(points));
    msg::SCLeagueUpdate push;
    push.mutable_updateinfo()->setHasLeague(true);
    *push.mutable_updateinfo()->mutable_leagueinfo() = info;
    for (Player* each : MembersOnline(world, alliance)) each->Send(push);
  }
  // Each side's best is who won it the most points; nobody, when no attack of it was won.
  std::map<int64_t, float> scored;
  for (const msg::DWarLog& log : war.getLogs()) scored[log.getAttackerId()] += log.getPoint();
  // The chest's gain is shared by what each member won of the side's points, rounded down, so
  // that the shares never add up to more than the gain. A member who won an attack has filled
  // the chest all the same: one whose part rounds to nothing gets 1 of what rounding left over,
  // the members who won the most points first.
  if (own > 0 && gain > 0) {
    std::vector<std::pair<Player*, float>> winners;
    for (Player* each : MembersOnline(world, league)) {
      int side = -1;
      if (!FindGrid(war, each->Id(), &side) || side != kOwnSide) continue;
      const auto found = scored.find(each->Id());
      if (found != scored.end() && found->second > 0) winners.emplace_back(each, found->second);
    }
    std::ranges::stable_sort(winners, std::ranges::greater(), &std::pair<Player*, float>::second);
    std::vector<int> shares;
    int left = gain;
    for (const auto& [each, points] : winners) {
      shares.push_back(static_cast<int>(static_cast<double>(gain) * points / own));
      left -= shares.back();
    }
    for (int& share : shares) {
      if (share == 0 && left > 0) {
        share = 1;
        --left;
      }
    }
    for (size_t i = 0; i < winners.size(); ++i) {
      msg::SCLeagueWarUpdate& mine = Mine(*winners[i].first);
      mine.setJoinPoint(std::clamp(mine.getJoinPoint() + shares[i], 0, war.getWarChestAmount()));
    }
  }
  const auto top = [&scored](const msg::DLeagueWarInfo& side) {
    const msg::DWarGrid* best = nullptr;
    float most = 0;
    for (const msg::DWarGrid& grid : side.getGrids()) {
      const auto found = scored.find(grid.getHumanId());
      if (found == scored.end() || found->second <= most) continue;
      best = &grid;
      most = found->second;
    }
    return std::pair{best, most};
  };
  // Whoever fought this war is paid, whatever they chose for the next one.
  for (Player* each : MembersOnline(world, league)) {
    if (!FindGrid(war, each->Id())) continue;
    msg::SCLeagueWarReward& reward = PendingReward(*each);
    // A result the member never claimed is theirs all the same: it joins the new one's rewards, so
    // the window names it and the claim pays it, rather than the counters moving unseen.
    int unclaimedGems = 0;
    int unclaimedFood = 0;
    if (each->Number("war reward pending") != 0) {
      unclaimedGems = reward.getDropInfo()->getDiamond();
      unclaimedFood = reward.getDropInfo()->getFood();
    }
    reward.Clear();
    reward.setWinStatus(result);
    // What the claim will grant.
    msg::DDropInfo& drop = *reward.mutable_dropinfo();
    drop.setDiamond(unclaimedGems + (result == kVictory ? 100 : result == kDraw ? 60 : 30));
    drop.setFood(unclaimedFood + (result == kVictory ? 5000 : result == kDraw ? 2500 : 1000));
    for (const msg::DLeagueWarInfo& side : war.getWarInfos()) {
      msg::DLeagueWarRewardInfo& info = reward.addInfos();
      info.setLeagueId(side.getLeagueId());
      info.setName(side.getName());
      info.setBanner(side.getBanner());
      info.setBannerBackgroud(side.getBannerBackgroud());
      info.setPoint(static_cast<int>(side.getWarPoint()));
      int energy = 0;
      for (const msg::DWarGrid& grid : side.getGrids()) energy += grid.getEnergy();
      info.setEnergy(energy);
      if (const auto [best, most] = top(side); best) {
        info.setHumanId(best->getHumanId());
        info.setHumanName(best->getName());
        info.setImageId(best->getImageId());
        info.setMedal(best->getMedal());
        info.setLevel(best->getLevel());
        info.setHumanPoint(static_cast<int>(most));
      }
    }
    each->Number("war reward pending") = 1;
  }
}

// Walks the war to `stage`, with what each stage brings, and tells the members.
void EnterStage(Player& player, int stage) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return;
  if (stage == kMatchBefore || War(world, league).getWarInfos().empty()) BeginWar(player, league);
  msg::SCLeagueWarInit& war = War(world, league);
  war.setWarStatus(stage);
  war.setNextTime(world.Now() + StageLength(stage));
  if (stage == kBattleBegan) {
    war.setNextCoverTime(world.Now() + StageLength(stage) / 2);
    world.Number(Format("war/{0}/next strike", league)) = world.Now() + kStrikeEvery;
  }
  if (stage == kBattleEnd) {
    // A stand-in's attack still on its way ends before the war does.
    if (std::exchange(world.Number(Format("war/{0}/strike at", league)), 0) != 0)
      EndStrike(world, league);
    EndWar(world, league);
  }
  // What energy is left lapses with the war time, on every member's card as in the player's own
  // count: the results have summed it up already.
  if (stage == kBattleBegan) {
    for (msg::DLeagueWarInfo& side : war.mutableWarInfos()) {
      for (msg::DWarGrid& grid : side.mutableGrids()) grid.setEnergy(kStartEnergy);
    }
  }
  msg::SCUpdateWarGrid lapsed;
  if (stage == kBattleEnd) {
    for (msg::DLeagueWarInfo& side : war.mutableWarInfos()) {
      for (msg::DWarGrid& grid : side.mutableGrids()) {
        if (grid.getEnergy() == 0) continue;
        grid.setEnergy(0);
        lapsed.addGrids(grid);
      }
    }
  }
  for (Player* each : MembersOnline(world, league)) {
    msg::SCLeagueWarUpdate& mine = Mine(*each);
    if (stage == kBattleBegan) {
      msg::DWarGrid* grid = FindGrid(war, each->Id());
      mine.setSpectator(grid == nullptr);
      mine.setEnergy(grid ? kStartEnergy : 0);
    }
    // Energy is spent in the war time only: what is left lapses with it.
    if (stage == kBattleEnd) mine.setEnergy(0);
    if (stage == kMatchBefore) {
      each->Send(UpdateFor(*each));
      continue;
    }
    msg::SCLeagueWarUpdate update =
        stage == kBattleBegan ? SidesUpdate(war) : msg::SCLeagueWarUpdate();
    if (stage == kBattleBegan) {
      for (msg::DLeagueWarInfo& side : update.mutableWarInfos()) side.setGridChange(true);
      update.mutable_warinfos(kEnemySide)->mutableGrids() = Side(war, kEnemySide).getGrids();
      update.mutable_warinfos(kOwnSide)->mutableGrids() = Side(war, kOwnSide).getGrids();
      update.setEnergy(mine.getEnergy());
      update.setNextCoverTime(war.getNextCoverTime());
    }
    update.setWarStatus(stage);
    update.setNextTime(war.getNextTime());
    update.setSpectator(mine.getSpectator());
    if (stage == kBattleEnd) {
      update.setEnergy(0);
      update.setWinStatus(war.getWinStatus());
      update.setWarChestAmount(war.getWarChestAmount());
      update.setWarChestComplete(war.getWarChestComplete());
      update.setJoinPoint(mine.getJoinPoint());
    }
    each->Send(update);
    if (!lapsed.getGrids().empty()) each->Send(lapsed);
    if (stage == kBattleEnd && each->Number("war reward pending") != 0)
      each->Send(PendingReward(*each));
  }
}

// ---- Battles

// What a member is worth once it has fallen: half, rounded up, so that points stay whole and the
// sides' scores move by what the log says an attack won.
float HalvedPoint(float base) { return std::ceil(base / 2); }

// The defender falls until it revives, which is at the end of the war at the latest, and what it
// was worth goes to the attacker and its side; a fallen member is worth less the next time. Gives
// the points won.
float Defeat(World& world, const msg::SCLeagueWarInit& war, msg::DLeagueWarInfo& attackers,
             msg::DWarGrid& attacker, msg::DWarGrid& defender) {
  const float base = defender.getCurrentPoint();
  // Whole, also where a war of an older sandbox left a part of a point.
  const float point = std::floor(base + defender.getBonusPoint());
  for (msg::DWarGridHero& hero : defender.mutableHeros()) hero.setHp(0);
  defender.setStatus(kReviving);
  const int64_t warEnds = war.getWarStatus() == kBattleBegan ? war.getNextTime() : world.Now();
  defender.setResurgenceTime(std::min(world.Now() + kReviveMillis, warEnds));
  defender.setCurrentPoint(HalvedPoint(base));
  attacker.setCurrentPoint(attacker.getCurrentPoint() + point);
  attackers.setWarPoint(attackers.getWarPoint() + point);
  return point;
}

// Logs a battle that has been fought, and tells every member what it changed.
void Announce(World& world, int64_t league, int64_t attackerId, int64_t defenderId, float point) {
  msg::SCLeagueWarInit& war = War(world, league);
  msg::DWarLog& log = war.addLogs();
  log.setAttackerId(attackerId);
  log.setDefenderId(defenderId);
  log.setPoint(point);
  log.setCreateTime(world.Now());
  msg::SCAddWarLog logs;
  logs.addAddLogs(log);
  msg::SCLeagueWarUpdate sides = SidesUpdate(war);
  sides.setWarChestAmount(war.getWarChestAmount());
  sides.setWarChestComplete(war.getWarChestComplete());
  for (Player* each : MembersOnline(world, league)) {
    each->Send(logs);
    sides.setJoinPoint(Mine(*each).getJoinPoint());
    each->Send(sides);
  }
  BroadcastGrids(world, league, {defenderId, attackerId});
}

// ---- The stand-ins' attacks

// A member whom no player of the alliance plays: the alliance's made-up members and the rivals.
bool IsStandIn(World& world, int64_t league, int64_t id) {
  const Ptr<Player> account = world.Find(id);
  return !account || account->Number(kMyLeague) != league;
}

// Neither fighting nor fallen, nor the one a player has chosen to attack.
bool IsFree(const msg::SCLeagueWarInit& war, const msg::DWarGrid& grid) {
  if (grid.getStatus() != kIdle || !IsAlive(grid)) return false;
  for (const msg::DLeagueWarInfo& side : war.getWarInfos()) {
    for (const msg::DWarGrid& other : side.getGrids()) {
      const bool busy = other.getStatus() == kFacing || other.getStatus() == kFighting;
      if (busy && other.getTargetId() == grid.getHumanId()) return false;
    }
  }
  return true;
}

// Starts one stand-in's attack on a stand-in of the other side, the sides taking turns; it ends
// in a win kStrikeLength later.
void StartStrike(World& world, int64_t league) {
  msg::SCLeagueWarInit& war = War(world, league);
  int64_t& turn = world.Number(Format("war/{0}/strike side", league));
  for (int tries = 0; tries < 2; ++tries) {
    const int side = static_cast<int>((turn + tries) % 2);
    std::vector<msg::DWarGrid*> attackers;
    for (msg::DWarGrid& grid : Side(war, side).mutableGrids()) {
      if (grid.getEnergy() > 0 && IsStandIn(world, league, grid.getHumanId()) &&
          IsFree(war, grid)) {
        attackers.push_back(&grid);
      }
    }
    std::vector<msg::DWarGrid*> defenders;
    for (msg::DWarGrid& grid : Side(war, 1 - side).mutableGrids()) {
      if (IsStandIn(world, league, grid.getHumanId()) && IsFree(war, grid))
        defenders.push_back(&grid);
    }
    if (attackers.empty() || defenders.empty()) continue;
    const auto any = [](const std::vector<msg::DWarGrid*>& grids) {
      return grids[Random::Range(0, static_cast<int>(grids.size()))];
    };
    msg::DWarGrid* attacker = any(attackers);
    msg::DWarGrid& defender = *any(defenders);
    attacker->setEnergy(attacker->getEnergy() - 1);
    attacker->setStatus(kFighting);
    attacker->setTargetId(defender.getHumanId());
    msg::SCAttackTargetMovie& movie =
        world.State<msg::SCAttackTargetMovie>(Format("war/{0}/strike", league));
    movie.setAttackerId(attacker->getHumanId());
    movie.setDefenderId(defender.getHumanId());
    world.Number(Format("war/{0}/strike at", league)) = world.Now() + kStrikeLength;
    turn = side + 1;
    for (Player* each : MembersOnline(world, league)) each->Send(movie);
    BroadcastGrids(world, league, {attacker->getHumanId()});
    return;
  }
}

void EndStrike(World& world, int64_t league) {
  msg::SCLeagueWarInit& war = War(world, league);
  const msg::SCAttackTargetMovie& movie =
      world.State<msg::SCAttackTargetMovie>(Format("war/{0}/strike", league));
  int side = 0;
  msg::DWarGrid* attacker = FindGrid(war, movie.getAttackerId(), &side);
  msg::DWarGrid* defender = FindGrid(war, movie.getDefenderId());
  if (!attacker || !defender) return;
  const bool standing = IsAlive(*defender) && defender->getStatus() != kReviving;
  const float point = standing ? Defeat(world, war, Side(war, side), *attacker, *defender) : 0;
  attacker->setStatus(kIdle);
  attacker->setTargetId(0);
  Announce(world, league, attacker->getHumanId(), defender->getHumanId(), point);
}

// During the war the members whom nobody plays attack each other now and then, so that the map
// shows other people's attacks.
void StandInsFight(World& world, int64_t league) {
  int64_t& ends = world.Number(Format("war/{0}/strike at", league));
  if (ends != 0 && world.Now() >= ends) {
    ends = 0;
    EndStrike(world, league);
  }
  int64_t& next = world.Number(Format("war/{0}/next strike", league));
  if (next == 0) next = world.Now() + kStrikeEvery;
  if (ends != 0 || world.Now() < next) return;
  next = world.Now() + kStrikeEvery;
  StartStrike(world, league);
}

void Tick(Player& player) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return;
  if (BeganWar(player)) return;
  msg::SCLeagueWarInit& war = War(world, league);
  // An alliance not yet matched has no war whose stages could move on.
  if (war.getWarInfos().empty()) return;
  if (world.Now() >= war.getNextTime()) return EnterStage(player, NextStage(war.getWarStatus()));
  if (war.getWarStatus() != kBattleBegan) return;
  StandInsFight(world, league);
  // The energy cap rises once, halfway through the war.
  msg::SCLeagueWarUpdate& mine = Mine(player);
  if (war.getNextCoverTime() != 0 && world.Now() >= war.getNextCoverTime() &&
      player.Number("war covered") != war.getNextCoverTime()) {
    player.Number("war covered") = war.getNextCoverTime();
    if (!mine.getSpectator()) {
      mine.setEnergy(std::min(kMostEnergy, mine.getEnergy() + kStartEnergy));
      msg::SCLeagueWarUpdate update;
      update.setEnergy(mine.getEnergy());
      player.Send(update);
      if (msg::DWarGrid* grid = FindGrid(war, player.Id())) {
        grid->setEnergy(mine.getEnergy());
        BroadcastGrids(world, league, {player.Id()});
      }
    }
  }
  // The defeated revive.
  for (msg::DLeagueWarInfo& side : war.mutableWarInfos()) {
    for (msg::DWarGrid& grid : side.mutableGrids()) {
      if (grid.getStatus() != kReviving || grid.getResurgenceTime() > world.Now()) continue;
      grid.setStatus(kIdle);
      for (msg::DWarGridHero& hero : grid.mutableHeros()) hero.setHp(FullHp(hero));
      msg::SCUpdateWarGrid push;
      msg::DWarGrid& revived = push.addGrids();
      revived = grid;
      revived.setResurgenceMovie(true);
      for (Player* each : MembersOnline(world, league)) each->Send(push);
    }
  }
}

// ---- Requests

// The reason the player may not attack that member now, or 0.
int AttackRefusal(Player& player, int64_t targetId) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return kNotJoined;
  msg::SCLeagueWarInit& war = War(world, league);
  const msg::SCLeagueWarUpdate& mine = Mine(player);
  if (war.getWarStatus() != kBattleBegan || world.Now() >= war.getNextTime()) return kNotNow;
  if (mine.getSpectator() || !FindGrid(war, player.Id())) return kNotJoined;
  if (mine.getEnergy() < 1) return kNoEnergy;
  int side = 0;
  const msg::DWarGrid* target = FindGrid(war, targetId, &side);
  if (!target || side != kEnemySide) return kNoTarget;
  if (!IsAlive(*target) || target->getStatus() == kReviving) return kDead;
  for (const msg::DWarGrid& grid : Side(war, kOwnSide).getGrids()) {
    const bool busy = grid.getStatus() == kFacing || grid.getStatus() == kFighting;
    if (busy && grid.getTargetId() == targetId && grid.getHumanId() != player.Id()) return kLocked;
  }
  return 0;
}

// A member who opts in has a defence team to fill, empty at first.
void GiveDefenceTeam(Player& player) {
  msg::SCTeamUpdate& teams = player.State<msg::SCTeamUpdate>();
  const auto& kept = teams.getTeams();
  if (std::ranges::find(kept, TeamType::AllianceBattleDefTeam, &msg::DTeam::getTeamType) !=
      kept.end()) {
    return;
  }
  teams.addTeams().setTeamType(TeamType::AllianceBattleDefTeam);
  PushTeams(player);
}

msg::SCSetJoinWar SetJoin(Player& player, const msg::CSSetJoinWar& request) {
  msg::SCSetJoinWar reply;
  reply.setResult(false);
  reply.setErrorCode(kNotNow);
  player.IfRefused(reply);
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  Require(FightsWars(world, league), "the alliance fights no war");
  msg::SCLeagueWarInit& war = War(world, league);
  Mine(player).setJoinWar(request.getJoinWar());
  msg::DLeagueWarInfo& own = Side(war, kOwnSide);
  auto& grids = own.mutableGrids();
  const auto mine = std::ranges::find(grids, player.Id(), &msg::DWarGrid::getHumanId);
  msg::SCLeagueWarUpdate update;
  update.setJoinWar(request.getJoinWar());
  player.Send(update);
  if (request.getJoinWar()) GiveDefenceTeam(player);
  // Once the war time has begun, the choice holds from the next war on.
  const bool opting = war.getWarStatus() == kMatchBefore || war.getWarStatus() == kMatching ||
                      war.getWarStatus() == kBattleBefore;
  if (opting && request.getJoinWar() && mine == grids.end()) {
    own.addGrids(PlayerGrid(player, league));
    msg::SCLeagueWarUpdate sides = SidesUpdate(war);
    sides.mutable_warinfos(kOwnSide)->setGridChange(true);
    sides.mutable_warinfos(kOwnSide)->mutableGrids() = own.getGrids();
    for (Player* each : MembersOnline(world, league)) each->Send(sides);
  } else if (opting && !request.getJoinWar() && mine != grids.end()) {
    grids.erase(mine);
    msg::SCDeleteWarGrid removal;
    removal.addHumanId(player.Id());
    for (Player* each : MembersOnline(world, league)) each->Send(removal);
  }
  reply.setResult(true);
  reply.clear_errorcode();
  return reply;
}

// A member who leaves takes no further part in the alliance's war: their place on its map goes,
// so that its end neither pays nor names them, and what they held of it (energy, a share of the
// chest, the choice to fight) stays behind. The result of a war that ended before they left is
// theirs still.
void LeaveWar(Player& player, int64_t league) {
  Mine(player).Clear();
  World& world = player.GetWorld();
  if (league == 0) return;
  msg::SCLeagueWarInit& war = War(world, league);
  if (war.getWarInfos().empty() || war.getWarStatus() == kBattleEnd) return;
  auto& grids = Side(war, kOwnSide).mutableGrids();
  const auto mine = std::ranges::find(grids, player.Id(), &msg::DWarGrid::getHumanId);
  if (mine == grids.end()) return;
  grids.erase(mine);
  msg::SCDeleteWarGrid removal;
  removal.addHumanId(player.Id());
  for (Player* each : MembersOnline(world, league)) each->Send(removal);
}

// A saved defence team goes into the player's grid while the war is being prepared.
void OnTeamSaved(Player& player, int64_t teamId) {
  if (teamId != TeamType::AllianceBattleDefTeam) return;
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return;
  msg::SCLeagueWarInit& war = War(world, league);
  if (war.getWarStatus() != kMatchBefore && war.getWarStatus() != kMatching &&
      war.getWarStatus() != kBattleBefore) {
    return;
  }
  msg::DWarGrid* grid = FindGrid(war, player.Id());
  if (!grid) return;
  SetHeroes(*grid, player, TeamType::AllianceBattleDefTeam);
  BroadcastGrids(world, league, {player.Id()});
}

// The player's card in the war, and the results and rankings made from it, show the player as
// they are now: their name, face, trophies and level follow them through the war.
void FollowThePlayer(Player& player, int64_t) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return;
  msg::DWarGrid* grid = FindGrid(War(world, league), player.Id());
  if (!grid) return;
  const msg::DHuman& human = player.Human();
  if (grid->getName() == human.getName() && grid->getImageId() == human.getImageId() &&
      grid->getAvatarInfo() == human.getAvatarInfo() && grid->getMedal() == human.getMedal() &&
      grid->getLevel() == human.getLevel()) {
    return;
  }
  grid->setName(human.getName());
  grid->setImageId(human.getImageId());
  grid->setAvatarInfo(human.getAvatarInfo());
  grid->setMedal(human.getMedal());
  grid->setLevel(human.getLevel());
  BroadcastGrids(world, league, {player.Id()});
}

msg::SCCanAttackTarget CanAttack(Player& player, const msg::CSCanAttackTarget& request) {
  msg::SCCanAttackTarget reply;
  const int refusal = AttackRefusal(player, request.getTargetId());
  reply.setResult(refusal == 0);
  if (refusal != 0) reply.setErrorCode(refusal);
  reply.setTargetId(request.getTargetId());
  return reply;
}

msg::SCLockTarget Lock(Player& player, const msg::CSLockTarget& request) {
  msg::SCLockTarget reply;
  reply.setTargetId(request.getTargetId());
  const int refusal = AttackRefusal(player, request.getTargetId());
  reply.setResult(refusal == 0);
  if (refusal != 0) {
    reply.setErrorCode(refusal);
    return reply;
  }
  const int64_t league = player.Number(kMyLeague);
  msg::DWarGrid& mine = *FindGrid(War(player.GetWorld(), league), player.Id());
  mine.setStatus(kFacing);
  mine.setTargetId(request.getTargetId());
  BroadcastGrids(player.GetWorld(), league, {player.Id()});
  return reply;
}

msg::SCReleaseLock Release(Player& player, const msg::CSReleaseLock& request) {
  msg::SCReleaseLock reply;
  reply.setResult(false);
  reply.setTargetId(request.getTargetId());
  player.IfRefused(reply);
  const int64_t league = player.Number(kMyLeague);
  Require(FightsWars(player.GetWorld(), league), "the alliance fights no war");
  msg::DWarGrid* mine = FindGrid(War(player.GetWorld(), league), player.Id());
  Require(mine && mine->getStatus() == kFacing && mine->getTargetId() == request.getTargetId(),
          "the player holds no such lock");
  mine->setStatus(kIdle);
  mine->setTargetId(0);
  BroadcastGrids(player.GetWorld(), league, {player.Id()});
  reply.setResult(true);
  return reply;
}

// The heroes of an attack: in distinct positions, owned, and not yet used in this war. Troops and
// artifacts are checked as the team's fighters are made.
msg::DTeam AttackTeam(Player& player, const msg::CSLeagueWarBattle& request) {
  Require(!request.getHeros().empty(), "an attack without heroes");
  const auto& used = Mine(player).getHeroRecord();
  std::set<int> positions;
  msg::DTeam team;
  team.setTeamType(TeamType::AllianceBattleAtkTeam);
  for (const msg::DWarBattleHero& hero : request.getHeros()) {
    Require(hero.getPosition() >= 1 && hero.getPosition() <= kHeroPositions &&
                positions.insert(hero.getPosition()).second,
            "a bad position");
    Require(Heroes::Find(player, hero.getId()), "a hero that is not owned");
    Require(std::ranges::count(used, hero.getId()) == 0, "a hero that has attacked already");
    msg::DTeamItem& item = team.addItems();
    item.setPositionId(hero.getPosition());
    item.setHeroId(hero.getId());
    item.setTroopId(hero.getTroopId());
    item.setEquipmentId(hero.getEquipmentId());
  }
  return team;
}

msg::DMatchInfo Opponent(const msg::DWarGrid& grid) {
  msg::DMatchInfo opponent;
  opponent.setIsRobort(false);
  opponent.setId(grid.getHumanId());
  opponent.setName(grid.getName());
  opponent.setLevel(grid.getLevel());
  opponent.setMedal(grid.getMedal());
  opponent.setImageId(grid.getImageId());
  for (const msg::DWarGridHero& hero : grid.getHeros()) {
    msg::DMatchHero& match = opponent.addHeros();
    match = *hero.getHero();
    match.setHp(hero.getHp());
  }
  for (const auto setter :
       {&msg::DMatchInfo::setFoodReward, &msg::DMatchInfo::setIronReward,
        &msg::DMatchInfo::setWinMedal, &msg::DMatchInfo::setLossMedal, &msg::DMatchInfo::setTowerSn,
        &msg::DMatchInfo::setFoodLoss, &msg::DMatchInfo::setIronLoss}) {
    (opponent.*setter)(0);
  }
  opponent.setFood(0);
  opponent.setIron(0);
  return opponent;
}

msg::SCLeagueWarBattle StartWarBattle(Player& player, const msg::CSLeagueWarBattle& request) {
  msg::SCLeagueWarBattle reply;
  reply.setResult(false);
  reply.setIdent(request.getIdent());
  player.IfRefused(reply);
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  Require(FightsWars(world, league), "the alliance fights no war");
  msg::SCLeagueWarInit& war = War(world, league);
  Require(war.getWarStatus() == kBattleBegan && world.Now() < war.getNextTime(),
          "it is not war time");
  msg::DWarGrid* mine = FindGrid(war, player.Id());
  Require(mine && mine->getStatus() == kFacing && mine->getTargetId() == request.getTargetId(),
          "the player holds no lock on that member");
  msg::SCLeagueWarUpdate& share = Mine(player);
  Require(share.getEnergy() >= 1, "no war energy is left");
  const msg::DTeam team = AttackTeam(player, request);
  const msg::DWarGrid& target = *FindGrid(war, request.getTargetId());

  BattleRecord record;
  record.setTeamId(TeamType::AllianceBattleAtkTeam);
  record.setBattleTeam(BattleTeam(player, team));
  record.mutableResult().setOpponentInfo(Opponent(target));
  record.mutableResult().setPvpBattleParam(request.getTargetId());
  reply.setBattleTeam(*record.getBattleTeam());
  reply.setBattleToken(StartBattle(player, BattleType::ALLIANCE_BATTLE, record));

  share.setEnergy(share.getEnergy() - 1);
  for (const msg::DWarBattleHero& hero : request.getHeros()) share.addHeroRecord(hero.getId());
  mine->setStatus(kFighting);
  mine->setEnergy(share.getEnergy());
  msg::SCLeagueWarUpdate update;
  update.setEnergy(share.getEnergy());
  update.setHeroRecordChange(true);
  *update.mutable_herorecord() = share.getHeroRecord();
  player.Send(update);
  BroadcastGrids(world, league, {player.Id()});
  // The other members' maps show the attacker on the way.
  msg::SCAttackTargetMovie movie;
  movie.setAttackerId(player.Id());
  movie.setDefenderId(request.getTargetId());
  for (Player* each : MembersOnline(world, league)) {
    if (each != &player) each->Send(movie);
  }

  reply.setResult(true);
  reply.setSeed(Random::Range(1, 1 << 30));
  reply.setOpponentInfo(Opponent(target));
  reply.setSkillId(war.getSkillId());
  reply.setDefenderPoint(target.getCurrentPoint());
  reply.setDefenderBonusPoint(target.getBonusPoint());
  return reply;
}

// A won attack defeats the defender until it revives, and scores its points for the attacker's
// side; won or lost, it is logged and the attacker stands idle again.
void PayWarBattle(Player& player, const BattleRecord& started, const msg::DBattleResult&,
                  msg::SCBattleResult& reply) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  Require(FightsWars(world, league), "the alliance fights no war");
  msg::SCLeagueWarInit& war = War(world, league);
  const int64_t targetId = started.getResult()->getPvpBattleParam();
  msg::DWarGrid* defender = FindGrid(war, targetId);
  msg::DWarGrid* attacker = FindGrid(war, player.Id());
  Require(defender && attacker, "the battle's members have left the war");
  reply.setTargetId(targetId);
  // What a win brings, told whatever the outcome, as the start told it.
  reply.setDefenderPoint(defender->getCurrentPoint());
  reply.setDefenderBonusPoint(defender->getBonusPoint());
  float point = 0;
  if (reply.getWin()) {
    const float base = defender->getCurrentPoint();
    reply.setAttackerGetPoint(base);
    reply.setAttackerGetBonusPoint(defender->getBonusPoint());
    reply.setDefenderReducePoint(base - HalvedPoint(base));
    point = Defeat(world, war, Side(war, kOwnSide), *attacker, *defender);
  }
  attacker->setStatus(kIdle);
  attacker->setTargetId(0);
  Announce(world, league, player.Id(), targetId, point);
}

msg::SCObtainChestReward ClaimChest(Player& player, const msg::CSObtainChestReward&) {
  msg::SCObtainChestReward reply;
  reply.setResult(false);
  player.IfRefused(reply);
  const int64_t league = player.Number(kMyLeague);
  Require(FightsWars(player.GetWorld(), league), "the alliance fights no war");
  msg::SCLeagueWarInit& war = War(player.GetWorld(), league);
  Require(war.getWarChestComplete(), "the chest is not full");
  const int amount = war.getWarChestAmount();
  const GoodsList chest{Goods::Gems(50), Goods::Iron(2000)};
  reply.setDropInfo(player.Grant(chest));
  RecordReward(player, RewardSource::kAllianceWar, chest);
  reply.setJoinPercent(Mine(player).getJoinPoint() * 100 / std::max(1, amount));
  war.setWarChestComplete(false);
  war.setWarChestAmount(0);
  // The chest is the alliance's: claimed, it begins again for every member.
  for (Player* each : MembersOnline(player.GetWorld(), league)) Mine(*each).setJoinPoint(0);
  msg::SCLeagueWarUpdate update;
  update.setWarChestComplete(false);
  update.setWarChestAmount(0);
  update.setJoinPoint(0);
  for (Player* each : MembersOnline(player.GetWorld(), league)) each->Send(update);
  reply.setResult(true);
  return reply;
}

msg::SCObtainCountReward ClaimResult(Player& player, const msg::CSObtainCountReward&) {
  msg::SCObtainCountReward reply;
  reply.setResult(false);
  player.IfRefused(reply);
  Require(player.Number("war reward pending") != 0, "no war reward is pending");
  const msg::DDropInfo& drop = *PendingReward(player).getDropInfo();
  const GoodsList result{Goods::Gems(drop.getDiamond()), Goods::Food(drop.getFood())};
  player.Grant(result);
  RecordReward(player, RewardSource::kAllianceWar, result);
  player.Number("war reward pending") = 0;
  reply.setResult(true);
  return reply;
}

// The sample alliances and their stand-ins fight under the names of the language now spoken, as
// they go by everywhere else; what players named stays as it is.
void RetellWars(Player& player, int64_t) {
  World& world = player.GetWorld();
  const auto retold = [&](const std::string& name) {
    return Retold(world.spoken_language, name, kSampleNames);
  };
  std::set<int64_t> told;
  for (Player* each : world.Players()) {
    const int64_t league = each->Number(kMyLeague);
    if (league == 0 || !told.insert(league).second) continue;
    msg::SCLeagueWarInit& war = War(world, league);
    if (war.getWarInfos().empty()) continue;
    std::vector<int64_t> renamed;
    for (msg::DLeagueWarInfo& side : war.mutableWarInfos()) {
      side.setName(retold(side.getName()));
      for (msg::DWarGrid& grid : side.mutableGrids()) {
        const std::string name = retold(grid.getName());
        if (name == grid.getName()) continue;
        grid.setName(name);
        renamed.push_back(grid.getHumanId());
      }
    }
    msg::SCUpdateWarGrid grids;
    for (const int64_t id : renamed) grids.addGrids(*FindGrid(war, id));
    for (Player* member : MembersOnline(world, league)) {
      for (msg::DLeagueWarRewardInfo& info : PendingReward(*member).mutableInfos()) {
        info.setName(retold(info.getName()));
        if (info.humanNameSpecified()) info.setHumanName(retold(info.getHumanName()));
      }
      member->Send(SidesUpdate(war));
      if (!renamed.empty()) member->Send(grids);
      // A result not yet claimed still waits to be shown, under the names it was pushed with.
      if (member->Number("war reward pending") != 0) member->Send(PendingReward(*member));
    }
  }
}

}  // namespace

int64_t FoundSampleWarAlliance(Player& player, bool joined) {
  const int64_t id = FoundSampleAlliance(player);
  msg::DLeagueInfo& info = *LeagueOf(player.GetWorld(), id).mutable_leagueinfo();
  info.setWarOpen(true);
  info.setWarScore(1200);
  msg::SCLeagueUpdate push;
  push.mutable_updateinfo()->setHasLeague(true);
  *push.mutable_updateinfo()->mutable_leagueinfo() = info;
  player.Send(push);
  EnterStage(player, kMatchBefore);
  if (joined) {
    msg::CSSetJoinWar join;
    join.setJoinWar(true);
    player.Send(SetJoin(player, join));
  }
  return id;
}

void SetSampleWarStage(Player& player, int stage) { EnterStage(player, stage); }

int64_t MeetWarRivals(Player& player) {
  std::vector<Player*> members;
  for (int which = 0; which < std::ssize(kEnemyNames); ++which)
    members.push_back(&EnemyMember(player, which));
  return WarRivalAlliance(player.GetWorld(), members, kRivalMembership);
}

void HoldSampleWarStage(Player& player) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return;
  msg::SCLeagueWarInit& war = War(world, league);
  if (war.getWarInfos().empty()) return;
  constexpr int64_t kAYear = 365 * 24 * 60 * kMinute;
  war.setNextTime(world.Now() + kAYear);
  if (war.getNextCoverTime() != 0) war.setNextCoverTime(war.getNextTime());
  // The stand-ins' battles would add rows to the war's log.
  world.Number(Format("war/{0}/next strike", league)) = war.getNextTime();
  SendWar(player);
}

void WinSampleWarAttack(Player& player, int64_t attacker, int64_t defender) {
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(world, league)) return;
  msg::SCLeagueWarInit& war = War(world, league);
  int side = 0;
  msg::DWarGrid* winner = FindGrid(war, attacker, &side);
  msg::DWarGrid* loser = FindGrid(war, defender);
  if (!winner || !loser) return;
  Announce(world, league, attacker, defender, Defeat(world, war, Side(war, side), *winner, *loser));
}

void FillSampleWarChest(Player& player) {
  const int64_t league = player.Number(kMyLeague);
  if (!FightsWars(player.GetWorld(), league)) return;
  msg::SCLeagueWarInit& war = War(player.GetWorld(), league);
  war.setWarChestAmount(ConfigExtend::GetInteger("ALLIANCE_WAR_CHEST_MAX_NUMBER"));
  war.setWarChestComplete(true);
  Mine(player).setJoinPoint(war.getWarChestAmount() / 4);
  msg::SCLeagueWarUpdate update;
  update.setWarChestAmount(war.getWarChestAmount());
  update.setWarChestComplete(true);
  update.setJoinPoint(Mine(player).getJoinPoint());
  player.Send(update);
}

void AddAllianceWarRules(Rules& rules) {
  rules.OnLogin(SendWarOnLogin, Stage::kLast);
  rules.OnTick(Tick);
  rules.OnEvent("alliance left", LeaveWar);
  rules.OnEvent("alliance changed", [](Player& player, int64_t) { SendWar(player); });
  rules.OnEvent("team saved", OnTeamSaved);
  for (const char* change : {"player level", "medals changed", "renamed", "avatar changed"})
    rules.OnEvent(change, FollowThePlayer);
  rules.OnEvent(std::string(kLanguageSpoken), RetellWars);
  rules.On(SetJoin);
  rules.On(CanAttack);
  rules.On(Lock);
  rules.On(Release);
  rules.On(StartWarBattle);
  rules.OnBattleResult(BattleType::ALLIANCE_BATTLE, PayWarBattle);
  rules.On(ClaimChest);
  rules.On(ClaimResult);
}

}  // namespace sandbox
