// The watchtower, which gathers food and iron by itself and more of both for each outpost taken.
// Times are seconds of the server's clock. Without a tower every amount reads 0.
#pragma once

#include <set>

#include "core/singleton.h"
#include "home/model/building_types.h"
#include "protocol/messages_fwd.h"

class WatchtowerModel final : public SimpleSingleton<WatchtowerModel> {
 public:
  BuildingRecord WatchtowerBuildingData() const;
  // Outposts and raids stay locked until it is built.
  bool WatchtowerValid() const;

  // Any level that was passed; only outposts count.
  void SetCompleteOutposts(int levelId);
  int CompleteOutpostsCount() const { return static_cast<int>(outposts_.size()); }
  float OutpostsAdd() const;

  int FoodPerHour() const;
  int IronPerHour() const;
  int CurrentCollectFood() const;
  int CurrentCollectIron() const;
  bool IsResFull() const;
  float ResourceFullRemainTime() const;

  static int harvestIntervalTime();
  int nextCollectTime() const { return next_collect_time_; }
  // Whether the player may collect now.
  bool IsHarvest() const;

  // Whether collecting should first offer a rewarded ad, and what that makes of the stock.
  static bool IsAdOffered();
  static float AdBonus();
  static int AdYield(eHarvestType type, int gathered);
  // What the ad pays for that stock: its yield, as far as the player's storage has room for it.
  static int AdPayout(eHarvestType type, int gathered);

  void SCBuildingWatchTower(const msg::SCBuildingWatchTower& tower);
  void SCBuildingCurrencyChanged(const msg::SCBuildingCurrencyChanged& change);
  void Clear();

 private:
  struct Store {
    int per_hour = 0;
    int stock = 0;
    int capacity = 0;
  };

  Store Food() const;
  Store Iron() const;
  Store Project(int stored, int base_rate, int capacity) const;
  bool IsGathering() const;

  int building_id_ = 0;
  // What it held at last_collect_time_, in milliseconds.
  int collect_food_ = 0;
  int collect_iron_ = 0;
  int64_t last_collect_time_ = 0;
  int next_collect_time_ = 0;
  std::set<int> outposts_;
};
