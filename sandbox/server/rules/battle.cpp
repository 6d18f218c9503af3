// The ledger of started battles, and the campaign's: a start hands out a token and what the level
// holds; the result that brings the token back is the only one that pays.

#include "sandbox/server/rules/battle.h"

#include <algorithm>
#include <iterator>

#include "battle/model/battle_server_model.h"
#include "battle/model/team_data.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_level_data.h"
#include "config/tables/conf_level_info.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_result.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/boon.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/secrets.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr char kLedger[] = "battle";

// One slot per player holds the running battle. StartBattle overwrites it, so a second start makes
// the first token worthless, and Finish empties it. An empty token means that no battle runs.
BattleRecord& Ledger(Player& player) { return player.State<BattleRecord>(kLedger); }

Ptr<const msg::DTeam> FindTeam(Player& player, int id) {
  for (const msg::DTeam& team : player.State<msg::SCTeamUpdate>().getTeams()) {
    // A team is known by its type: the team id of a request is matched against that. Null when the
    // player has no such team.
    if (team.getTeamType() == id) return &team;
  }
  return nullptr;
}

msg::DBattleHero BattleHero(Player& player, const msg::DTeamItem& slot) {
  const msg::DHero& hero = Heroes::Get(player, slot.getHeroId());
  msg::DBattleHero fighter;
  fighter.setId(hero.getId());
  fighter.setSn(hero.getConfId());
  fighter.setSkillLevel(hero.getSkillLevel());
  fighter.setRank(hero.getRank());
  fighter.setLevel(hero.getLevel());
  // Slots count from 1 and battle positions go by twos from 0: slots 1, 2 and 3 become 0, 2 and 4.
  fighter.setPosition(2 * (slot.getPositionId() - 1));
  fighter.setGrade(hero.getGrade());
  fighter.setBreakCount(hero.getBreakCount());
  fighter.setBreakHeroLevel(hero.getBreakHeroLevel());
  for (const int talent : hero.getTalents()) fighter.addTalentsList(talent);
  // 0 leaves the hero with its element's basic troop.
  const Ptr<msg::DTroop> troop = Troops::Find(player, slot.getTroopId());
  fighter.setSoldierSn(troop ? troop->getConfId() : 0);
  fighter.setSoldierLevel(troop ? troop->getLevel() : 1);
  // Without an artifact in the slot these three fields stay unset.
  if (const Ptr<msg::DEquipment> artifact = Artifacts::Find(player, slot.getEquipmentId())) {
    fighter.setEquipmentSn(artifact->getConfId());
    fighter.setEquipmentLevel(artifact->getLevel());
    fighter.setEquipmentRank(artifact->getRank());
  }
  return fighter;
}

msg::DBattleTeam TeamFighters(Player& player, const msg::DTeam& team) {
  msg::DBattleTeam fighters;
  for (const msg::DTeamItem& slot : team.getItems()) {
    // Slots outside 1 to kPositions are skipped, not refused, so a team with heroes only in such
    // slots fails the check below as an empty one.
    if (slot.getPositionId() < 1 || slot.getPositionId() > TeamData::kPositions) continue;
    fighters.addBattleHero(BattleHero(player, slot));
  }
  Require(!fighters.getBattleHero().empty(), "the team has no hero");
  for (const int sn : team.getItemSns()) {
    const auto row = ConfItem::Get(sn);
    // The smaller of what the player owns and what the item's row lets a team carry: 12 owned with
    // a carryNum of 5 gives 5. An item without a row gives 0 and is left out. This only counts;
    // nothing is taken from the player here.
    const int64_t carried =
        std::min<int64_t>(player.Count(Kind::kItem, sn), row ? row->carryNum : 0);
    if (carried <= 0) continue;
    msg::DItemInfo item;
    item.setSn(sn);
    item.setCount(static_cast<int>(carried));
    fighters.addBattleItem(item);
  }
  return fighters;
}

bool IsUnlocked(Player& player, const ConfLevelInfo& level) {
  // A level with an empty unlock list is open from the start, as all_of is true for no elements.
  return std::ranges::all_of(level.unlock, [&](int before) { return HasPassed(player, before); });
}

