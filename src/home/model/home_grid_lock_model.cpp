/*
 * Turns the stronghold's level into the highest open area, which SetUnlockArea stores and the slot
 * queries then compare with each slot's area from the table.
 */
#include "home/model/home_grid_lock_model.h"

#include "config/lookups/home_rows.h"
#include "config/tables/conf_building_default_space.h"
#include "config/tables/conf_stronghold_limit.h"
#include "core/notification_manager.h"
#include "home/model/home_model.h"
#include "script/hot_fix.h"

void HomeGridLockModel::SetUnlockArea(int strongholdLevel) {
  HOTFIX(this, strongholdLevel);
  // A level without a row leaves the area as it was, yet the event below still goes out.
  if (const auto limit = ConfStrongholdLimit::Get(strongholdLevel)) unlock_area_ = limit->openArea;
  Notify(ApplicationCMD::SET_GRID_LOCK);
}

bool HomeGridLockModel::IsUnlockGrid(int gridId) const {
  HOTFIX_RETURN(this, gridId);
  const auto slot = ConfBuildingDefaultSpace::Get(gridId);
  // With area 3 open, a slot in area 3 is open and one in area 4 is locked. One in area 9 is above
  // maxArea and so counts as open, as does a slot without a row.
  return unlock_area_ == 0 || !slot || slot->areaId <= unlock_area_ || slot->areaId > maxArea;
}

int HomeGridLockModel::GetCanBuildGrid(eBuildingGrid gridType) const {
  HOTFIX_RETURN(this, gridType);
  // Going area by area makes the lowest area win, whatever the order of the table. While
  // unlock_area_ is 0 the loop does not run and the answer is 0.
  for (int area = 1; area <= std::min(unlock_area_, maxArea); ++area) {
    for (const ConfBuildingDefaultSpace& slot : ConfBuildingDefaultSpace::array()) {
      if (slot.areaId == area && static_cast<eBuildingGrid>(slot.spaceType) == gridType &&
          !HomeModel::Instance().HasBuilding(slot.sn)) {
        return slot.sn;
      }
    }
  }
  return 0;
}

int HomeGridLockModel::GetNextAreaStrongholdLevel(int nextArea) {
  HOTFIX_RETURN(nullptr, nextArea);
  return StrongholdLevelOpening(nextArea);
}

void HomeGridLockModel::Clear() {
  HOTFIX(this);
  unlock_area_ = 0;
}
