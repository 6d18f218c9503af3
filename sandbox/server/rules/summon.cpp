// Summoning: every pool of the table is open. A summon picks a kind of goods by the pool's group
// weights, a type of the group by weight, and an entry of the type by weight. The free summon that
// a guide leads to picks among the heroes alone, or gives the hero that the guide's step names.
#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "config/config_extend.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_drop_artifact_groups.h"
#include "config/tables/conf_drop_artifacts.h"
#include "config/tables/conf_drop_groups.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_drop_troop_groups.h"
#include "config/tables/conf_drop_troops.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_month_hero.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_troops.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "protocol/heroes.pb.h"
#include "protocol/player.pb.h"
#include "protocol/summon.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/guide.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kCommonKind = 1;
constexpr int kMostTokenSummons = 30;
constexpr int64_t kSecond = 1000;

// What a summon result calls each kind.
enum class Drawn { kHero = 0, kTroop = 1, kArtifact = 2 };

enum Way { kFree = 1, kTokens = 2, kGemsOnce = 3, kGemsTen = 4, kGemsThirty = 5 };

// The free summons of a pool come a day's worth at a time: the first of a day begins the day, and
// the others of that day are counted.
std::string FreeKey(int pool) { return fmt::format("summon {} next free", pool); }
std::string MoreFreeKey(int pool) { return fmt::format("summon {} more free taken", pool); }
std::string SignKey(int pool) { return fmt::format("summon {} toward box", pool); }
std::string OpenedKey(int pool) { return fmt::format("summon {} boxes opened", pool); }
std::string ChoiceKey(int pool, int slot) { return fmt::format("summon {} choice {}", pool, slot); }
std::string GuidedKey(int step) { return fmt::format("summon at guide step {} made", step); }

// Each pool has so many bonus boxes before it is sold out.
constexpr int64_t kBoxesPerPool = 5;
constexpr int kChoiceSlots = 2;
constexpr int kOptionalKind = 10;
constexpr int kLegendTroopKind = 19;
constexpr int kLegendStars = 5;
// What a bonus box holds: summon tokens, as many as its tip says; the box of a legend troop pool
// holds one of the pool's five-star troops instead, and the ascension chest of a Worldrift or a
// season-four pool the ascension materials of its drop, as their tips say.
constexpr int kZuvevuvKind = 8;
constexpr int kSeasonFourKind = 11;
constexpr int kSeasonFiveKind = 13;
constexpr int kAscensionChestDrop = 8601;
constexpr int kBoxToken = 5001;
constexpr int64_t kBoxTokens = 100;

int64_t BoxTokens() {
  const auto told = ConfConstants::Get("EPIC_CHEST_BOX_NUMBER");
  return told ? ParseNumber<int64_t>(told->value).value_or(kBoxTokens) : kBoxTokens;
}

// The index of one weight, drawn by weight; -1 when none is above 0.
int ByWeight(const std::vector<int>& weights) {
  const int total = std::reduce(weights.begin(), weights.end());
  if (total <= 0) return -1;
  int roll = Random::Range(0, total);
  for (size_t i = 0; i < weights.size(); ++i) {
    roll -= std::max(weights[i], 0);
    if (roll < 0) return static_cast<int>(i);
  }
  return -1;
}

template <class Row>
std::vector<const Row*> Where(auto matches) {
  std::vector<const Row*> rows;
  for (const Row& row : Row::array()) {
    if (matches(row)) rows.push_back(&row);
  }
  return rows;
}

template <class Row>
const Row* Pick(const std::vector<const Row*>& rows) {
  std::vector<int> weights;
  for (const Row* row : rows) weights.push_back(row->weight);
  const int at = ByWeight(weights);
  return at < 0 ? nullptr : rows.at(at);
}

// An entry of a group: the group's type by weight, then the type's entry by weight.
template <class GroupRow, class EntryRow>
const EntryRow* DrawFrom(int group_id) {
  const GroupRow* type =
      Pick(Where<GroupRow>([&](const GroupRow& row) { return row.groupId == group_id; }));
  if (!type) return nullptr;
  return Pick(Where<EntryRow>([&](const EntryRow& row) { return row.typeId == type->typeId; }));
}

