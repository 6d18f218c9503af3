// The mine war: three teams, the mine car, the mine lists of each level, the mines' defenders and
// the fights for them. The lists are made up from the mine's number, so every player sees the same
// mines; the player's own teams show where they dig.

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_mine_template.h"
#include "core/application_model.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "heroes/model/hero_data.h"
#include "home/model/building_types.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/mine_car.h"
#include "protocol/artifacts.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/buildings.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/ads.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/stand_ins.h"
#include "sandbox/server/units.h"
#include "sandbox/server/world.h"
#include "troops/model/troop_data.h"

namespace sandbox {
namespace {

constexpr int kPagesPerLevel = 12;
constexpr int kPagesPerReply = 20;
constexpr int kSlotsPerPage = 9;
constexpr int64_t kLevelBase = 1000000;
constexpr int64_t kPageBase = 100;
constexpr int64_t kMinute = 60 * 1000;
constexpr int64_t kOccupation = 4 * 60 * kMinute;
constexpr int64_t kCarPause = 10 * kMinute;
constexpr double kCarSpeed = 2;  // Ore a minute.
constexpr int kMineGone = 101;
constexpr int kNotYet = 1;
constexpr int kEnergyItem = 4004;
constexpr int kLockedSlot = 7;
// The codes of a refused fight, as the client words them.
constexpr int kNoEnergy = 203;
constexpr int kNoHero = 204;
constexpr int kNotAllowed = 205;
constexpr int kOwnMine = 207;
constexpr int kRevengeDrop = 8410;
constexpr char kRevengePreview[] = "1,6,50,100;1,2,500,1000";
constexpr int kGuards = 3;
constexpr char kMatch[] = "mines/match";
constexpr char kCollected[] = "mines/collected";
// A rival takes a mine from a team of the player who is away this long.
constexpr int64_t kAwayMillis = 10 * kMinute;

// By slot: the event mine, the rich mine, three normal and four poor ones.
constexpr std::array<int, kSlotsPerPage> kSlotTypes = {
    MineType::Active, MineType::Poor, MineType::Poor, MineType::Normal, MineType::Rich,
    MineType::Normal, MineType::Poor, MineType::Poor, MineType::Normal};

// The made-up rivals of the mine war, who are no other players of this server: each holds mines,
// raids, and is ranked under one name, one id and one level, within the level table, which their
// cards need for the team cost. Names are as their players wrote them, markup and all, and none
// that the sandbox gives its other made-up players; a by-name that means something, and their
// alliance, read in the world's language.
struct MineRival {
  SampleText name;
  int ore;
  int level;
  const SampleText* league;  // Null for none.
};
constexpr std::array<MineRival, 6> kMineRivals = {{
    {{"Brannoc", "Brannoc"}, 52000, 30, nullptr},
    {{"<color=#ffd700>Rosalind</color>", "<color=#ffd700>Rosalind</color>"}, 31000, 27, &kIronVale},
    {{"#Edda", "#Edda"}, 18000, 22, nullptr},
    {kOswinTheTall, 9000, 18, &kIronVale},
    {{"Wendeline", "Wendeline"}, 4000, 12, nullptr},
    {{"Corwen", "Corwen"}, 900, 7, &kIronVale},
}};

const char* NameOf(const World& world, const MineRival& rival) {
  return Written(world.spoken_language, rival.name);
}

// Null for none.
const char* RivalLeagueName(const World& world, const MineRival& rival) {
  return rival.league ? Written(world.spoken_language, *rival.league) : nullptr;
}

// The same face in every language.
int HeadOf(const MineRival& rival) { return StandInHead(rival.name.english); }
// Those who hold mines.
constexpr size_t kHolders = 5;

int64_t MineRivalId(size_t index) { return -static_cast<int64_t>(index + 1); }

// The rival of that id, or null.
const MineRival* MineRivalOf(int64_t id) {
  const int64_t index = -id - 1;
  return index >= 0 && index < std::ssize(kMineRivals) ? &kMineRivals.at(static_cast<size_t>(index))
                                                       : nullptr;
}

msg::SCMineInit& War(Player& player) { return player.State<msg::SCMineInit>(); }

// The ore the player has brought in from the mine war: from the car and from won fights.
int64_t& Collected(Player& player) { return player.Number(kCollected); }

int EnergyMax() { return ConfigExtend::GetInteger("MINEWAR_ENERGY_MAX_COUNT"); }

int TemplateOf(int level, int type) { return level * 100 + type; }

msg::DMineTeamInfo* TeamOn(Player& player, int64_t mineId) {
  for (msg::DMineTeamInfo& team : War(player).mutableWarInfos()) {
    if (team.getStatus() == MineBattleModel::kOccupying && team.getMineId() == mineId) return &team;
  }
  return nullptr;
}

msg::DMineTeamInfo* Team(Player& player, int teamId) {
  for (msg::DMineTeamInfo& team : War(player).mutableWarInfos()) {
    if (team.getTeamId() == teamId) return &team;
  }
  return nullptr;
}

// The made-up defenders of a mine: heroes of the sample table, more seasoned on richer levels.
// They stand in the first positions of the team.
std::vector<msg::DHero> MineGuards(int level, int64_t seed) {
  constexpr int kFirstGuard = 3101;  // Three-star heroes, one of each element.
  constexpr int kElements = 5;
  constexpr int kLevelCap = 20;  // That of their first rank.
  constexpr int kSkillCap = 8;
  std::vector<msg::DHero> guards;
  for (int i = 0; i < kGuards; ++i) {
    msg::DHero guard = NewHero(kFirstGuard + 100 * static_cast<int>((seed + i) % kElements));
    guard.setId(-(seed * kGuards + i + 1));
    guard.setLevel(std::clamp(level * 4 + static_cast<int>((seed + i) % 4), 1, kLevelCap));
    // Their skills differ from mine to mine, and so does their power.
    guard.setSkillLevel(std::min(kSkillCap, level + static_cast<int>((seed + 3 * i) % 4)));
    guards.push_back(guard);
  }
  return guards;
}

// What the mine lists show: the power of its defenders together.
int GuardsPower(const std::vector<msg::DHero>& guards) {
  int power = 0;
  for (const msg::DHero& guard : guards) power += HeroData::From(guard)->FightNum;
  return power;
}

// The power of one of the player's teams as the client counts it: its heroes with the troops and
// artifacts that they carry.
int TeamPower(Player& player, int teamId) {
  int power = 0;
  for (const msg::DTeam& team : player.State<msg::SCTeamUpdate>().getTeams()) {
    if (team.getTeamType() != teamId) continue;
    for (const msg::DTeamItem& item : team.getItems()) {
      const Ptr<msg::DHero> hero = Heroes::Find(player, item.getHeroId());
      if (!hero) continue;
      power += HeroData::From(*hero)->FightNum;
      if (const Ptr<msg::DTroop> troop = Troops::Find(player, item.getTroopId())) {
        power += TroopData::From(*troop)->TeamPower;
      }
      if (const Ptr<msg::DEquipment> artifact = Artifacts::Find(player, item.getEquipmentId())) {
        ArtifactData data;
        data.SetArtifactData(*artifact);
        power += data.Power();
      }
    }
  }
  return power;
}

// The player's team that digs on a mine, as its defenders.
msg::DMineMatchInfo OwnDefence(Player& player, const msg::DMineTeamInfo& team) {
  msg::DMineMatchInfo defender;
  defender.setIsRobort(false);
  defender.setId(player.Id());
  defender.setName(player.Human().getName());
  defender.setLevel(player.Human().getLevel());
  defender.setMedal(player.Human().getMedal());
  defender.setImageId(player.Human().getImageId());
  AddDefenceTeam(player, team.getTeamId(), defender);
  return defender;
}

int64_t SeedOf(int64_t mineId) {
  const int64_t page = mineId % kLevelBase / kPageBase;
  const int64_t slot = mineId % kPageBase;
  return page * 7 + slot * 3;
}

// Null for a number that names no mine.
std::optional<msg::DMineInfo> MineAt(Player& player, int64_t mineId) {
  const int level = static_cast<int>(mineId / kLevelBase);
  const int page = static_cast<int>(mineId % kLevelBase / kPageBase);
  const int slot = static_cast<int>(mineId % kPageBase);
  if (level < 1 || level > War(player).getMaxLevel() || page < 1 || page > kPagesPerLevel ||
      slot >= kSlotsPerPage || !ConfMineTemplate::Get(TemplateOf(level, kSlotTypes.at(slot)))) {
    return std::nullopt;
  }
  msg::DMineInfo mine;
  mine.setMineId(mineId);
  mine.setMineSn(TemplateOf(level, kSlotTypes.at(slot)));
  const int64_t seed = SeedOf(mineId);
  const bool held = (page + slot) % 3 == 0;
  mine.setIsNpc(!held);
  mine.setPower(GuardsPower(MineGuards(level, seed)));
  mine.setIsLock(slot == kLockedSlot && page % 2 == 1);
  if (held) {
    // Each holder digs in turns of the same length, the mine's own turn shifted by its seed, so
    // that every look at the list tells the same story.
    const int64_t start = player.Now() - (player.Now() + seed * kMinute) % kOccupation;
    const size_t holder = static_cast<size_t>(seed) % kHolders;
    mine.setTargetId(MineRivalId(holder));
    mine.setTargetName(NameOf(player.GetWorld(), kMineRivals.at(holder)));
    mine.setStartTime(start);
    mine.setEndTime(start + kOccupation);
  }
  if (const msg::DMineTeamInfo* own = TeamOn(player, mineId)) {
    mine.setIsNpc(false);
    mine.setTargetId(player.Id());
    mine.setTargetName(player.Human().getName());
    mine.setStartTime(own->getStartTime());
    mine.setEndTime(own->getEndTime());
    mine.setPower(TeamPower(player, own->getTeamId()));
  }
  return mine;
}

// The mines of a level by slot, each slot's mines in the order asked for: the player's own first,
// then the held ones, the strongest or the longest held first, and the goblins' mines after them
// (the list shows no power or time for a goblin). A mine keeps its number wherever it is listed,
// so the order only says on which page it is shown.
std::vector<std::vector<msg::DMineInfo>> Ordered(Player& player, int level, int sortType) {
  const auto own = [&](const msg::DMineInfo& mine) { return mine.getTargetId() == player.Id(); };
  const auto held = [](const msg::DMineInfo& mine) { return !mine.getIsNpc(); };
  const auto before = [&](const msg::DMineInfo& a, const msg::DMineInfo& b) {
    if (own(a) != own(b)) return own(a);
    if (sortType != MineInfoSortType::Power && sortType != MineInfoSortType::Time) return false;
    if (held(a) != held(b)) return held(a);
    if (sortType == MineInfoSortType::Power) return a.getPower() > b.getPower();
    return held(a) && a.getStartTime() < b.getStartTime();
  };
  std::vector<std::vector<msg::DMineInfo>> slots(kSlotsPerPage);
  for (int slot = 0; slot < kSlotsPerPage; ++slot) {
    for (int page = 1; page <= kPagesPerLevel; ++page) {
      if (auto mine = MineAt(player, level * kLevelBase + page * kPageBase + slot)) {
        slots[slot].push_back(*mine);
      }
    }
    std::ranges::stable_sort(slots[slot], before);
  }
  return slots;
}

msg::SCMineInfos List(Player& player, const msg::CSMineInfos& request) {
  const int level = std::clamp(request.getLevel(), 1, War(player).getActiveLevel());
  War(player).setLastCurLv(level);
  War(player).setSortType(request.getSortType());
  msg::SCMineInfos reply;
  reply.setLevel(level);
  reply.setPage(request.getPage());
  reply.setMaxPage(kPagesPerLevel);
  reply.setSortType(request.getSortType());
  reply.setVersion(1);
  if (request.firstPageSpecified()) reply.setFirstPage(request.getFirstPage());
  const std::vector<std::vector<msg::DMineInfo>> order =
      Ordered(player, level, request.getSortType());
  const int first = std::clamp(request.getPage(), 1, kPagesPerLevel);
  for (int page = first; page < first + kPagesPerReply && page <= kPagesPerLevel; ++page) {
    msg::DMinePageInfo shown;
    shown.setLevel(level);
    shown.setPage(page);
    for (const std::vector<msg::DMineInfo>& slot : order) {
      if (static_cast<size_t>(page) <= slot.size()) shown.addMines(slot[page - 1]);
    }
    reply.addPages(shown);
  }
  return reply;
}

// The row of the player's highest artifact furnace, or none.
const ConfBuilding* HighestFurnace(Player& player) {
  const ConfBuilding* furnace = nullptr;
  for (const msg::DCommonBuilding& building : City(player).getBuilding()) {
    const ConfBuilding* row = &RowOf(building);
    if (row->buildingClass == static_cast<int>(eBuildingType::ArtifactFurnace) &&
        (!furnace || row->level > furnace->level)) {
      furnace = row;
    }
  }
  return furnace;
}

int CarCapacity(Player& player) { return MineCarCapacityOf(HighestFurnace(player)); }

// The mine levels open to the player reach as far as their highest furnace allows.
void OpenTheFurnacesLevels(Player& player, bool tell) {
  msg::SCMineInit& war = War(player);
  const ConfBuilding* furnace = HighestFurnace(player);
  const int open = std::clamp(furnace ? furnace->maxMinWarLevel : 1, 1, war.getMaxLevel());
  if (open == war.getActiveLevel()) return;
  war.setActiveLevel(open);
  if (!tell) return;
  msg::SCMineUpdate update;
  update.setActiveLevel(open);
  player.Send(update);
}

msg::SCObtainCarReward EmptyCar(Player& player, const msg::CSObtainCarReward&) {
  msg::DMineCarInfo& car = War(player).mutableCarInfo();
  const MineCarState state = MineCarAt(car, player.Now(), CarCapacity(player));
  msg::SCObtainCarReward reply;
  msg::SCObtainCarReward refused;
  refused.setResult(false);
  refused.setErrorCode(kNotYet);
  player.IfRefused(refused);
  Require(state.CanCollect() && state.amount >= 1, "the car cannot be emptied yet");
  const int amount = static_cast<int>(state.amount);
  player.Grant({Goods::Ore(amount)});
  Collected(player) += amount;
  car.setStoreNum(0);
  car.setStoreNumTime(player.Now());
  car.setNextCollectTime(player.Now() + kCarPause);
  msg::SCMineUpdate update;
  update.setCarInfo(car);
  player.Send(update);
  reply.setResult(true);
  reply.setCollectAmount(amount);
  return reply;
}

msg::DMineMatchInfo Defender(Player& player, const msg::DMineInfo& mine) {
  if (const msg::DMineTeamInfo* own = TeamOn(player, mine.getMineId())) {
    return OwnDefence(player, *own);
  }
  msg::DMineMatchInfo defender;
  defender.setIsRobort(mine.getIsNpc());
  defender.setId(mine.getTargetId());
  defender.setName(mine.getIsNpc() ? std::string("Goblins") : mine.getTargetName());
  const MineRival* rival = mine.getIsNpc() ? nullptr : MineRivalOf(mine.getTargetId());
  defender.setLevel(rival ? rival->level : std::max(1, static_cast<int>(mine.getPower() / 200)));
  defender.setMedal(0);
  defender.setImageId(rival ? HeadOf(*rival) : StandInHead(defender.getName()));
  if (const char* league = rival ? RivalLeagueName(player.GetWorld(), *rival) : nullptr) {
    defender.setLeagueName(league);
  }
  const int64_t mineId = mine.getMineId();
  int position = 0;
  for (const msg::DHero& guard :
       MineGuards(static_cast<int>(mineId / kLevelBase), SeedOf(mineId))) {
    msg::DMatchHero& match = defender.addHeros();
    match.setHero(guard);
    match.setPosition(++position);
    match.setTroopSn(0);
    match.setTroopLevel(1);
  }
  return defender;
}

// A lost defence that may still be avenged, or null.
Ptr<msg::DMineBattleLog> Avengeable(Player& player, int64_t logId) {
  for (msg::DMineBattleLog& log : War(player).mutableLogs()) {
    if (log.getId() == logId && !log.getIsAttacker() && !log.getIsWin() &&
        log.getRevengeAmount() >= 1) {
      return &log;
    }
  }
  return nullptr;
}

msg::DMineMatchInfo Attacker(const msg::DMineBattleLog& log) {
  msg::DMineMatchInfo attacker;
  attacker.setIsRobort(log.getIsRobot());
  attacker.setId(log.getTargetId());
  attacker.setName(log.getTargetName());
  const MineRival* rival = MineRivalOf(log.getTargetId());
  attacker.setLevel(rival ? rival->level : 12);
  attacker.setMedal(log.getTargetMedal());
  attacker.setImageId(log.getImageId());
  // Their own heroes, as seasoned as those that hold mines of the level they raided.
  int position = 0;
  for (const msg::DHero& guard :
       MineGuards(std::max(1, log.getMineSn() / 100), std::abs(log.getTargetId()))) {
    msg::DMatchHero& match = attacker.addHeros();
    match.setHero(guard);
    match.setPosition(++position);
    match.setTroopSn(0);
    match.setTroopLevel(1);
  }
  return attacker;
}

// Any fight of the player's log, or null.
Ptr<msg::DMineBattleLog> LogOf(Player& player, int64_t logId) {
  for (msg::DMineBattleLog& log : War(player).mutableLogs()) {
    if (log.getId() == logId) return &log;
  }
  return nullptr;
}

// The profile of a mine's holder, or of the other side of a logged fight.
msg::SCMineDetailView DetailView(Player& player, const msg::CSMineDetailView& request) {
  msg::SCMineDetailView reply;
  reply.setResult(false);
  reply.setErrorCode(kMineGone);
  player.IfRefused(reply);
  std::optional<msg::DMineMatchInfo> other;
  if (request.getPvpBattleType() == MineBattleType::MineLog) {
    if (const Ptr<msg::DMineBattleLog> log = LogOf(player, request.getBattleParam())) {
      other = Attacker(*log);
    }
  } else if (const auto mine = MineAt(player, request.getBattleParam())) {
    other = Defender(player, *mine);
  }
  if (!other) return reply;
  msg::DPlayerInfo& info = *reply.mutable_opponentinfo();
  info.setId(other->getId());
  info.setName(other->getName());
  info.setLevel(other->getLevel());
  info.setMedal(other->getMedal());
  info.setImageId(other->getImageId());
  info.setAvatarInfo(other->getAvatarInfo());
  if (!other->getLeagueName().empty()) {
    info.setLeagueId(other->getLeagueId());
    info.setLeagueName(other->getLeagueName());
  }
  for (const msg::DMatchHero& hero : other->getHeros()) info.addHeros(hero);
  reply.setResult(true);
  reply.clear_errorcode();
  return reply;
}

// Every preview of the mine, ";" between them.
std::string Previews(const ConfMineTemplate& row) {
  std::string all;
  for (const TableText* preview :
       {&row.attackRewardsPreview1, &row.attackRewardsPreview2, &row.attackRewardsPreview3,
        &row.attackRewardsPreview4, &row.attackRewardsPreview5, &row.attackRewardsPreview6}) {
    if (preview->empty()) continue;
    if (!all.empty()) all += ';';
    all += *preview;
  }
  return all;
}

msg::SCMineView View(Player& player, const msg::CSMineView& request) {
  msg::SCMineView reply;
  const auto mine = MineAt(player, request.getMineId());
  reply.setResult(mine.has_value());
  if (!mine) {
    reply.setErrorCode(kMineGone);
    return reply;
  }
  reply.setOpponentInfo(Defender(player, *mine));
  return reply;
}

msg::SCMineMatch Match(Player& player, const msg::CSMineMatch& request) {
  msg::SCMineMatch reply;
  reply.setPvpBattleType(request.getPvpBattleType());
  reply.setTargetId(request.getTargetId());
  reply.setResult(false);
  reply.setErrorCode(kMineGone);
  player.IfRefused(reply);
  if (request.getPvpBattleType() == MineBattleType::MineLog) {
    const Ptr<msg::DMineBattleLog> log = Avengeable(player, request.getTargetId());
    Require(log, "that fight cannot be avenged");
    reply.setOpponentInfo(Attacker(*log));
    reply.setRewards(kRevengePreview);
  } else {
    Require(request.getPvpBattleType() == MineBattleType::Mine, "no such mine fight");
    const auto mine = MineAt(player, request.getTargetId());
    Require(mine && !mine->getIsLock(), "the mine is gone or locked");
    reply.setOpponentInfo(Defender(player, *mine));
    if (const auto row = ConfMineTemplate::Get(mine->getMineSn())) reply.setRewards(Previews(*row));
  }
  reply.setResult(true);
  reply.clear_errorcode();
  player.State<msg::SCMineMatch>(kMatch) = reply;
  return reply;
}

// From here on a refusal is answered with this code.
void Refusing(Player& player, msg::SCMineBattle& reply, int code) {
  reply.setErrorCode(code);
  player.IfRefused(reply);
}

msg::SCMineBattle Fight(Player& player, const msg::CSMineBattle& request) {
  msg::SCMineBattle reply;
  reply.setResult(false);
  reply.setErrorCode(kNotAllowed);
  if (request.identSpecified()) reply.setIdent(request.getIdent());
  player.IfRefused(reply);
  msg::DMineTeamInfo* team = Team(player, request.getTeamId());
  Require(team && team->getStatus() != MineBattleModel::kOccupying, "the team is not idle");
  const msg::SCMineMatch& match = player.State<msg::SCMineMatch>(kMatch);
  Require(match.getResult() && match.getPvpBattleType() == request.getPvpBattleType() &&
              match.getTargetId() == request.getBattleParam() && match.getOpponentInfo(),
          "no such match is pending");
  if (request.getPvpBattleType() == MineBattleType::Mine) {
    const auto mine = MineAt(player, request.getBattleParam());
    Require(mine && !mine->getIsLock(), "the mine is gone or locked");
    const auto row = ConfMineTemplate::Get(mine->getMineSn());
    Require(row && (mine->getIsNpc() || row->isAttackable), "the mine cannot be attacked");
    Refusing(player, reply, kOwnMine);
    Require(!TeamOn(player, mine->getMineId()), "the mine is the player's own");
  } else {
    Require(Avengeable(player, request.getBattleParam()), "that fight cannot be avenged");
  }
  BattleRecord record;
  record.setTeamId(request.getTeamId());
  Refusing(player, reply, kNoHero);
  record.setBattleTeam(BattleTeam(player, request.getTeamId()));
  Refusing(player, reply, kNoEnergy);
  Require(team->getEnergy() >= 1, "the team has no energy");
  team->setEnergy(team->getEnergy() - 1);
  msg::SCMineUpdate update;
  update.addWarInfoMod(*team);
  player.Send(update);

  msg::DBattleResult& expected = record.mutableResult();
  expected.setPvpBattleType(request.getPvpBattleType());
  expected.setPvpBattleParam(request.getBattleParam());
  msg::DMatchInfo opponent;
  opponent.setIsRobort(match.getOpponentInfo()->getIsRobort());
  opponent.setId(match.getOpponentInfo()->getId());
  opponent.setName(match.getOpponentInfo()->getName());
  opponent.setLevel(match.getOpponentInfo()->getLevel());
  opponent.setMedal(match.getOpponentInfo()->getMedal());
  opponent.setImageId(match.getOpponentInfo()->getImageId());
  expected.setOpponentInfo(opponent);
  reply.setResult(true);
  reply.clear_errorcode();
  reply.setTeamId(request.getTeamId());
  reply.setSeed(Random::Range(1, 1 << 30));
  reply.setBattleTeam(*record.getBattleTeam());
  for (const msg::DMatchHero& hero : match.getOpponentInfo()->getHeros())
    reply.addEnermyHeros(hero);
  reply.setBattleToken(StartBattle(player, BattleType::MINE_BATTLE, record));
  player.State<msg::SCMineMatch>(kMatch) = {};
  return reply;
}

// A won mine pays what its ready window listed: each preview "kind,sn,min,max" (kind 1 a resource,
// 2 an item) rolled between its bounds, so the result never shows goods the player was not
// promised.
GoodsList MineWinnings(const ConfMineTemplate& row) {
  GoodsList winnings;
  for (const TableText* preview :
       {&row.attackRewardsPreview1, &row.attackRewardsPreview2, &row.attackRewardsPreview3,
        &row.attackRewardsPreview4, &row.attackRewardsPreview5, &row.attackRewardsPreview6}) {
    std::array<int, 4> fields{};
    size_t count = 0;
    std::string_view rest = *preview;
    while (!rest.empty() && count < fields.size()) {
      const size_t comma = rest.find(',');
      const std::string_view field = rest.substr(0, comma);
      const auto [end, error] =
          std::from_chars(field.data(), field.data() + field.size(), fields[count]);
      if (error != std::errc() || end != field.data() + field.size()) break;
      ++count;
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (count != fields.size() || fields[2] > fields[3]) continue;
    const auto [kind, sn, least, most] = fields;
    const int amount = Random::Range(least, most + 1);
    if (kind == static_cast<int>(Kind::kResource))
      winnings.push_back({Kind::kResource, sn, amount});
    if (kind == static_cast<int>(Kind::kItem)) winnings.push_back(Goods::Item(sn, amount));
  }
  return winnings;
}

// A won mine is held by the team that took it; a won revenge pays its drop. Either way the fight
// is logged.
void PayFight(Player& player, const BattleRecord& started, const msg::DBattleResult&,
              msg::SCBattleResult& reply) {
  const msg::DBattleResult& expected = *started.getResult();
  const int type = expected.getPvpBattleType();
  const int64_t param = expected.getPvpBattleParam();
  const bool won = reply.getWin();
  reply.setPvpBattleType(type);
  reply.setPvpBattleParam(param);
  reply.setTargetId(expected.getOpponentInfo() ? expected.getOpponentInfo()->getId() : 0);
  msg::DMineTeamInfo* team = Team(player, started.getTeamId());
  Require(team, "the team is gone");
  msg::SCMineUpdate update;
  int mineSn = 0;
  GoodsList winnings;
  if (type == MineBattleType::Mine) {
    const auto mine = MineAt(player, param);
    if (mine) mineSn = mine->getMineSn();
    const auto row = ConfMineTemplate::Get(mineSn);
    if (won && mine && row) {
      team->setStatus(MineBattleModel::kOccupying);
      team->setMineId(mine->getMineId());
      team->setMineSn(mineSn);
      team->setStartTime(player.Now());
      team->setEndTime(player.Now() + kOccupation);
      team->setSpeed(row->producePerMin);
      team->setStoreNum(0);
      team->setStoreNumTime(player.Now());
      winnings = MineWinnings(*row);
      msg::SCMineInfoUpdate changed;
      if (auto now = MineAt(player, param)) changed.addChange(*now);
      player.Send(changed);
    }
  } else if (const Ptr<msg::DMineBattleLog> log = Avengeable(player, param)) {
    mineSn = log->getMineSn();
    if (won) {
      log->setRevengeAmount(log->getRevengeAmount() - 1);
      update.addLogMod(*log);
      winnings = RollDrop(kRevengeDrop);
    }
  }
  const msg::DDropInfo paid = player.Grant(winnings);
  RecordReward(player, RewardSource::kMineWar, winnings);
  Collected(player) += paid.getMine();
  if (won) reply.setDropInfo(paid);
  msg::DMineBattleLog entry;
  entry.setId(player.NextId());
  entry.setType(type);
  entry.setIsAttacker(true);
  entry.setIsWin(won);
  const Ptr<const msg::DMatchInfo> opponent = expected.getOpponentInfo();
  entry.setTargetId(opponent ? opponent->getId() : 0);
  entry.setTargetName(opponent ? opponent->getName() : std::string());
  entry.setImageId(opponent ? opponent->getImageId() : 1);
  entry.setTargetMedal(opponent ? opponent->getMedal() : 0);
  entry.setCreateTime(player.Now());
  entry.setRevengeAmount(0);
  entry.setIsRobot(opponent && opponent->getIsRobort());
  entry.setAttackTeamId(started.getTeamId());
  entry.setMineSn(mineSn);
  // The log names all that the fight brought, the ore as much as an item.
  for (const Goods& goods : ToGoods(paid)) {
    if (goods.amount <= 0 || goods.kind == Kind::kExp || goods.kind == Kind::kEnergy) continue;
    msg::DBonus& bonus = *entry.mutableBonus().Add();
    bonus.setType(static_cast<int>(goods.kind));
    bonus.setAmountType(goods.sn);
    bonus.setAmount(SaturateCast<int>(goods.amount));
  }
  *War(player).mutableLogs().Add() = entry;
  // The player's own attack is no news to them: only a defence counts as a new log.
  update.addLogAdd(entry);
  update.addWarInfoMod(*team);
  update.setNewLogAmount(War(player).getNewLogAmount());
  player.Send(update);
  reply.setCanWatchVideo(!won && type == MineBattleType::Mine && team->getEnergy() < EnergyMax() &&
                         HasAdsLeft(player, AdType::MineWar));
}

msg::SCCallTeamBack CallBack(Player& player, const msg::CSCallTeamBack& request) {
  msg::DMineTeamInfo* team = TeamOn(player, request.getMineId());
  Require(team, "no team holds that mine");
  team->setStatus(0);
  msg::SCMineUpdate update;
  update.addWarInfoMod(*team);
  player.Send(update);
  msg::SCMineInfoUpdate freed;
  if (auto mine = MineAt(player, request.getMineId())) freed.addChange(*mine);
  player.Send(freed);
  msg::SCCallTeamBack reply;
  reply.setResult(true);
  return reply;
}

// A team whose turn on a mine is over comes back, and the mine returns to its old holder.
void EndTurns(Player& player) {
  msg::SCMineUpdate update;
  msg::SCMineInfoUpdate freed;
  bool ended = false;
  for (msg::DMineTeamInfo& team : War(player).mutableWarInfos()) {
    if (team.getStatus() != MineBattleModel::kOccupying || player.Now() < team.getEndTime()) {
      continue;
    }
    team.setStatus(0);
    update.addWarInfoMod(team);
    if (auto mine = MineAt(player, team.getMineId())) freed.addChange(*mine);
    ended = true;
  }
  if (!ended) return;
  player.Send(update);
  player.Send(freed);
}

msg::SCClearNewLog ClearNewLog(Player& player, const msg::CSClearNewLog&) {
  War(player).setNewLogAmount(0);
  msg::SCMineUpdate update;
  update.setNewLogAmount(0);
  player.Send(update);
  msg::SCClearNewLog reply;
  reply.setResult(true);
  return reply;
}

// Refills one point of a team's energy, or all of it for an energy flask.
void GiveEnergy(Player& player, int teamId, int points) {
  msg::DMineTeamInfo* team = Team(player, teamId);
  Require(team, "no such mine-war team");
  Require(team->getEnergy() < EnergyMax(), "the team's energy is full");
  team->setEnergy(std::min(EnergyMax(), team->getEnergy() + points));
  msg::SCMineUpdate update;
  update.addWarInfoMod(*team);
  player.Send(update);
}

// Pays the mine-war ad that was started, and only that.
msg::SCWatchVideoComplete WatchVideo(Player& player, const msg::CSWatchVideoComplete& request) {
  msg::SCWatchVideoComplete reply;
  reply.setResult(false);
  player.IfRefused(reply);
  RedeemAd(player, AdType::MineWar);
  GiveEnergy(player, request.getTeamId(), 1);
  reply.setResult(true);
  return reply;
}

msg::SCUseRecoverItem UseRecoverItem(Player& player, const msg::CSUseRecoverItem& request) {
  msg::SCUseRecoverItem reply;
  reply.setResult(false);
  player.IfRefused(reply);
  Require(request.getSn() == kEnergyItem, "that item refills no energy");
  player.Charge({Goods::Item(kEnergyItem)});
  GiveEnergy(player, request.getTeamId(), EnergyMax());
  reply.setResult(true);
  return reply;
}

// The player among a few rivals, placed by the ore they have brought in.
msg::SCMineRanking Ranking(Player& player, const msg::CSMineRanking&) {
  const int ore = static_cast<int>(Collected(player));
  msg::SCMineRanking reply;
  int place = 1;
  bool placed = false;
  const auto add = [&](int64_t id, const std::string& name, int level, int score,
                       const char* league, int head) -> msg::DRankingInfo& {
    msg::DRankingInfo& row = *reply.mutableRankings().Add();
    row.setId(id);
    row.setName(name);
    row.setLevel(level);
    row.setIcon(head);
    row.setScore(score);
    row.setRanking(place++);
    if (league) row.setLeagueName(league);
    return row;
  };
  // The player's own row names their alliance, as the rivals' rows name theirs.
  const auto add_own = [&] {
    reply.setMyrank(place);
    msg::DRankingInfo& row = add(player.Id(), player.Human().getName(), player.Human().getLevel(),
                                 ore, nullptr, player.Human().getImageId());
    if (const int64_t alliance = AllianceOf(player); alliance != 0) {
      row.setLeagueId(alliance);
      row.setLeagueName(AllianceNameOf(player));
    }
  };
  for (size_t rival = 0; rival < kMineRivals.size(); ++rival) {
    const MineRival& each = kMineRivals.at(rival);
    if (!placed && ore >= each.ore) {
      add_own();
      placed = true;
    }
    add(MineRivalId(rival), NameOf(player.GetWorld(), each), each.level, each.ore,
        RivalLeagueName(player.GetWorld(), each), HeadOf(each));
  }
  if (!placed) add_own();
  reply.setNextRefreshTime(player.Now() + 60 * kMinute);
  msg::SCMyMineRankingCollect collected;
  collected.setCollectAmount(ore);
  player.Send(collected);
  return reply;
}

void OpenMineWar(Player& player) {
  msg::DMineTeamInfo team;
  team.setTeamId(TeamType::MineWarFirstTeam);
  team.setEnergy(EnergyMax());
  // The car begins empty, with the pause of one just emptied, so that it offers nothing before
  // it holds ore.
  msg::DMineCarInfo car;
  car.setSpeed(kCarSpeed);
  car.setStoreNumTime(player.Now());
  car.setNextCollectTime(player.Now() + kCarPause);

  msg::SCMineInit& war = War(player);
  war.addWarInfos(team);
  war.setCarInfo(car);
  war.setSortType(MineInfoSortType::Power);
  war.setActiveLevel(1);
  war.setMaxLevel(ConfMineTemplate::Get(TemplateOf(2, MineType::Rich)) ? 2 : 1);

  // Flasks for a team that runs out of energy.
  player.Grant({Goods::Item(kEnergyItem, 2)});
}

// While the player was away, a rival took a mine from one of their teams: the team comes back,
// and the fight waits in the defence log to be avenged.
void LoseAMineWhileAway(Player& player) {
  const int64_t away = TimeAway(player);
  if (away < kAwayMillis) return;
  for (msg::DMineTeamInfo& team : War(player).mutableWarInfos()) {
    if (team.getStatus() != MineBattleModel::kOccupying) continue;
    team.setStatus(0);
    msg::DMineBattleLog raid;
    raid.setId(player.NextId());
    raid.setType(MineBattleType::Mine);
    raid.setIsAttacker(false);
    raid.setIsWin(false);
    raid.setTargetId(MineRivalId(0));
    raid.setTargetName(NameOf(player.GetWorld(), kMineRivals.at(0)));
    raid.setImageId(HeadOf(kMineRivals.at(0)));
    raid.setTargetMedal(640);
    raid.setCreateTime(player.Now() - away / 2);
    raid.setRevengeAmount(1);
    raid.setIsRobot(true);
    raid.setAttackTeamId(team.getTeamId());
    raid.setMineSn(team.getMineSn());
    War(player).addLogs(raid);
    War(player).setNewLogAmount(War(player).getNewLogAmount() + 1);
    return;
  }
}

}  // namespace

bool MineRivalProfile(World& world, int64_t id, msg::DPlayerInfo& info) {
  const MineRival* found = MineRivalOf(id);
  if (!found) return false;
  const MineRival& rival = *found;
  const int64_t index = -id - 1;
  info.setId(id);
  info.setName(NameOf(world, rival));
  info.setLevel(rival.level);
  info.setImageId(HeadOf(rival));
  // The busier miners were seen the more recently.
  info.setLastActiveTime(world.Now() - 20 * kMinute * (index + 1));
  AddStandInTeam(id, rival.level, info);
  return true;
}

void AddMinesRules(Rules& rules) {
  rules.OnNewAccount(OpenMineWar);
  rules.OnLogin([](Player& player) {
    LoseAMineWhileAway(player);
    OpenTheFurnacesLevels(player, false);
    player.Send(War(player));
  });
  rules.OnEvent("building finished",
                [](Player& player, int64_t) { OpenTheFurnacesLevels(player, true); });
  rules.On(List);
  rules.On(EmptyCar);
  rules.On(View);
  rules.On(DetailView);
  rules.On(Match);
  rules.On(Fight);
  rules.OnBattleResult(BattleType::MINE_BATTLE, PayFight);
  rules.On(CallBack);
  rules.OnTick(EndTurns);
  rules.On(ClearNewLog);
  rules.On(WatchVideo);
  rules.On(UseRecoverItem);
  rules.On<msg::CSLeaveMineSystem>([](Player&, const msg::CSLeaveMineSystem&) {});
  rules.On(Ranking);
}

}  // namespace sandbox
