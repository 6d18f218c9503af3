// Which slots of the city the stronghold's level has opened.
#pragma once

#include "core/singleton.h"
#include "home/model/building_types.h"

class HomeGridLockModel final : public SimpleSingleton<HomeGridLockModel> {
 public:
  static constexpr int maxArea = 8;

  // Posts SET_GRID_LOCK.
  void SetUnlockArea(int strongholdLevel);
  // The highest open area; 0 until the stronghold is known, and then no slot counts as locked.
  int UnlockArea() const { return unlock_area_; }
  void Clear();

  bool IsUnlockGrid(int gridId) const;
  // The first open, empty slot of that type; 0 when there is none.
  int GetCanBuildGrid(eBuildingGrid gridType) const;
  static int GetNextAreaStrongholdLevel(int nextArea);

 private:
  int unlock_area_ = 0;
};