// The waves, and the resources that a win brings.
msg::DStageLevelBattle Contents(const ConfLevelInfo& level) {
  msg::DStageLevelBattle info;
  info.setLevelId(level.sn);
  // A level without battle data gets no waves, but its drop is still rolled below.
  if (const auto data = ConfLevelData::Get(level.battleData)) {
    const TableList<int>* lists[] = {&data->enemyList1, &data->enemyList2, &data->enemyList3,
                                     &data->enemyList4};
    for (int wave = 1; wave <= data->battleNum; ++wave) {
      // The last wave takes enemyListEnd instead of a numbered list. With a battleNum of 3 the
      // waves are list 1, list 2 and the end list. With 7, the four lists are used up and wave 5
      // becomes the end wave, which also keeps lists[wave - 1] within its bounds.
      const bool last = wave == data->battleNum || wave > static_cast<int>(std::size(lists));
      msg::DBattleRoundInfo round;
      round.setWave(wave);
      round.setArraySn(0);
      for (const int monster : last ? data->enemyListEnd : *lists[wave - 1]) {
        msg::DBattleMonster each;
        each.setSn(monster);
        each.setRoundRemain(0);
        round.addMonsters(each);
      }
      info.addRoundInfo(round);
      if (last) break;
    }
  }
  // Each call rolls anew, so two calls for one level can differ; StageContents is what holds the
  // amounts steady. Only the resources and experience are reported, not any items of the roll.
  const msg::DDropInfo drop = ToDropInfo(RollDrop(level.dropID));
  info.setFoodReward(static_cast<int>(drop.getFood()));
  info.setIronReward(static_cast<int>(drop.getIron()));
  info.setRecruitReward(static_cast<int>(drop.getFarmer()));
  info.setDiamondReward(static_cast<int>(drop.getDiamond()));
  info.setExpReward(static_cast<int>(drop.getExp()));
  return info;
}

// A level's resources are drawn once and stand until it is won: what a lost battle says a win would
// have brought is what the next win of it pays.
msg::DStageLevelBattle& StandingDraw(Player& player, int level) {
  return player.State<msg::DStageLevelBattle>(Format("stage draw/{0}", level));
}

msg::DStageLevelBattle StageContents(Player& player, const ConfLevelInfo& level) {
  // This rolls even when a draw already stands; the fresh amounts are then overwritten below. If
  // the first start drew 100 food and was lost, and the next rolls 80, the player is still told
  // 100.
  msg::DStageLevelBattle info = Contents(level);
  msg::DStageLevelBattle& drawn = StandingDraw(player, level.sn);
  // The level id doubles as the mark of a standing draw: Contents sets it, and the Clear in
  // PayStageLevel removes it after a win.
  if (!drawn.has_levelid()) {
    drawn = info;
    // The waves are rebuilt from the tables at each start, so only the amounts need keeping.
    drawn.clear_roundinfo();
    return info;
  }
  info.setFoodReward(drawn.getFoodReward());
  info.setIronReward(drawn.getIronReward());
  info.setRecruitReward(drawn.getRecruitReward());
  info.setDiamondReward(drawn.getDiamondReward());
  info.setExpReward(drawn.getExpReward());
  return info;
}

