// Buildings by id, in the order they came. A newcomer takes the place of the one removed last, so
// that a converted building keeps its turn.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/function_ref.h"
#include "home/model/home_building_data.h"

class BuildingStore {
 public:
  BuildingRecord Find(int id) const;
  std::vector<BuildingRecord> Where(FunctionRef<bool(const HomeBuildingData&)> matches) const;
  std::vector<BuildingRecord> OfType(eBuildingType type) const;

  // Adds the building or updates its record.
  BuildingRecord Apply(const msg::DCommonBuilding& building);
  void Remove(int id);

 private:
  std::vector<BuildingRecord> records_;
  std::vector<std::size_t> vacant_;
  std::unordered_map<int, std::size_t> slot_of_;  // Where each building's record is.
};
