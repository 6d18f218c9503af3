#include "items/model/item_use.h"

#include <algorithm>

#include "config/tables/conf_building.h"
#include "config/tables/conf_item.h"
#include "engine/base/numeric.h"
#include "home/model/home_building_data.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/items.pb.h"
#include "script/hot_fix.h"

namespace {

constexpr int kSecondsPerHour = 3600;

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
  return std::min(gain, held + gain - capacity);
}

PackCounts PackCounts::For(const ResourceStore& store, int pack_size, int owned) {
  HOTFIX_RETURN(nullptr, store, pack_size, owned);
  const int64_t room = store.capacity - store.held;
  if (room < 1 || pack_size < 1) return {};
  const float packs = static_cast<float>(room) / static_cast<float>(pack_size);
  const auto limit = [owned](int count) { return std::max(1, std::min(owned, count)); };
  return {.offered = limit(FloorToInt(packs)), .most = limit(CeilToInt(packs))};
}

std::optional<int64_t> ProductionOf(const ConfItem& item) {
  const BuildingRecord building = BestProducer(item.useType == ItemUseType::kFoodOutput);
  if (!building) return std::nullopt;
  return int64_t{building->config->resource1PerHour} * (item.addNum / kSecondsPerHour);
}

int TalentOrbCount() {
  for (const ItemPtr& item : ItemModel::Instance().GetAllValues()) {
    if (item->Is(ItemCategory::kMaterial, ItemUseType::kTalentOrb)) return item->Num;
  }
  return 0;
}

void SendItemUse(int sn, int count) {
  msg::CSItemUse request;
  request.setSn(sn);
  request.setCount(count);
  Net::Send(request, true);
}