// Serves both forms of the start request, which differ only in type. All that can be refused for
// the level or the team is checked before the energy is charged, and the token is made last, once
// the record is complete.
template <class Request>
msg::SCStageLevelBattle Start(Player& player, const Request& request) {
  msg::SCStageLevelBattle reply;
  reply.setResult(false);
  if (request.identSpecified()) reply.setIdent(request.getIdent());
  player.IfRefused(reply);
  const auto level = ConfLevelInfo::Get(request.getLevelId());
  Require(level, "no such level");
  Require(IsUnlocked(player, *level), "the level is locked");
  const Ptr<const msg::DTeam> team = FindTeam(player, request.getTeamId());
  Require(team, "no such team");
  // Built before the charge, because a team without heroes is refused in here.
  reply.setBattleTeam(TeamFighters(player, *team));
  player.Charge({Goods::Energy(kPveEnergy, BattleEnergy(player, *level))});
  reply.setResult(true);
  reply.setTeamId(request.getTeamId());
  reply.setInfo(StageContents(player, *level));
  reply.setSeed(Random::Range(1, 1 << 30));
  reply.setServerSeed(Random::Range(1, 1 << 30));
  reply.setIsFirst(!HasPassed(player, level->sn));
  reply.setEnemySkillRate(1);
  BattleRecord record;
  record.setTeamId(request.getTeamId());
  // The record keeps the team and the level's contents as they were sent, so the payment rests on
  // the start and not on what the player changes during the battle.
  record.setBattleTeam(*reply.getBattleTeam());
  record.mutablePveInfo().setInfo(*reply.getInfo());
  reply.setBattleToken(StartBattle(player, BattleType::STAGE_LEVEL, record));
  return reply;
}

GoodsList Winnings(const msg::DStageLevelBattle& info) {
  GoodsList goods = {Goods::Food(info.getFoodReward()), Goods::Iron(info.getIronReward()),
                     Goods::Recruits(info.getRecruitReward()), Goods::Gems(info.getDiamondReward()),
                     Goods::Exp(info.getExpReward())};
  // The resources were fixed at the start; the items are drawn now.
  const auto level = ConfLevelInfo::Get(info.getLevelId());
  for (const Goods& each : RollDrop(level ? level->dropID : 0)) {
    // This second roll also holds resources and experience, which are skipped because info has
    // already supplied them; otherwise a win would pay them twice.
    if (each.kind != Kind::kResource && each.kind != Kind::kExp) goods.push_back(each);
  }
  std::erase_if(goods, [](const Goods& each) { return each.amount <= 0; });
  return goods;
}

void PayStageLevel(Player& player, const BattleRecord& started, const msg::DBattleResult&,
                   msg::SCBattleResult& reply) {
  Require(started.getPveInfo() && started.getPveInfo()->getInfo(), "the start kept no level");
  const msg::DStageLevelBattle& info = *started.getPveInfo()->getInfo();
  reply.setTargetId(info.getLevelId());
  const auto level = ConfLevelInfo::Get(info.getLevelId());
  // Overwritten by each result: a loss stores the level's energy cost, while a win, or a level
  // without a row, stores 0.
  EnergyOfLostBattle(player) = reply.getWin() || !level ? 0 : BattleEnergy(player, *level);
  if (reply.getWin()) {
    PassLevel(player, info.getLevelId());
    // With the draw cleared, the next start of this level rolls new amounts. This win is still
    // paid from info, which belongs to the record of the start and not to the draw.
    StandingDraw(player, info.getLevelId()).Clear();
    player.Raise("battle won", info.getLevelId());
    reply.setDropInfo(player.Grant(Winnings(info)));
  }
}

msg::SCBattleResult Finish(Player& player, const msg::CSBattleResult& request) {
  const msg::DBattleResult& result = *request.getResult();
  const int kind = result.getBattleType();
  msg::SCBattleResult reply;
  reply.setResult(false);
  reply.setBattleType(kind);
  player.IfRefused(reply);
  // A kind without a registered payer is refused before the ledger is touched, so the running
  // battle stays open.
  const Rules::BattlePay* pay = player.GetWorld().GetRules().BattlePayOf(kind);
  Require(pay, "no such battles are fought here");
  BattleRecord& running = Ledger(player);
  // The emptiness test matters because an idle ledger holds an empty token, which a result with no
  // token would equal.
  Require(!running.getToken().empty() && running.getBattleType() == kind &&
              running.getToken() == result.getToken(),
          "no battle of that kind runs under that token");
  // A copy, since running refers to the ledger itself and is emptied next. Emptying it before the
  // payer runs also means that a battle started by a payer would not be wiped afterwards.
  const BattleRecord started = running;
  running = {};  // A token pays once.
  reply.setResult(true);
  // A lost or broken-off battle still gets a result of true, as the request was accepted; a win
  // needs both flags.
  reply.setWin(result.getIsComplete() && result.getIsWin());
  (*pay)(player, started, result, reply);
  return reply;
}

