// The client's copy of the home city, and the requests that change it. The server finishes every
// job: this model only follows.
//
// Events: SET_BUILDING with a BuildingRecord; BUILDING_UP_LV, CONVERT_SUCESS_DEL and
// CONVERT_SUCESS_ADD with a building id; HARVEST_RES with a Harvest; RELOCATE_SUCESS with a
// Relocation.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "home/model/building_store.h"
#include "home/model/exchange.h"

struct BuildQueueData;
struct ConfConvertBuilding;

// What a building can be turned into.
struct ConvertBuilding {
  ResourcePrice Price() const;

  BuildingRecord backUpBuildingData;  // The parked building that comes back; null for a new one.
  Ptr<const ConfBuilding> buildingConfig;
  Ptr<const ConfConvertBuilding> confConvertBuilding;
};

class HomeModel final : public SimpleSingleton<HomeModel> {
 public:
  enum class eServerPushState { None, Start, End };

  // ---- Buildings. A lookup that finds nothing gives null

  const BuildingRecord& StrongholdData() const { return stronghold_; }
  int StrongholdLevel() const { return stronghold_ ? stronghold_->level : 1; }
  BuildingRecord GetBuildingByBId(int id) const;
  BuildingRecord GetBuildingByGId(int gridId) const;
  bool HasBuilding(int gridId) const;
  std::vector<BuildingRecord> GetBuildings() const;
  std::vector<BuildingRecord> GetBuildings(eBuildingType type) const;
  int GetBuildingCount(eBuildingType type) const;
  BuildingRecord GetMaxLevelBuilding(eBuildingType type) const;
  BuildingRecord GetUpgradableBuilding(eBuildingType type) const;
  bool IsShowUpgrade(const HomeBuildingData& building) const;
  // What the buildings of that kind add to the player's storage.
  int64_t StorageOf(eBuildingType type) const;
  // The storage to upgrade for more room; null when building another comes first.
  BuildingRecord StorageToEnlarge(eBuildingType basic, eBuildingType advanced) const;

  // ---- The tables

  int GetBuildingMaxCount(eBuildingType type) const;
  static int GetMaxLevelBuildingMaxCount(eBuildingType type);
  // The row of a kind's lowest level; and those of the kinds that fit a slot.
  static Ptr<const ConfBuilding> GetFirstConfig(eBuildingType type);
  static std::vector<Ptr<const ConfBuilding>> GetConfigByGridType(eBuildingGrid gridType);
  // Of the latter, those that some stronghold level allows more of; the ones allowed now first.
  std::vector<Ptr<const ConfBuilding>> BuildingsOnOffer(eBuildingGrid gridType) const;
  // Whether the stronghold allows no more of the row's kind.
  bool IsAtLimit(const ConfBuilding& row) const;
  // The stronghold level that allows one more of the row's kind than stand now; 0 when none does.
  int StrongholdLevelForAnother(const ConfBuilding& row) const;
  // By a number of mine war teams, the lowest furnace level that allows it.
  static std::map<int, int> MineWarTeamCountToArtifactFurnaceLevel();

  // ---- Requests. Those that need a builder or resources first offer what is missing

  void CSBuyBuilding(int confid, int gridId);
  void CSUpgradeBuilding(int buildingid);
  static void CSCompleteBuildingWorker(int buildingid);
  void CSCollectBuilding(const BuildingRecord& building);
  static void CSBuildingRelocate(int buildingId, int targetId);
  // The server spends the items, takes gems for what is still missing, and does the function.
  static void CSExchangeFunc(int functype, const std::vector<int64_t>& param,
                             const ItemUses& paremItems);
  // Whether it showed the toast about a full storage.
  static bool CheckResourceFullTip(eHarvestType type, bool isfull);

  // ---- Conversion

  BuildingRecord GetBackupBuildingByBId(int id) const;
  int GetBackupBuildingCount(eBuildingType type) const;
  static Ptr<const ConfConvertBuilding> GetConfConvertBuilding(eBuildingType type, int convertList);
  // The rule by which the building turns into that backup building.
  Ptr<const ConfConvertBuilding> RunningConversion(const HomeBuildingData& building,
                                                   int backupId) const;
  std::vector<ConvertBuilding> GetConvertBuildings(eBuildingType type, int buildingRank) const;
  bool IsShowConvert(const HomeBuildingData& building) const;
  void CSConvertBuilding(int buildingId, const ConvertBuilding& target);
  void SendConvertBuilding(int buildingId, const ConvertBuilding& target);

  // ---- Leading the player somewhere

  bool CheckJumpUpgradableBuildingOrGrid(eBuildingType type, eBuildingGrid gridType) const;
  void JumpUpgradableBuildingOrGrid(eBuildingType type, eBuildingGrid gridType) const;
  static void JumpUpgradableBuildingOrGrid2(const BuildingRecord& building, eBuildingGrid gridType);
  static void JumpToBuilding(int buildingId);
  // Each starts its guide when all is ready for it, and says whether it did.
  bool CheckTroopConvertAccwiz() const;
  bool CheckConvertAccwiz() const;
  // The first forge that has nothing to do.
  BuildingRecord HasConvrtBuilding() const;
  void SkipToConvertFoge();

  // ---- From the server

  BuildingRecord SetBuilding(const msg::DCommonBuilding& building);
  void SetBackupBuilding(const msg::DCommonBuilding& building);
  void SetBuildingTime(BuildQueueData& builder);
  void SetHomeBuildingData(int id, int targetBuildingId) const;
  void SetResourceBuilding(int buildingId, int collect) const;
  void SCBuildingCurrencyChanged(const msg::SCBuildingCurrencyChanged& change) const;
  void SCBuildingRelocate(const msg::SCBuildingRelocate& reply) const;
  static void SCConvertBuildingResult(const msg::SCConvertBuildingResult& reply);
  void SCBackupBuildingInit(const msg::SCBackupBuildingInit& init);
  void SCBackupBuildingUpdate(const msg::SCBackupBuildingUpdate& update);

  void Clear();

  eServerPushState serverPushState = eServerPushState::None;
  // The building whose ring of actions is open.
  BuildingRecord operateBuildingData;
  // The next ring of a forge runs the conversion guide even if it was completed.
  bool forceConvertAccwiz = false;

 private:
  // Parked buildings count against the limits too.
  int OwnedCount(eBuildingType type) const;
  void buyBuilding(int confid, int gridId);
  void SendUpgradeBuilding(int buildingid);
  static void FakeCollect(HomeBuildingData& building);
  void OnWorkFinished(const HomeBuildingData& building) const;

  BuildingStore placed_;
  BuildingStore backups_;
  BuildingRecord stronghold_;
};
