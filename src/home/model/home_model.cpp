// The buildings: finding them, and following the server.

#include "home/model/home_model.h"

#include <algorithm>

#include "config/lookups/home_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_convert_building.h"
#include "core/application_model.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/base/numeric.h"
#include "heroes/model/talent_model.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/watchtower_model.h"
#include "mines/model/mine_battle_model.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "protocol/buildings.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/ui_ids.h"
#include "ui/framework/window_manager.h"

using enum eBuildingType;

BuildingRecord HomeModel::GetBuildingByGId(int gridId) const {
  HOTFIX_RETURN(this, gridId);
  const auto found =
      placed_.Where([=](const HomeBuildingData& each) { return each.gridId == gridId; });
  // Should several records name the same slot, the last one found wins.
  return found.empty() ? nullptr : found.back();
}

std::vector<BuildingRecord> HomeModel::GetBuildings() const {
  HOTFIX_RETURN(this);
  return placed_.Where([](const HomeBuildingData&) { return true; });
}

BuildingRecord HomeModel::GetMaxLevelBuilding(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  // The stronghold has its own cached record, so no search is needed. For other kinds a tie in
  // level goes to the first building in the list.
  if (type == Stronghold) return stronghold_;
  const std::vector<BuildingRecord> buildings = GetBuildings(type);
  return buildings.empty() ? nullptr : std::ranges::max(buildings, {}, &HomeBuildingData::level);
}

// The stronghold is returned without any test of its row, so a result of that kind does not prove
// that a next level exists. Other kinds give the first building whose row has a next level and
// asks for no more than the present stronghold level, not the lowest or the highest one.
BuildingRecord HomeModel::GetUpgradableBuilding(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  if (type == Stronghold) return stronghold_;
  for (const BuildingRecord& building : GetBuildings(type)) {
    const Ptr<const ConfBuilding> row = building->config;
    if (row && row->nextLevelSn > 0 && row->holdlLevel <= StrongholdLevel()) return building;
  }
  return nullptr;
}

bool HomeModel::IsShowUpgrade(const HomeBuildingData& building) const {
  HOTFIX_RETURN(this, building);
  // Compares with the general level limit and not with the stronghold's present level, so a
  // building that merely waits for the stronghold still counts. GetUpgradableBuilding is the
  // stricter test.
  return building.config && building.config->nextLevelSn > 0 &&
         building.level < ApplicationModel::Instance().StrongholdLevelLimit();
}

int64_t HomeModel::StorageOf(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  int64_t storage = 0;
  for (const BuildingRecord& building : GetBuildings(type)) {
    if (building->config) storage += building->config->maxStoredResource1;
  }
  return storage;
}

// Tries the cheapest answers in order: upgrade a basic storage, build another basic one, upgrade
// an advanced one. The order of the returns is the rule itself.
BuildingRecord HomeModel::StorageToEnlarge(eBuildingType basic, eBuildingType advanced) const {
  HOTFIX_RETURN(this, basic, advanced);
  if (BuildingRecord storage = GetUpgradableBuilding(basic)) return storage;
  // With 3 owned and 4 allowed the answer is null, which tells the caller to build. Parked
  // buildings are included in the 3.
  if (OwnedCount(basic) < GetBuildingMaxCount(basic)) return nullptr;
  if (BuildingRecord storage = GetUpgradableBuilding(advanced)) return storage;
  // Nothing can be upgraded or built now, so the highest basic storage is given as the one to
  // show. It is null if none is placed.
  return GetMaxLevelBuilding(basic);
}

int HomeModel::GetBuildingMaxCount(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  return BuildingLimit(StrongholdLevel(), static_cast<int>(type));
}

int HomeModel::GetMaxLevelBuildingMaxCount(eBuildingType type) {
  HOTFIX_RETURN(nullptr, type);
  return BuildingLimit(TopStrongholdLevel(), static_cast<int>(type));
}

Ptr<const ConfBuilding> HomeModel::GetFirstConfig(eBuildingType type) {
  HOTFIX_RETURN(nullptr, type);
  Ptr<const ConfBuilding> first;
  for (const ConfBuilding& row : ConfBuilding::array()) {
    if (row.buildingClass != static_cast<int>(type)) continue;
    // Compares levels instead of taking the first match, so the result does not depend on the
    // order of the rows.
    if (!first || row.level < first->level) first = &row;
  }
  return first;
}

std::vector<Ptr<const ConfBuilding>> HomeModel::GetConfigByGridType(eBuildingGrid gridType) {
  HOTFIX_RETURN(nullptr, gridType);
  std::vector<Ptr<const ConfBuilding>> rows;
  std::set<int> seen;
  for (const ConfBuilding& row : ConfBuilding::array()) {
    // A kind has a row for each of its levels. Without this check it would be listed once per
    // level instead of once.
    if (!seen.insert(row.buildingClass).second) continue;
    const auto kind = ConfBuildingClass::Get(row.buildingClass);
    if (kind && kind->build == static_cast<int>(gridType)) {
      rows.push_back(GetFirstConfig(static_cast<eBuildingType>(row.buildingClass)));
    }
  }
  return rows;
}

