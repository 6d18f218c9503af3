// The count-down bars over one building: the builder's, and that of its own research or production.
#pragma once

#include "assets/icons/icon_type.h"
#include "engine/scene/node.h"
#include "home/model/building_types.h"

struct BuildingTimeData;

// One bar, which exists only while it is shown.
class BuildingTime {
 public:
  BuildingTime() = default;
  BuildingTime(const BuildingTime&) = delete;
  BuildingTime& operator=(const BuildingTime&) = delete;
  ~BuildingTime() { Dispose(); }

  bool IsShown() const { return static_cast<bool>(root_); }
  // `queue` says how many workers or slots are busy; an empty text hides that line. Without an
  // icon, the template's picture stays beside it.
  void SetData(const BuildingTimeData& timer, Node& building, const std::string& queue,
               IconType atlas = IconType::Public, std::string_view icon = {});
  void Dispose();

 private:
  Ref<Node> root_;
};

class BuildingTimeMgr {
 public:
  // Whether the builder is at work on it.
  bool CheckBuilding(const HomeBuildingData& data, Node& building);
  void CheckFunction(const HomeBuildingData& data, Node& building);
  void Dispose();

 private:
  BuildingTime builder_;
  BuildingTime function_;
};