// Of the pool's goods, or of its heroes alone.
Goods DrawOne(const ConfSummonGroups& pool, bool heroes_only = false) {
  const std::vector<int> weights = {
      pool.groupId ? pool.groupWeight : 0,
      pool.troopGroupId && !heroes_only ? pool.troopGroupWeight : 0,
      pool.artifactGroupId && !heroes_only ? pool.artifactGroupWeight : 0,
  };
  switch (Drawn(ByWeight(weights))) {
    case Drawn::kHero:
      if (const auto* hero = DrawFrom<ConfDropGroups, ConfDropHeros>(pool.groupId))
        return Goods::Hero(hero->heroId);
      break;
    case Drawn::kTroop:
      if (const auto* troop = DrawFrom<ConfDropTroopGroups, ConfDropTroops>(pool.troopGroupId))
        return Goods::Troop(troop->troopId);
      break;
    case Drawn::kArtifact:
      if (const auto* artifact =
              DrawFrom<ConfDropArtifactGroups, ConfDropArtifacts>(pool.artifactGroupId))
        return Goods::Artifact(artifact->artifactId);
      break;
  }
  throw Refusal("the pool's tables give nothing");
}

// One of the five-star troops that the pool's troop group holds, by weight.
Goods LegendOf(const ConfSummonGroups& pool) {
  std::vector<int> types;
  for (const auto& row : ConfDropTroopGroups::array()) {
    if (row.groupId == pool.troopGroupId) types.push_back(row.typeId);
  }
  const auto* legend = Pick(Where<ConfDropTroops>([&](const ConfDropTroops& row) {
    const auto troop = ConfTroops::Get(row.troopId);
    return std::ranges::find(types, row.typeId) != types.end() && troop &&
           troop->star == kLegendStars;
  }));
  if (!legend) throw Refusal("the pool holds no five-star troop");
  return Goods::Troop(legend->troopId);
}

msg::DBonus ToResult(const Goods& goods) {
  msg::DBonus bonus;
  const Drawn kind = goods.kind == Kind::kHero    ? Drawn::kHero
                     : goods.kind == Kind::kTroop ? Drawn::kTroop
                                                  : Drawn::kArtifact;
  bonus.setType(static_cast<int>(kind));
  bonus.setAmountType(goods.sn);
  bonus.setAmount(static_cast<int>(goods.amount));
  return bonus;
}

// A day's free summons; a VIP has more of the common pool's.
int64_t FreeTimes(Player& player, const ConfSummonGroups& pool) {
  int64_t times = std::max(pool.freeTimes, 1);
  if (pool.mutex == kCommonKind && player.Human().getVipExpireTime() > player.Now())
    times += std::max<int64_t>(ConfigExtend::GetInteger("VIP_DAILY_SUMMON_NUMBER"), 0);
  return times;
}

bool DayOver(Player& player, const ConfSummonGroups& pool) {
  return player.Now() >= player.Number(FreeKey(pool.sn));
}

// The free summons left of the day.
int64_t FreeTimesLeft(Player& player, const ConfSummonGroups& pool) {
  if (DayOver(player, pool)) return FreeTimes(player, pool);
  return std::max<int64_t>(FreeTimes(player, pool) - 1 - player.Number(MoreFreeKey(pool.sn)), 0);
}

// Milliseconds until the pool's next free summon: 0 while one is left.
int64_t FreeLeft(Player& player, const ConfSummonGroups& pool) {
  if (FreeTimesLeft(player, pool) > 0) return 0;
  return std::max<int64_t>(player.Number(FreeKey(pool.sn)) - player.Now(), 0);
}

void TakeFree(Player& player, const ConfSummonGroups& pool) {
  Require(pool.canFree && FreeTimesLeft(player, pool) > 0, "no free summon is ready");
  if (DayOver(player, pool)) {
    player.Number(FreeKey(pool.sn)) = player.Now() + int64_t{pool.freeInterval} * kSecond;
    player.Number(MoreFreeKey(pool.sn)) = 0;
  } else {
    ++player.Number(MoreFreeKey(pool.sn));
  }
}

// Milliseconds until the common pool's next free summon.
int64_t CommonFreeLeft(Player& player) {
  for (const ConfSummonGroups& pool : ConfSummonGroups::array()) {
    if (pool.mutex == kCommonKind) return FreeLeft(player, pool);
  }
  return 0;
}

template <class Record>
void FillState(Player& player, const ConfSummonGroups& pool, Record& record) {
  record.setCanFree(pool.canFree);
  if (pool.canFree) {
    record.setNextFreeSummonTime(FreeLeft(player, pool));
    record.setLeftFreeTimes(static_cast<int>(FreeTimesLeft(player, pool)));
  }
  if (pool.getGiftNum > 0) {
    record.setSignBoxTimes(static_cast<int>(player.Number(SignKey(pool.sn))));
    const int left =
        static_cast<int>(std::max<int64_t>(kBoxesPerPool - player.Number(OpenedKey(pool.sn)), 0));
    record.setLeftAtlasBoxs(left);
    record.setLeftZuvevuvBoxs(left);
    record.setLeftDragoniaBoxs(left);
    record.setLeftDreamBoxs(left);
    if constexpr (requires { record.setLeftSuperElementBoxs(left); }) {
      record.setLeftSuperElementBoxs(left);
    }
    record.setLeftFiveStarTroopBoxs(left);
  }
  if (pool.mutex == kOptionalKind) {
    for (int slot = 1; slot <= kChoiceSlots; ++slot) {
      const int64_t hero = player.Number(ChoiceKey(pool.sn, slot));
      if (hero == 0) continue;
      msg::DSummonOptionalInfo& choice = record.addOptionInfoList();
      choice.setIndex(slot);
      choice.setTypeId(static_cast<int>(player.Number(ChoiceKey(pool.sn, slot) + " type")));
      choice.setHeroId(static_cast<int>(hero));
      choice.setSummonSn(pool.sn);
    }
  }
}

