/*
 * Keeps the building records in a vector of slots and finds them through a map from id to slot, so
 * listings follow slot order. Removal leaves a null slot and stacks its index, and Apply reuses
 * the top of that stack before it grows the vector.
 */
#include "home/model/building_store.h"

#include <algorithm>

#include "protocol/buildings.pb.h"
#include "script/hot_fix.h"

BuildingRecord BuildingStore::Find(int id) const {
  HOTFIX_RETURN(this, id);
  const auto slot = slot_of_.find(id);
  if (slot == slot_of_.end()) return nullptr;
  const BuildingRecord& record = records_[slot->second];
  return record && record->buildingId == id ? record : nullptr;
}

std::vector<BuildingRecord> BuildingStore::Where(
    FunctionRef<bool(const HomeBuildingData&)> matches) const {
  HOTFIX_RETURN(this, matches);
  std::vector<BuildingRecord> found;
  for (const BuildingRecord& record : records_) {
    // Remove leaves null slots behind, so each one is tested before it is read.
    if (record && matches(*record)) found.push_back(record);
  }
  return found;
}

std::vector<BuildingRecord> BuildingStore::OfType(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  return Where([type](const HomeBuildingData& each) { return each.buildingType == type; });
}

BuildingRecord BuildingStore::Apply(const msg::DCommonBuilding& building) {
  HOTFIX_RETURN(this, building);
  BuildingRecord record = Find(building.getBuildingId());
  if (!record) {
    record = std::make_shared<HomeBuildingData>();
    size_t slot = records_.size();
    if (vacant_.empty()) {
      records_.push_back(record);
    } else {
      slot = vacant_.back();
      records_[slot] = record;
      vacant_.pop_back();
    }
    slot_of_[building.getBuildingId()] = slot;
  }
  // A known building is updated in its existing record, so whoever shares that record sees the
  // change.
  record->SetBuilding(building);
  return record;
}

void BuildingStore::Remove(int id) {
  HOTFIX(this, id);
  // An unknown id must stop here, since extract would return an empty node with no slot to read.
  if (!Find(id)) return;
  const auto slot = slot_of_.extract(id);
  records_[slot.mapped()] = nullptr;
  vacant_.push_back(slot.mapped());
}
