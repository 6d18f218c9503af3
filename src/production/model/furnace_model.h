// The client's copy of the artifact furnaces, which research artifact formulas and then make
// artifacts of them: the server's last snapshot of each, changed in place by the pushes that
// follow it, the times derived from it, the gem price of finishing at once and the requests.
//
// Events: SCFurnaceResearchComplete with an SCFurnaceResearchComplete, SCFurnaceDrawResearchItem
// with an SCFurnaceDrawResearchItem, SCFurnaceAddEquipment with an SCFurnaceAddEquipment,
// SCFurnaceDrawEquipment with an SCFurnaceDrawEquipment, SCFurnaceCancelBuild with the building's
// Snapshot.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "production/model/unit_buildings.h"
#include "protocol/messages_fwd.h"

struct ConfArtifactFormula;

// The function of HomeModel::CSExchangeFunc that pays for one artifact: building, formula, count.
struct FurnaceExchangeFunc {
  static constexpr int kProduction = 16;
};

// The furnace's snapshot: artifacts wait in it.
struct FurnaceBuildings {
  using Snapshot = msg::SCBuildingFurnace;
  using Formula = ConfArtifactFormula;
  static const google::protobuf::RepeatedField<int32_t>& Outputs(const Snapshot& snapshot);
  static void SetOutputs(Snapshot& snapshot, const std::vector<int>& sns);
  static void AddOutput(Snapshot& snapshot, int sn);
};

class FurnaceModel final : public Singleton<FurnaceModel> {
 public:
  using Snapshot = std::shared_ptr<msg::SCBuildingFurnace>;
  using Formulas = std::vector<Ptr<const ConfArtifactFormula>>;

  FurnaceModel();
  ~FurnaceModel();

  // ---- The formulas

  // The level of the table's last row.
  int FurnaceMaxLevel() const;
  // Those up to two levels above the building, and the last of the top level while it is farther.
  // Remembers where each is in the list, for GetFurnaceingIndex.
  Formulas GetConfArtifactFormulas(int level);
  bool HasPreviewRow(int level) const;

  // ---- The buildings. A building without a snapshot gives null, false or 0

  Snapshot GetBuildingFurnace(int buildingId) const;
  BuildingTipModel::Timer GetBuildingTimeData(int buildingId) const;
  bool IsResearching(int furnaceSn) const;
  bool IsResearchComplete(int buildingId, int furnaceSn) const;
  bool IsWorking(int buildingId, int furnaceSn) const;
  int GetFurnaceingIndex(int buildingId) const;
  int GetBuildingSkipCost(int buildingId) const;
  static int GetBuildingSkipCost(int count, int skipCost, int remaining, int total);

  // ---- From the server

  void SCBuildingFurnace(const msg::SCBuildingFurnace& snapshot);
  void SCBuildingTimer(const msg::SCBuildingTimer& timer);
  void SCFurnaceResearchComplete(const msg::SCFurnaceResearchComplete& push);
  void SCFurnaceDrawResearchItem(const msg::SCFurnaceDrawResearchItem& reply);
  void SCFurnaceAddEquipment(const msg::SCFurnaceAddEquipment& push);
  void SCFurnaceDrawEquipment(const msg::SCFurnaceDrawEquipment& reply);
  void SCFurnaceCancelBuild(const msg::SCFurnaceCancelBuild& push);

  // ---- Requests. The model checks nothing: refusals are the server's

  static void CSFurnaceResearchItem(int buildingId, int furnaceSn);
  static void CSFurnaceFurnaceEquipment(int buildingId, int furnaceSn);
  // The new number queued; 0 stops the production. It waits for no reply.
  static void CSFurnaceChangeCount(int buildingId, int count);
  // These ask before they spend gems. With `show`, leaving the gem shop reopens the window.
  void CSCompleteFurnaceResearch(int buildingId, bool show) const;
  void CSCompleteFurnaceFurnaceEquipment(int buildingId, bool show) const;
  // Whatever runs, from the building's ring.
  void CSCompleteFurnace(int buildingId) const;
  // The research when there is one, else the finished artifacts.
  void CSFurnaceDrawCollect(int buildingId) const;
  static void GoShop(int buildingId, bool show);

 private:
  void CompleteWithGems(int buildingId, bool show, const msg_base& request) const;

  UnitBuildings<FurnaceBuildings> m_Buildings;
};