std::vector<Ptr<const ConfBuilding>> HomeModel::BuildingsOnOffer(eBuildingGrid gridType) const {
  HOTFIX_RETURN(this, gridType);
  std::vector<Ptr<const ConfBuilding>> rows = GetConfigByGridType(gridType);
  // Drops the kinds that even the top stronghold level allows no more of. With 4 owned and 4
  // allowed now, a top limit of 6 keeps the kind on offer, while a top limit of 4 removes it.
  std::erase_if(rows, [this](Ptr<const ConfBuilding> row) {
    const auto type = static_cast<eBuildingType>(row->buildingClass);
    return OwnedCount(type) >= GetMaxLevelBuildingMaxCount(type);
  });
  // The partition is stable, so both the kinds allowed now and those that must wait keep their
  // table order.
  std::ranges::stable_partition(rows, [this](const auto& row) { return !IsAtLimit(*row); });
  return rows;
}

bool HomeModel::IsAtLimit(const ConfBuilding& row) const {
  HOTFIX_RETURN(this, row);
  const auto type = static_cast<eBuildingType>(row.buildingClass);
  return OwnedCount(type) >= GetBuildingMaxCount(type);
}

int HomeModel::StrongholdLevelForAnother(const ConfBuilding& row) const {
  HOTFIX_RETURN(this, row);
  const auto type = static_cast<eBuildingType>(row.buildingClass);
  return StrongholdLevelAllowing(row.buildingClass, OwnedCount(type));
}

std::map<int, int> HomeModel::MineWarTeamCountToArtifactFurnaceLevel() {
  HOTFIX_RETURN(nullptr);
  std::map<int, int> levels;
  for (const ConfBuilding& row : ConfBuilding::array()) {
    if (row.buildingClass != static_cast<int>(ArtifactFurnace)) continue;
    int& lowest = levels[row.maxMinWarParty];
    // The map creates a missing entry as 0, so a value below 1 means that no level has been noted
    // yet. Rows of levels 3 and 2 that both allow one team leave 2 for that team count.
    if (lowest < 1 || row.level < lowest) lowest = row.level;
  }
  return levels;
}

// Every placed building from the server enters through here. For the stronghold, the cached record
// and the open area are renewed before SET_BUILDING is posted, so its listeners already see the
// new area.
BuildingRecord HomeModel::SetBuilding(const msg::DCommonBuilding& building) {
  HOTFIX_RETURN(this, building);
  const BuildingRecord record = placed_.Apply(building);
  if (record->buildingType == Stronghold) {
    stronghold_ = record;
    HomeGridLockModel::Instance().SetUnlockArea(record->level);
    SDKManager::Instance().SubmitData(SDKConstants::EVENT_CASTLE_LEVELUP);
  }
  // During the initial push the records are stored without this event, which is posted only once
  // the state is End. SET_GRID_LOCK from the call above is not held back in this way.
  if (serverPushState == eServerPushState::End) Notify(ApplicationCMD::SET_BUILDING, record);
  return record;
}

// Copies a builder's job onto its building and, when the job is over, runs what follows from it.
// The builder is changed too: a finished job clears its buildingId.
void HomeModel::SetBuildingTime(BuildQueueData& builder) {
  HOTFIX(this, builder);
  const BuildingRecord building = GetBuildingByBId(builder.buildingId);
  if (!building) return;
  building->State = builder.queueState;
  building->timerEndTime = builder.endTime;
  const bool converting = building->State == eBuildingState::Convert;
  // The total time comes from the building's row for ordinary work and from the conversion rule
  // for a conversion. If the row or the rule is missing, the earlier total stays.
  if (!converting) {
    if (building->config) building->timerTotalTime = building->config->upgradeTime;
  } else if (const auto rule = RunningConversion(*building, builder.targetBuildingId)) {
    building->timerTotalTime = rule->convertTime;
  }
  // The target has meaning only during a conversion, so any other state resets it to 0.
  SetHomeBuildingData(builder.buildingId, converting ? builder.targetBuildingId : 0);
  BuildingTipModel::Instance().SetBuildingTime(*building);
  // Both conditions must be met: the state is no longer busy and the end time has come. A
  // timestamp equal to endTime counts as finished.
  if (building->IsBusy() || PlayerInfoModel::Instance().CurrentTimestamp() < builder.endTime)
    return;

  builder.buildingId = 0;  // So that a job finishes once.
  Notify(ApplicationCMD::BUILDING_UP_LV, building->buildingId);
  OnWorkFinished(*building);
  // Compares records, so the window closes only when it belongs to the building that has just
  // finished. One opened for another building stays.
  if (building == operateBuildingData &&
      WindowManager::IsOpen(WindowType::Window_BuildingOperate)) {
    WindowManager::HideWindow(WindowType::Window_BuildingOperate);
  }
  Notify(ApplicationCMD::REFRESH_TOKEN);
}

