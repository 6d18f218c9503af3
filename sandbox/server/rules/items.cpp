// The bag: keeping items, using them, the boosts they start and the history of what they gave.

#include "config/config_extend.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_item.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "items/model/item_data.h"
#include "items/model/item_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/items.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/rules/tournament.h"

namespace sandbox {
namespace {

constexpr int kSecondsPerHour = 3600;

auto& Bag(Player& player) { return player.State<msg::SCItemInit>().mutableItems(); }

// Gives the end of the bag when the item is not held, so callers compare with that before reading
// it, unless they know that it is there.
auto FindItem(Player& player, int sn) {
  auto& bag = Bag(player);
  return std::find_if(bag.begin(), bag.end(),
                      [sn](const auto& item) { return item.getSn() == sn; });
}

int64_t CountItem(Player& player, int sn) {
  const auto item = FindItem(player, sn);
  return item == Bag(player).end() ? 0 : item->getCount();
}

// What does not fit on the stack is lost.
void GrantItem(Player& player, int sn, int64_t amount) {
  const auto row = ConfItem::Get(sn);
  Require(row, "no such item");
  const auto held = FindItem(player, sn);
  const bool is_first = held == Bag(player).end();
  // A first item starts as a blank entry with a count of 0, so the sums below serve a new stack
  // and a held one alike.
  msg::DItemInfo& item = is_first ? *Bag(player).Add() : *held;
  // A stackNum of 0 or less sets no limit of its own; the count then stops at what an int can
  // hold.
  const int limit = row->stackNum > 0 ? row->stackNum : std::numeric_limits<int>::max();
  // With a limit of 99 and 95 held, a grant of 10 adds 4. The minimum is taken in 64 bits, so a
  // huge amount is cut to the free space before it is narrowed to int.
  const auto gain = static_cast<int>(std::min<int64_t>(amount, limit - item.getCount()));
  item.setSn(sn);
  item.setCount(item.getCount() + gain);
  item.setNewAmount(item.getNewAmount() + gain);
  // True only for the grant that opens the stack; the next grant of the same item clears it, while
  // the new amount keeps adding up until a charge resets it.
  item.setIsNew(is_first);

  msg::SCItemChange change;
  *(is_first ? change.mutableAdd() : change.mutableMod()).Add() = item;
  player.Send(change);
}

// The caller must know that the item is held in at least this amount, since neither is checked
// here. CountItem, registered beside it, tells how many there are.
void ChargeItem(Player& player, int sn, int64_t amount) {
  const auto item = FindItem(player, sn);
  item->setCount(item->getCount() - static_cast<int>(amount));
  item->setNewAmount(0);
  item->setIsNew(false);

  msg::SCItemChange change;
  if (item->getCount() > 0) {
    change.addMod(*item);
  } else {
    // An emptied stack leaves the bag, so that the next grant counts as a first one again. The
    // client gets only its sn, and the erase comes last because it ends the iterator.
    change.addDel(sn);
    Bag(player).erase(item);
  }
  player.Send(change);
}

// Yields just what is missing: with a limit of 10 and 7 left, 3 points. One item fills the energy
// whatever is missing, so a count above 1 is refused, as is a refill of full energy.
Goods Refill(Player& player, Energy energy, int limit, int count) {
  const int64_t missing = limit - player.Count(Kind::kEnergy, energy);
  Require(count == 1 && missing > 0, "the energy needs no refill");
  return Goods::Energy(energy, missing);
}

// Of the player's best farm or mine.
int64_t HourlyOutput(Player& player, eHarvestType harvest) {
  int best = 0;
  for (const msg::DCommonBuilding& building : City(player).getBuilding()) {
    if (HarvestOf(static_cast<eBuildingType>(building.getTypeId())) == harvest) {
      // The best single building counts, not the sum of them: outputs of 100 and 250 give 250.
      best = std::max(best, RowOf(building).resource1PerHour);
    }
  }
  Require(best > 0, "nothing produces that resource");
  return best;
}

// Relies on the item table having a row of this use type, as the result is read without a check.
int TalentOrb() {
  return ConfItem::FindFirst(
             [](const ConfItem& row) { return row.useType == ItemUseType::kTalentOrb; })
      ->sn;
}

Goods YieldOf(Player& player, const ConfItem& item, int count) {
  const int64_t total = int64_t{item.addNum} * count;
  // For the output items addNum is in seconds. The division comes before the count, so each item
  // loses its own part hour: three items of 5400 seconds give 3 hours, not 4. At 250 an hour that
  // yields 750.
  const int64_t hours = int64_t{item.addNum / kSecondsPerHour} * count;
  switch (item.useType) {
    case ItemUseType::kFood: return Goods::Food(total);
    case ItemUseType::kIron: return Goods::Iron(total);
    case ItemUseType::kFoodOutput:
      return Goods::Food(HourlyOutput(player, eHarvestType::Food) * hours);
    case ItemUseType::kIronOutput:
      return Goods::Iron(HourlyOutput(player, eHarvestType::Iron) * hours);
    case ItemUseType::kTalentOrbPouch: return Goods::Item(TalentOrb(), total);
    // The limit of this energy grows out of the player's level row; those of the other three are
    // fixed settings.
    case ItemUseType::kPveEnergy:
      return Refill(player, kPveEnergy, ConfHuman::Get(player.Human().getLevel())->pveEnergy,
                    count);
    case ItemUseType::kRaidEnergy:
      return Refill(player, kRaidEnergy, ConfigExtend::GetInteger("INIT_TOKEN_PVP_PRE"), count);
    case ItemUseType::kBossEnergy:
      return Refill(player, kBossEnergy, ConfigExtend::GetInteger("INIT_TOKEN_ALLIANCE_BOSS_PRE"),
                    count);
    case ItemUseType::kTowerEnergy:
      return Refill(player, kTowerEnergy, ConfigExtend::GetInteger("TOWER_ENERGY_MAX_NUM"), count);
    default: throw Refusal("the item cannot be used from the bag");
  }
}

// Removes the boosts that the predicate picks and tells the client their ids in one update.
void EndBoosts(Player& player, FunctionRef<bool(const msg::DHumanBuff&)> is_over) {
  auto& boosts = player.State<msg::SCHumanBuffInit>().mutableBuffs();
  msg::SCHumanBuffUpdate update;
  // Erasing gives the iterator of the next boost, so the loop steps on by itself only past a boost
  // that it keeps.
  for (auto boost = boosts.begin(); boost != boosts.end();) {
    if (!is_over(*boost)) {
      ++boost;
      continue;
    }
    update.addDel(boost->getId());
    boost = boosts.erase(boost);
  }
  // The tick calls this again and again, so nothing is sent when no boost ended.
  if (!update.getDel().empty()) player.Send(update);
}

// It replaces the one that is running.
void StartResourceBoost(Player& player, const ConfItem& item, int count) {
  constexpr int kType = ItemModel::kResourceBoostType;
  // This has to run before the new boost is added, because the predicate goes by type and would
  // remove that one too.
  EndBoosts(player, [](const msg::DHumanBuff& boost) { return boost.getType() == kType; });

  msg::DHumanBuff boost;
  boost.setId(player.NextId());
  boost.setType(kType);
  boost.setSn(item.sn);
  boost.setCreateTime(player.Now());
  // Times are in milliseconds and addNum in seconds. Several items make one longer boost: 2 of
  // 3600 seconds last 7,200,000 ms. Time left on the replaced boost is not carried over.
  boost.setExpireTime(player.Now() + int64_t{item.addNum} * count * 1000);
  player.State<msg::SCHumanBuffInit>().addBuffs(boost);

  msg::SCHumanBuffUpdate update;
  update.addAdd(boost);
  player.Send(update);
}

void GiveYield(Player& player, const ConfItem& item, int count) {
  // Worked out once, so that the grant, the history and the message to the client tell of the same
  // goods.
  const Goods yield = YieldOf(player, item, count);
  player.Grant({yield});
  RecordReward(player, RewardSource::kItemUse, {yield}, {Goods::Item(item.sn, count)});
  if (yield.kind != Kind::kResource) return;
  msg::SCUseItemResChange change;
  change.setSn(item.sn);
  change.setResType(yield.sn);
  change.setResNum(yield.amount);
  player.Send(change);
}

// Charges the items first, then takes one of three ways by use type: a timed boost, more
// tournament attacks, or goods from YieldOf, which refuses the use types it does not know.
msg::SCItemUse UseItem(Player& player, const msg::CSItemUse& request) {
  msg::SCItemUse reply;
  reply.setResult(false);
  player.IfRefused(reply);

  const auto item = ConfItem::Get(request.getSn());
  const int count = request.getCount();
  // A count of 0 or less must stop here, before it reaches the charge and the products below.
  Require(item && count > 0, "no such item");
  player.Charge({Goods::Item(item->sn, count)});
  if (item->useType == ItemUseType::kResourceBoost) {
    StartResourceBoost(player, *item, count);
  } else if (item->useType == ItemUseType::kTournamentEnergy) {
    AddTournamentAttacks(player, item->addNum * count);
  } else {
    GiveYield(player, *item, count);
  }
  reply.setResult(true);
  return reply;
}

}  // namespace

void AddItemsRules(Rules& rules) {
  // These three functions are how goods of kind kItem are counted, granted and charged; UseItem
  // itself pays through player.Charge.
  rules.Keep(Kind::kItem, {CountItem, GrantItem, ChargeItem});
  rules.On(UseItem);
  rules.OnLogin([](Player& player) { player.Send(player.State<msg::SCHumanBuffInit>()); },
                Stage::kCollections);
  rules.OnTick([](Player& player) {
    // A boost is over at the very millisecond of its expiry time, not one later.
    EndBoosts(player, [&](const auto& boost) { return boost.getExpireTime() <= player.Now(); });
  });
}

}  // namespace sandbox