// The month's hero is the first of the table.
template <class Info>
void FeatureMonthHero(Info& info) {
  if (!ConfMonthHero::array().empty()) info.setMonthHeroSn(ConfMonthHero::array().front().sn);
}

msg::SCSummonInfo SummonInfo(Player& player, const msg::CSSummonInfo&) {
  msg::SCSummonInfo info;
  FeatureMonthHero(info);
  for (const ConfSummonGroups& pool : ConfSummonGroups::array()) {
    msg::DSummonInfo& record = info.addSummons();
    record.setSummonSn(pool.sn);
    FillState(player, pool, record);
  }
  return info;
}

msg::SCSummonInfoNew SummonInfoNew(Player& player, const msg::CSSummonInfoNew&) {
  msg::SCSummonInfoNew info;
  FeatureMonthHero(info);
  for (const ConfSummonGroups& pool : ConfSummonGroups::array()) {
    msg::DSummonClassInfo& record = info.addSummons();
    record.setSummonClass(pool.className);
    FillState(player, pool, record);
  }
  return info;
}

// Checks and charges the way of paying, and says how many summons it buys. A guide's summon is
// free, with the day's free summon if one is left.
int Pay(Player& player, const ConfSummonGroups& pool, int way, int token_count, bool guided) {
  const auto gems = [&](int cost, int count) {
    Require(cost > 0, "the pool takes no gems for that");
    player.Charge({Goods::Gems(cost)});
    return count;
  };
  switch (way) {
    case kFree:
      if (!guided || FreeTimesLeft(player, pool) > 0) TakeFree(player, pool);
      return 1;
    case kTokens:
      Require(pool.tokenSn > 0 && pool.tokenCnt > 0, "the pool takes no tokens");
      Require(token_count >= 1 && token_count <= kMostTokenSummons, "a count out of range");
      player.Charge({Goods::Item(pool.tokenSn, int64_t{pool.tokenCnt} * token_count)});
      return token_count;
    case kGemsOnce: return gems(pool.diamondCost, 1);
    case kGemsTen: return gems(pool.diamond10Cost, 10);
    case kGemsThirty: return gems(pool.diamond30Cost, 30);
    default: throw Refusal("an unknown way of summoning");
  }
}

// A guide that leads to a summon promises the hero that it brings: the first free summon made at
// the guide's step draws from the pool's heroes alone. Says the step, or 0.
int GuidedSummonStep(Player& player, const ConfSummonGroups& pool, int way) {
  if (way != kFree || !pool.canFree || pool.groupId == 0 || pool.groupWeight <= 0) return 0;
  const int step = GuideSummonStep(player);
  return step != 0 && std::exchange(player.Number(GuidedKey(step)), 1) == 0 ? step : 0;
}

// The hero that a guide's step gives at its summon, at the step's level; none when the step names
// none, or names one that the first tutorial makes on the client itself.
std::optional<msg::DHero> HeroOfTheStep(int step) {
  const auto row = ConfGuideClient::Get(step);
  if (!row || row->getHero.empty() || !row->heroCodeId.empty()) return std::nullopt;
  msg::DHero hero = NewHero(row->getHero.front());
  if (row->heroLevelUpNum > 0) hero.setLevel(row->heroLevelUpNum);
  return hero;
}