constexpr int kMostSweeps = 10;
constexpr int kLootTicket = 5005;

// A passed level is fought again at once: a loot ticket, its energy and its loot, so many times
// over.
msg::SCSweepStageLevel Sweep(Player& player, const msg::CSSweepStageLevel& request) {
  msg::SCSweepStageLevel reply;
  reply.setResult(false);
  reply.setLevelId(request.getLevelId());
  player.IfRefused(reply);
  const auto level = ConfLevelInfo::Get(request.getLevelId());
  Require(level && HasPassed(player, level->sn), "the level has not been passed");
  const int times = request.getAmount();
  Require(times >= 1 && times <= kMostSweeps, "a bad number of sweeps");
  // Tickets and energy go in one charge for all the sweeps: 3 sweeps of a level that costs 6 take
  // 3 tickets and 18 energy.
  player.Charge({Goods::Item(kLootTicket, times),
                 Goods::Energy(kPveEnergy, BattleEnergy(player, *level) * times)});
  // Each sweep rolls for itself and pays the whole roll, resources included. The standing draw and
  // the ledger are left alone, so a sweep neither uses up the amounts promised for the next win
  // nor ends a running battle.
  GoodsList loot;
  for (int i = 0; i < times; ++i)
    std::ranges::copy(RollDrop(level->dropID), std::back_inserter(loot));
  reply.setResult(true);
  reply.setDropInfo(player.Grant(loot));
  return reply;
}

}  // namespace

// Takes the caller's record, with whatever its kind of battle needs at payment, and stamps kind,
// owner and a new token on it. Storing it replaces any battle still running.
std::string StartBattle(Player& player, int kind, BattleRecord record) {
  record.setBattleType(kind);
  record.setHumanId(player.Id());
  record.setToken(NewToken());
  // The kept result begins as unfinished and not won, under the same kind and token as the record.
  msg::DBattleResult& expected = record.mutableResult();
  expected.setBattleType(kind);
  expected.setToken(record.getToken());
  expected.setIsComplete(false);
  expected.setIsWin(false);
  expected.setUseTime(0);
  record.mutableBattleTeam();  // Present, if empty.
  Ledger(player) = record;
  return record.getToken();
}

// Rolls its own amounts and neither reads nor sets the standing draw, so they need not match what
// a start of the level would promise.
msg::DStageLevelBattle LevelContents(const ConfLevelInfo& level) { return Contents(level); }

// A reference to the stored number, so callers can reset it as well as read it; PayStageLevel sets
// it at each campaign result.
int64_t& EnergyOfLostBattle(Player& player) { return player.Number("energy of the lost battle"); }

Ptr<const BattleRecord> RunningBattle(Player& player) {
  const BattleRecord& running = Ledger(player);
  if (running.getToken().empty()) return nullptr;
  // Points at the ledger's own slot: the next start or result changes what a kept pointer shows.
  return &running;
}

msg::DBattleTeam BattleTeam(Player& player, int teamId) {
  const Ptr<const msg::DTeam> team = FindTeam(player, teamId);
  Require(team, "no such team");
  return TeamFighters(player, *team);
}

// For a team that need not be among the player's saved ones; its heroes, troops, artifacts and
// items are still looked up with the player.
msg::DBattleTeam BattleTeam(Player& player, const msg::DTeam& team) {
  return TeamFighters(player, team);
}

void AddBattleRules(Rules& rules) {
  // Finish serves every kind of battle and finds the payer by the kind registered here; this file
  // pays only the campaign's.
  rules.OnBattleResult(BattleType::STAGE_LEVEL, PayStageLevel);
  rules.On(Sweep);
  rules.On(Start<msg::CSStageLevelBattle>);
  rules.On(Start<msg::CSStageLevelBattleNew>);
  rules.On(Finish);
}

}  // namespace sandbox
