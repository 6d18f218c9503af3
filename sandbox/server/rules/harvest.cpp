/*
 * Stocks are worked out on demand, with no timer: a stock is the stored amount plus the hourly
 * rate times the time since the building's start, and both numbers are kept on the player.
 * Settling writes that sum down and moves the start to now; a collection settles first and then
 * draws on the stored amounts. Plain and advert collections share one routine and differ in the
 * callback that decides what leaves the stock and what the player gets. An advert collection pays
 * out only what was held beforehand, so the hold has to come first.
 */
#include "sandbox/server/rules/harvest.h"

#include <algorithm>

#include "config/config_extend.h"
#include "config/lookups/home_rows.h"
#include "config/tables/conf_building.h"
#include "engine/base/numeric.h"
#include "home/model/building_types.h"
#include "home/model/watchtower_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/home.h"

namespace sandbox {
namespace {

using msg::DCommonBuilding;
using enum eBuildingType;

// Plain and advert collections both write this time, so either one restarts the wait before the
// next.
constexpr char kTowerCollectedAt[] = "watchtower collected at";

struct Product {
  eHarvestType type;
  Resource resource;
};

constexpr Product kFoodCrop{eHarvestType::Food, kFood};
constexpr Product kIronOre{eHarvestType::Iron, kIron};
constexpr Product kPeople{eHarvestType::People, kRecruits};

// `product` is a reference, so an Output must be built from one of the constants above; a
// temporary Product would leave it dangling.
struct Output {
  const Product& product;
  int per_hour;
  int capacity;
};

eHarvestType HarvestOf(const DCommonBuilding& building) {
  return ::HarvestOf(static_cast<eBuildingType>(building.getTypeId()));
}

// The order matters for the tower: food comes first and iron second, and SendSnapshot reads them
// by position. A building that gathers nothing gives an empty list.
std::vector<Output> OutputsOf(Player& player, const DCommonBuilding& building) {
  const ConfBuilding& row = RowOf(building);
  const auto first = [&](const Product& of) {
    return Output{of, row.resource1PerHour, row.maxStoredResource1};
  };
  const auto second = [&](const Product& of) {
    return Output{of, row.resource2PerHour, row.maxStoredResource2};
  };
  // Only the rate grows with the outposts, not the capacity. The count is read at the time of the
  // call, so unless the stock is settled before the count changes, the new rate applies to all the
  // time since the start.
  const auto with_outposts = [&](Output output) {
    output.per_hour = WithOutpostBonus(output.per_hour, OutpostsTaken(player));
    return output;
  };
  switch (HarvestOf(building)) {
    case eHarvestType::Food: return {first(kFoodCrop)};
    case eHarvestType::Iron: return {first(kIronOre)};
    case eHarvestType::People: return {second(kPeople)};
    case eHarvestType::All:
      return {with_outposts(first(kFoodCrop)), with_outposts(second(kIronOre))};
    default: return {};
  }
}

// One start time serves all products of a building, so they can only be restarted together.
int64_t& Since(Player& player, const DCommonBuilding& building) {
  return player.Number(fmt::format("stock of {} since", building.getBuildingId()));
}

int64_t& Stored(Player& player, const DCommonBuilding& building, const Output& output) {
  return player.Number(fmt::format("stock of {} in {}", building.getBuildingId(),
                                   static_cast<int>(output.product.resource)));
}

// Only an idle building adds to what is stored. At 120 an hour, 90 seconds give 90,000 * 120 /
// 3,600,000 = 3; fractions are cut off, and the sum never exceeds the capacity.
int Stock(Player& player, const DCommonBuilding& building, const Output& output) {
  constexpr int64_t kHour = 60 * 60 * 1000;
  const bool idle = building.getStatus() == static_cast<int>(eBuildingState::Idle);
  const int64_t gathered =
      idle ? (player.Now() - Since(player, building)) * output.per_hour / kHour : 0;
  return static_cast<int>(
      std::clamp<int64_t>(Stored(player, building, output) + gathered, 0, output.capacity));
}

// What a collection takes from a stock, what the player gets for it, and whether the player's
// store was too small for it.
struct Take {
  int64_t taken;
  int64_t granted;
  bool short_of_room;
};

void Collect(Player& player, const DCommonBuilding& building,
             FunctionRef<Take(const Product&, int64_t stock, int64_t room)> yield) {
  const bool is_tower = HarvestOf(building) == eHarvestType::All;
  if (is_tower) {
    // The exchange stores the new time and hands back the old one. With an interval of 60, a wait
    // of 59,200 ms counts as 59 + 1 and passes, while 58,900 ms counts as 59 and is refused.
    const int64_t waited =
        player.Now() - std::exchange(player.Number(kTowerCollectedAt), player.Now());
    // The client counts in whole seconds.
    Require(waited / 1000 + 1 >= WatchtowerModel::harvestIntervalTime(), "collected too recently");
  }
  // The loop below draws on the stored amounts alone, which lack whatever was gathered since the
  // last settling.
  SettleStock(player, building);
  for (const Output& output : OutputsOf(player, building)) {
    int64_t& stock = Stored(player, building, output);
    const Take take = yield(output.product, stock, RoomFor(player, output.product.resource));
    const int64_t amount = take.granted;
    // `stock` refers to the player's own number, so this lowers what is saved; the clamp keeps it
    // from going below zero whatever the callback asks for.
    stock -= std::clamp<int64_t>(take.taken, 0, stock);

    msg::SCBuildingCurrencyChanged change;
    change.setBuildingId(building.getBuildingId());
    change.setCurrencyId(static_cast<int>(output.product.type));
    change.setAmount(amount);
    // What the building reports as left is what the player had no room for: the tower keeps what
    // it gathered while its video played, but its snapshot below says so.
    change.setRemain(take.short_of_room ? stock : 0);
    player.Send(change);
    player.Grant({{Kind::kResource, output.product.resource, amount}});
  }
  // Sent after the loop, so that it carries the reduced stocks and the new collection time.
  if (is_tower) SendSnapshot(player, building);
}

}  // namespace

// The start moves only after the loop. Restarting inside it would leave the tower's iron with no
// time gathered, since both products count from the same start.
void SettleStock(Player& player, const DCommonBuilding& building) {
  for (const Output& output : OutputsOf(player, building)) {
    Stored(player, building, output) = Stock(player, building, output);
  }
  RestartStock(player, building, player.Now());
}

// Moves the start and nothing else: what was gathered since the old start and not settled is lost.
void RestartStock(Player& player, const DCommonBuilding& building, int64_t since) {
  Since(player, building) = since;
}

void SendSnapshot(Player& player, const DCommonBuilding& building) {
  const std::vector<Output> outputs = OutputsOf(player, building);
  const auto send = [&](auto snapshot) {
    snapshot.setBuilding(building);
    player.Send(snapshot);
  };
  if (outputs.empty()) return send(msg::SCCommonBuilding());
  if (outputs.size() == 1) {
    msg::SCBuildingResource producer;
    producer.setCollect(Stock(player, building, outputs[0]));
    return send(producer);
  }
  msg::SCBuildingWatchTower tower;
  tower.setCollectFood(Stock(player, building, outputs[0]));
  tower.setCollectIron(Stock(player, building, outputs[1]));
  tower.setLastCollectTime(player.Now());
  tower.setLastPlayerCollectTime(player.Number(kTowerCollectedAt));
  send(tower);
}

namespace {

const DCommonBuilding& Tower(Player& player) {
  const auto& city = City(player).building();
  const auto tower =
      std::ranges::find(city, static_cast<int>(Watchtower), &DCommonBuilding::getTypeId);
  Require(tower != city.end(), "there is no watchtower");
  return *tower;
}

// A copy of the amount, apart from the stock itself: holding takes nothing out of the tower.
int64_t& HeldForAd(Player& player, const Product& product) {
  return player.Number(
      fmt::format("watchtower stock held for an ad in {}", static_cast<int>(product.resource)));
}

}  // namespace

void HoldWatchtowerForAd(Player& player) {
  const DCommonBuilding& tower = Tower(player);
  for (const Output& output : OutputsOf(player, tower)) {
    HeldForAd(player, output.product) = Stock(player, tower, output);
  }
}

void CollectWatchtowerForAd(Player& player) {
  // The ad multiplies the stock the player saw when it began; what is gathered while it plays
  // stays in the tower.
  Collect(player, Tower(player), [&](const Product& product, int64_t stock, int64_t room) {
    // The exchange empties the hold, so it pays out once. The smaller of the two counts because a
    // plain collection may have lowered the stock since the hold.
    const int64_t held = std::min(std::exchange(HeldForAd(player, product), 0), stock);
    const int64_t yield = WatchtowerModel::AdYield(product.type, SaturateCast<int>(held));
    // If 100 held yield 200 and there is room for 150, the player gets 150 and all 100 leave the
    // tower. With room for 60, 60 are granted and 60 leave, so 40 of the held stay.
    const int64_t granted = std::min(yield, room);
    // Short of room, what cannot be stored stays in the tower.
    return Take{std::min(held, granted), granted, granted < yield};
  });
}

void AddHarvestRules(Rules& rules) {
  rules.On<msg::CSCollectBuilding>([](Player& player, const auto& request) {
    Collect(player, BuildingOf(player, request.getBuildingId()),
            [](const Product&, int64_t stock, int64_t room) {
              const int64_t amount = std::min(stock, room);
              return Take{amount, amount, amount < stock};
            });
  });
}

}  // namespace sandbox
