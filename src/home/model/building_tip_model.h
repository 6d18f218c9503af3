// The count-downs and balloons over the buildings, and two small models beside them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "home/model/building_types.h"

// In seconds of the server's clock.
struct BuildingTimeData {
  std::string icon;
  int startTime = 0;
  int endTime = 0;
  int progressEndTime = 0;  // When the bar is full.
  Action callBack;          // Run by a bar that is refreshed at or after endTime.
};

class BuildingTipModel final : public SimpleSingleton<BuildingTipModel> {
 public:
  using Timer = std::shared_ptr<BuildingTimeData>;

  // The builder's work on a building.
  void SetBuildingTime(const HomeBuildingData& building);
  Timer GetBuildingTimeData(int buildingId) const;

  // A building's own research or production.
  void SetFunctionTime(int buildingId, int singleRemainTime, int remianTime, int allTime,
                       std::string icon = "", Action action = nullptr);
  // That timer while it runs; otherwise null.
  Timer IsCountDown(int bId) const;
  bool IsBusyFunction(int bId) const;

  // Whether something finished waits to be collected.
  void SetFunctionBalloon(int buildingId, bool isShow);
  bool IsBalloon(int bId) const;

  void Clear();

 private:
  std::map<int, Timer> building_timers_;
  std::map<int, Timer> function_timers_;
  std::set<int> balloons_;
};

// When the player last did something, for the main menu's hint at the map.
class MainUIModel final : public SimpleSingleton<MainUIModel> {
 public:
  void SetCheckMapEffect();
  bool IsMapEffectOverTime(float needTime) const;

  double CheckMapEffectTime = 0;
};

struct LackResourcesUsageModel {
  static void ShowUsageView();
};
