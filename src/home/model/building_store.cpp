#include "home/model/building_store.h"

#include <algorithm>

#include "protocol/buildings.pb.h"

BuildingRecord BuildingStore::Find(int id) const {
  const auto found = std::ranges::find_if(
      records_, [id](const BuildingRecord& each) { return each && each->buildingId == id; });
  return found == records_.end() ? nullptr : *found;
}

std::vector<BuildingRecord> BuildingStore::Where(
    FunctionRef<bool(const HomeBuildingData&)> matches) const {
  std::vector<BuildingRecord> found;
  for (const BuildingRecord& record : records_) {
    if (record && matches(*record)) found.push_back(record);
  }
  return found;
}

std::vector<BuildingRecord> BuildingStore::OfType(eBuildingType type) const {
  return Where([type](const HomeBuildingData& each) { return each.buildingType == type; });
}

BuildingRecord BuildingStore::Apply(const msg::DCommonBuilding& building) {
  BuildingRecord record = Find(building.getBuildingId());
  if (!record) {
    record = std::make_shared<HomeBuildingData>();
    if (vacant_.empty()) {
      records_.push_back(record);
    } else {
      records_[vacant_.back()] = record;
      vacant_.pop_back();
    }
  }
  record->SetBuilding(building);
  return record;
}

void BuildingStore::Remove(int id) {
  const BuildingRecord record = Find(id);
  if (!record) return;
  const auto place = std::ranges::find(records_, record);
  *place = nullptr;
  vacant_.push_back(place - records_.begin());
}
