/*
 * Works out what using an item would yield and whether the player has room for it, then sends the
 * request and handles its answer. ResourceStore takes a snapshot of the player's food or iron,
 * from which PackCounts derives the amounts to offer. SendItemUse parks a callback in a single
 * slot that AnswerItemUse later empties, so one callback at most is waiting.
 */
#include "items/model/item_use.h"

#include <algorithm>
#include <utility>

#include "common/common_util.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_item.h"
#include "engine/base/numeric.h"
#include "home/model/home_building_data.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/mode_energy.h"
#include "player/model/player_model.h"
#include "protocol/items.pb.h"
#include "script/hot_fix.h"

namespace {

constexpr int kSecondsPerHour = 3600;

// An advanced building wins whenever there is one, even over a plain building of a higher level.
BuildingRecord BestProducer(bool of_food) {
  using enum eBuildingType;
  const HomeModel& home = HomeModel::Instance();
  const BuildingRecord advanced = home.GetMaxLevelBuilding(of_food ? AdvancedFarm : AdvancedMine);
  return advanced ? advanced : home.GetMaxLevelBuilding(of_food ? Farm : Mine);
}

}  // namespace

std::optional<ResourceStore> ResourceStore::FilledBy(const ConfItem& item) {
  HOTFIX_RETURN(nullptr, item);
  const PlayerModel& player = PlayerModel::Instance();
  switch (item.useType) {
    case ItemUseType::kFood:
    case ItemUseType::kFoodOutput: return ResourceStore{true, player.Food(), player.Max_Food()};
    case ItemUseType::kIron:
    case ItemUseType::kIronOutput:
      return ResourceStore{false, player.Mineral(), player.Max_Mineral()};
    default: return std::nullopt;
  }
}

int64_t ResourceStore::Excess(int64_t gain) const {
  HOTFIX_RETURN(this, gain);
  // With 90 held of 100, a gain of 30 loses min(30, 20) = 20. With 120 held it loses min(30, 50) =
  // 30, the whole gain.
  return std::min(gain, held + gain - capacity);
}

PackCounts PackCounts::For(const ResourceStore& store, int pack_size, int owned) {
  HOTFIX_RETURN(nullptr, store, pack_size, owned);
  const int64_t room = store.capacity - store.held;
  // A full store or a pack size below 1 keeps the defaults of 1 and 1; this also keeps the
  // division below away from zero.
  if (room < 1 || pack_size < 1) return {};
  const float packs = static_cast<float>(room) / static_cast<float>(pack_size);
  // The outer max wins over the number owned, so even an owned count of 0 gives 1.
  const auto limit = [owned](int count) { return std::max(1, std::min(owned, count)); };
  // Room for 250 with packs of 100 is 2.5 packs: 2 are offered and 3 allowed if the player owns
  // that many, the third overflowing in part.
  return {.offered = limit(FloorToInt(packs)), .most = limit(CeilToInt(packs))};
}

std::optional<int64_t> ProductionOf(const ConfItem& item) {
  const BuildingRecord building = BestProducer(item.useType == ItemUseType::kFoodOutput);
  if (!building) return std::nullopt;
  // The integer division comes first, so only whole hours count: 5400 seconds pay for one hour.
  // Widening before the multiplication keeps large products from overflowing an int.
  return int64_t{building->config->resource1PerHour} * (item.addNum / kSecondsPerHour);
}

int TalentOrbCount() {
  for (const ItemPtr& item : ItemModel::Instance().GetAllValues()) {
    if (item->Is(ItemCategory::kMaterial, ItemUseType::kTalentOrb)) return item->Num;
  }
  return 0;
}

std::string WhyWastedNow(const ConfItem& item) {
  const PlayerModel& player = PlayerModel::Instance();
  switch (item.useType) {
    case ItemUseType::kPveEnergy:
      return player.PveEnergy() < player.Max_PveEnergy() ? "" : "use_item_full_pve_energy";
    case ItemUseType::kRaidEnergy:
      return player.RaidEnergy() < player.Max_RaidEnergy() ? "" : "use_item_full_raid_energy";
    case ItemUseType::kBossEnergy:
      return player.BossEnergy() < player.Max_BossEnergy() ? "" : "use_item_full_titan_energy";
    case ItemUseType::kTowerEnergy:
      return player.BTEnergy() < CommonUtil::GetMaxBTEnergy() ? "" : "use_item_full_tower_energy";
    case ItemUseType::kTournamentEnergy: {
      const std::optional<EnergyGauge> gauge = TournamentEnergy();
      // Without a gauge nothing is known to be full, so no reason is given.
      return gauge && gauge->amount >= gauge->most ? "use_item_full_tournament_energy" : "";
    }
    default: return "";
  }
}

namespace {

// The slot outlives the call that fills it, because the answer arrives separately.
std::function<void()>& OnUsed() {
  static std::function<void()> on_used;
  return on_used;
}

}  // namespace

void SendItemUse(int sn, int count, std::function<void()> on_used) {
  // Assigned even when empty, so that a callback from an earlier use cannot run on this one's
  // answer.
  OnUsed() = std::move(on_used);
  msg::CSItemUse request;
  request.setSn(sn);
  request.setCount(count);
  Net::Send(request, true);
}

void AnswerItemUse(bool used) {
  // The slot is emptied before the callback runs, so a callback that sends another use can store
  // its own without losing it.
  const std::function<void()> on_used = std::exchange(OnUsed(), {});
  if (used && on_used) on_used();
}