template <class Reply, class Request>
Reply Summon(Player& player, const Request& request) {
  const Ptr<const ConfSummonGroups> pool = ConfSummonGroups::Get(request.getSummonSn());
  Require(pool, "no such pool");
  const int step = GuidedSummonStep(player, *pool, request.getSummonWay());
  const int count = Pay(player, *pool, request.getSummonWay(),
                        request.summonCountSpecified() ? request.getSummonCount() : 0, step != 0);
  GoodsList drawn;
  if (const std::optional<msg::DHero> hero = step != 0 ? HeroOfTheStep(step) : std::nullopt) {
    Heroes::Add(player, *hero);
    drawn.push_back(Goods::Hero(hero->getConfId()));
  } else {
    for (int i = 0; i < count; ++i) drawn.push_back(DrawOne(*pool, step != 0));
    // One by one, so that a hero drawn twice is two heroes.
    for (const Goods& each : drawn) player.Grant({each});
  }
  RecordReward(player, RewardSource::kSummon, drawn);
  if (pool->getGiftNum > 0) player.Number(SignKey(pool->sn)) += count;
  player.Raise("summoned", count);
  // A pool that holds heroes summons heroes, even on the draws that bring a troop; a troop or an
  // artifact pool does not.
  if (pool->groupId != 0 && pool->groupWeight > 0) player.Raise("heroes summoned", count);

  Reply reply;
  for (const Goods& each : drawn) reply.addResult(ToResult(each));
  reply.setFreeSummonTime(CommonFreeLeft(player));
  reply.setSpecWeight(false);
  return reply;
}

msg::SCSummonHero SummonHero(Player& player, const msg::CSSummonHero& request) {
  return Summon<msg::SCSummonHero>(player, request);
}

msg::SCSummonHeroNew SummonHeroNew(Player& player, const msg::CSSummonHeroNew& request) {
  return Summon<msg::SCSummonHeroNew>(player, request);
}

GoodsList BoxOf(const ConfSummonGroups& pool) {
  switch (pool.mutex) {
    case kLegendTroopKind: return {LegendOf(pool)};
    case kZuvevuvKind:
    case kSeasonFourKind:
    case kSeasonFiveKind:
      Require(ConfDrops::Get(kAscensionChestDrop), "the ascension chest holds nothing");
      return RollDrop(kAscensionChestDrop);
    default: return {Goods::Item(kBoxToken, BoxTokens())};
  }
}

// Opens one full box of every pool that shares the sign.
msg::SCSummonOpenSignBox OpenSignBox(Player& player, const msg::CSSummonOpenSignBox& request) {
  const ConfSummonGroups* pool = nullptr;
  for (const ConfSummonGroups& row : ConfSummonGroups::array()) {
    if (row.sign == request.getSign() && row.getGiftNum > 0) pool = &row;
  }
  Require(pool, "no pool has that box");
  Require(player.Number(SignKey(pool->sn)) >= pool->getGiftNum, "the box is not full yet");
  Require(player.Number(OpenedKey(pool->sn)) < kBoxesPerPool, "the pool has no boxes left");
  for (const ConfSummonGroups& row : ConfSummonGroups::array()) {
    if (row.sign == pool->sign && row.getGiftNum == pool->getGiftNum && row.dropId == pool->dropId)
      player.Number(SignKey(row.sn)) -= row.getGiftNum;
  }
  ++player.Number(OpenedKey(pool->sn));
  msg::SCSummonOpenSignBox reply;
  reply.setDropInfo(player.Grant(BoxOf(*pool)));
  return reply;
}

// A hero for a slot of the pick-your-own pool, among the heroes of that slot's groups.
msg::SCSummonOptionalHero OptionalHero(Player& player, const msg::CSSummonOptionalHero& request) {
  const Ptr<const msg::DSummonOptionalInfo> asked = request.getOptionalInfo();
  Require(asked, "no choice");
  const msg::DSummonOptionalInfo& choice = *asked;
  const Ptr<const ConfSummonGroups> pool = ConfSummonGroups::Get(choice.getSummonSn());
  Require(pool && pool->mutex == kOptionalKind, "no such pool to choose for");
  Require(choice.getIndex() >= 1 && choice.getIndex() <= kChoiceSlots, "no such slot");
  bool offered = false;
  for (const ConfDropGroups& group : ConfDropGroups::array()) {
    if (group.groupId != pool->groupId || group.optionalHero != choice.getIndex()) continue;
    for (const ConfDropHeros& hero : ConfDropHeros::array()) {
      offered = offered || (hero.typeId == group.typeId && hero.heroId == choice.getHeroId());
    }
  }
  Require(offered, "the slot does not offer that hero");
  player.Number(ChoiceKey(pool->sn, choice.getIndex())) = choice.getHeroId();
  player.Number(ChoiceKey(pool->sn, choice.getIndex()) + " type") = choice.getTypeId();
  msg::SCSummonOptionalHero reply;
  reply.setOptionalInfo(choice);
  return reply;
}

}  // namespace

void AddSummonRules(Rules& rules) {
  rules.On(SummonInfo);
  rules.On(SummonInfoNew);
  rules.On(SummonHero);
  rules.On(SummonHeroNew);
  rules.On(OpenSignBox);
  rules.On(OptionalHero);
}

}  // namespace sandbox
