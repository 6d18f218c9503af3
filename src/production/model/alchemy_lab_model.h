// The client's copy of the alchemy labs, which research formulas of the forge's table one at a
// time and then produce several of them side by side, each from a mix of materials that the
// player picks: the server's last snapshot of each lab, changed in place by the pushes that follow
// it, the times of each formula at work, the gem prices of finishing at once, the material counters
// of the production window, and the shard combine.
//
// Events: CRAFT_ADD_ITEM with the lab's Snapshot, AlchemyLabRefreshBuildTime with an
// SCSmelterBuildingTimer, CRAFT_DRAW_ITEM with an SCSmelterDrawItem, AlchemyCombineShards with an
// SCSmlterAlkashardsCompOpt, AlchemyLabBuyExtrashards with an SCBuyExtraAlkashards. A drawn
// research is shown and told by the forge's model, which is handed the reply first.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "production/model/production_state.h"
#include "protocol/messages_fwd.h"

struct ConfCraftFormula;

// The functions of HomeModel::CSExchangeFunc that pay for the lab's work.
struct AlchemyExchangeFunc {
  static constexpr int kResearch = 3;     // The forge's: building, formula
  static constexpr int kProduction = 20;  // formula, then one material sn per unit
};

struct AlchemyLabItems {
  static constexpr int kEssence = 3030;  // The shards that the combine spends
};

class AlchemyLabModel final : public Singleton<AlchemyLabModel> {
 public:
  using Snapshot = std::shared_ptr<msg::SCBuildingSmelter>;
  using Formulas = std::vector<Ptr<const ConfCraftFormula>>;

  AlchemyLabModel();
  ~AlchemyLabModel();

  // ---- The formulas

  Formulas GetConfCraftFormulas(int curLevel, int buildingClass) const;
  int GetCraftMaxLevel(int buildingClass) const;
  Ptr<const ConfCraftFormula> GetConfCraftFormulaBySn(int sn) const;

  // ---- The labs. A lab without a snapshot gives null, false or 0

  Snapshot GetBuildingAlchemyLab(int buildingId) const;
  // The production lines of the lab's class and level.
  int GetMaxNum(int buildingId) const;
  // The distinct formulas that run or wait to be collected.
  int GetCurrentBuildFormulaIds(int buildingId) const;
  static bool IsContainValue(const msg::SCBuildingSmelter& smelter, int value);
  bool IsResearchComplete(int buildingId, int craftId) const;
  static bool GetStateAlchemyLabState(CraftState state);
  // Whether the formula waits for a free line.
  bool IsWorking(int buildingId, int buildId, CraftState craftState) const;
  bool IsAlchemyLabProducting(int buildingId) const;
  bool IsAlchemyLabResearching(int buildingId) const;
  bool IsAlchemyLabProducComplete(int buildingId) const;
  // Each formula at work has its own; an absent one is made.
  BuildingTipModel::Timer GetBuildingTimeData(int formulaSn);
  static int64_t LeftTimeSum(const msg::SCBuildingSmelter& data, int buildId);
  // "xxx" when nothing is researched.
  std::string GetCraftItemIcon(int buildingId) const;

  // ---- The production window's choice of materials

  bool CanSelectMaterial() const { return m_CurrentNum < m_MaxLimit; }
  int m_MaxLimit = 0;
  int m_CurrentNum = 0;

  // ---- Gems

  static int GetBuildingSkipCost(int count, int skipCost, int remainTime, int allTime);
  int GetSkipResechingCost(int buildingId);
  void CSCompleteCraftResearch(int buildingId, int skipCost, bool show) const;
  void CSCompleteAlchemyLabResearch(int buildingId, bool show);
  static void GoShop(int buildingId, bool show);

  // ---- From the server

  void OnSCBuildingSmelter(const msg::SCBuildingSmelter& data);
  void SCBuildingTimer(const msg::SCSmelterBuildingTimer& timer);
  void SCCraftAddItem(const msg::SCCraftAddItem& data);
  void SCCraftDrawResearchItem(const msg::SCCraftDrawResearchItem& reply);
  void SCSmelterDrawItem(const msg::SCSmelterDrawItem& data);
  static void SCSmlterAlkashardsComp(const msg::SCSmlterAlkashardsComp& data);
  static void SCSmlterAlkashardsCompOpt(const msg::SCSmlterAlkashardsCompOpt& data);
  static void SCBuyExtraAlkashards(const msg::SCBuyExtraAlkashards& data);

  // ---- Requests

  static void CSSmelterDrawItem(int buildingId, int confId);
  static void CSSmlterBuildItem(int smlterSn, const std::vector<int>& consumeSn);
  static void CSSmlterAlkashardsComp();
  static void CSSmlterChangeCount(int buildingId, int formulaSn);
  static void CSSmlterAlkashardsCompOpt(int index);
  static void CSBuyExtraAlkashards(int formulaSn);

 private:
  void SetBuildingTimer(msg::SCBuildingSmelter& data, int formulaSn);

  std::map<int, Formulas> m_ConfCraftFormulaDict;
  std::vector<int> m_LevelOrder;
  std::map<int, Snapshot> m_SCBuildingAlchemyLabItems;
  std::map<int, BuildingTipModel::Timer> m_BuildingTimeDict;
  std::map<int, int> m_BuildTypeToCraftMaxLevel;
};