// Reads the level reached from the record, so SetBuilding must have applied the new level before
// the builder's update arrives. A stronghold that now says 10 is reported as going from 9 to 10.
void HomeModel::OnWorkFinished(const HomeBuildingData& building) const {
  HOTFIX(this, building);
  constexpr int kUnlockingLevel = 10;
  switch (building.buildingType) {
    case Stronghold:
      // Tested for equality, so that the check runs on reaching level 10 and not again at 11 and
      // later.
      if (building.level == kUnlockingLevel) TalentModel::Instance().CheckTalentAccwiz();
      DataCollectionManager::Instance().BuildingUpgradeDataCollection(building.level - 1,
                                                                      building.level);
      break;
    case Watchtower:
      if (building.level == 1) Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
      break;
    case College:
      // A city whose college is built only once its stronghold allows it meets talents here.
      if (building.level == 1) TalentModel::Instance().CheckTalentAccwiz();
      break;
    case Magic:
      if (building.level == kUnlockingLevel &&
          ApplicationModel::Instance().FiveStarTroopConvertSwitch()) {
        CheckTroopConvertAccwiz();
      }
      break;
    case ArtifactFurnace:
      // The first furnace, built rather than converted, is what opens the mine war.
      if (building.level == 1) MineBattleModel::CheckMineWar1Accwiz();
      if (building.level > 1) MineBattleModel::CheckMineWar2Accwiz();
      break;
    default: break;
  }
}

void HomeModel::SetHomeBuildingData(int id, int targetBuildingId) const {
  HOTFIX(this, id, targetBuildingId);
  if (const BuildingRecord building = GetBuildingByBId(id))
    building->targetBuildingId = targetBuildingId;
}

void HomeModel::SetResourceBuilding(int buildingId, int collect) const {
  HOTFIX(this, buildingId, collect);
  if (const BuildingRecord building = GetBuildingByBId(buildingId)) building->SetResource(collect);
}

void HomeModel::SCBuildingCurrencyChanged(const msg::SCBuildingCurrencyChanged& change) const {
  HOTFIX(this, change);
  const BuildingRecord building = GetBuildingByBId(change.getBuildingId());
  if (!building) return;
  if (building->buildingType == Watchtower) {
    // The watchtower's stock is kept by its own model, so the record here is left alone.
    WatchtowerModel::Instance().SCBuildingCurrencyChanged(change);
  } else {
    // The remainder is narrowed with saturation, so a value too large for int becomes the largest
    // int instead of wrapping round.
    building->SetResource(SaturateCast<int>(change.getRemain()));
  }
  // What stays behind is what the player had no room for.
  CheckResourceFullTip(static_cast<eHarvestType>(change.getCurrencyId()), change.getRemain() > 0);
}

void HomeModel::SCBuildingRelocate(const msg::SCBuildingRelocate& reply) const {
  HOTFIX(this, reply);
  if (!reply.getSuccess()) return LogUtil::LogError("建筑换位失败");
  SoundManager::Instance().PlaySound(SoundType::MUSIC_Construction_End);
  const Relocation moved{GetBuildingByBId(reply.getFromBuildingId()),
                         GetBuildingByBId(reply.getToBuildingId())};
  // Only the slots change hands; the ids and all else stay with their buildings. Buildings in
  // slots 12 and 30 end up in 30 and 12. The swap comes before the event, so listeners read the
  // new places, but either record in it can be null.
  if (moved.from && moved.to) std::swap(moved.from->gridId, moved.to->gridId);
  Notify(ApplicationCMD::RELOCATE_SUCESS, moved);
}

void HomeModel::Clear() {
  HOTFIX(this);
  placed_ = {};
  backups_ = {};
  stronghold_ = operateBuildingData = nullptr;
  // Back to None, so that SetBuilding keeps SET_BUILDING quiet until the next push has reached
  // End.
  serverPushState = eServerPushState::None;
  forceConvertAccwiz = false;
  WatchtowerModel::Instance().Clear();
}

BuildingRecord HomeModel::GetBuildingByBId(int id) const {
  HOTFIX_RETURN(this, id);
  return placed_.Find(id);
}

bool HomeModel::HasBuilding(int gridId) const {
  HOTFIX_RETURN(this, gridId);
  // Looks at placed buildings only, so a parked one does not occupy a slot.
  return GetBuildingByGId(gridId) != nullptr;
}

std::vector<BuildingRecord> HomeModel::GetBuildings(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  return placed_.OfType(type);
}

int HomeModel::GetBuildingCount(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  return std::ssize(GetBuildings(type));
}

BuildingRecord HomeModel::GetBackupBuildingByBId(int id) const {
  HOTFIX_RETURN(this, id);
  return backups_.Find(id);
}

int HomeModel::GetBackupBuildingCount(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  return std::ssize(backups_.OfType(type));
}

void HomeModel::SetBackupBuilding(const msg::DCommonBuilding& building) {
  HOTFIX(this, building);
  // Unlike SetBuilding this posts no event and leaves the stronghold's record alone.
  backups_.Apply(building);
}

int HomeModel::OwnedCount(eBuildingType type) const {
  HOTFIX_RETURN(this, type);
  return GetBuildingCount(type) + GetBackupBuildingCount(type);
}
