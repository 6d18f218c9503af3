// The client's copy of the forges: the server's last snapshot of each building, changed in place by
// the pushes that follow it, the times derived from it, the gem price of finishing at once and the
// requests. The forge and the hunter lodge share it, and the alchemy lab borrows from it.
//
// Events: CRAFT_RESEARCH_COMPLETE with an SCCraftResearchComplete, CRAFT_DRAW_RESEARCH with an
// SCCraftDrawResearchItem, CRAFT_ADD_ITEM and CRAFT_CANCEL_BUILD with the building's Snapshot,
// CRAFT_DRAW_ITEM with an SCCraftDrawItem.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "protocol/messages_fwd.h"

struct ConfCraftFormula;

// The functions of HomeModel::CSExchangeFunc that pay for the forge's work.
struct CraftExchangeFunc {
  static constexpr int kResearch = 3;    // building, formula
  static constexpr int kProduction = 4;  // building, formula, count
};

// The forge's steps of the tutorial.
struct ForgeGuideStep {
  static constexpr int kCraftButton = 400007;
  static constexpr int kConfirm = 400008;  // Also: the production has started.
  static constexpr int kFreeFinish = 400009;
  static constexpr int kDone = 400010;
};

class CraftModel final : public Singleton<CraftModel> {
 public:
  using Snapshot = std::shared_ptr<msg::SCBuildingCraft>;
  using Formulas = std::vector<Ptr<const ConfCraftFormula>>;

  CraftModel();

  // ---- The formulas

  void InitConfig();
  // Those of the class up to two levels above the building, and one of the top level when the
  // class goes higher. Remembers where each is in the list, for GetCraftingIndex.
  Formulas GetConfCraftFormulas(int level, int buildingClass);
  int GetCraftMaxLevel(int buildingClass) const;
  // Whether the list of that level and class ends in the preview of the top level.
  bool HasPreviewRow(int level, int buildingClass) const;

  // ---- The buildings. A building without a snapshot gives null, false or 0

  Snapshot GetBuildingCraft(int buildingId) const;
  BuildingTipModel::Timer GetBuildingTimeData(int buildingId) const;
  bool IsResearching(int craftSn) const;
  bool IsResearchComplete(int buildingId, int craftSn) const;
  // Where the formula at work is in the last list.
  int GetCraftingIndex(int buildingId) const;
  // Whether the building works on another formula.
  bool IsWorking(int buildingId, int craftSn) const;
  int64_t GetBuildingRemianTime(int buildingId) const;
  // The gems that finish the running job now.
  int GetBuildingSkipCost(int buildingId) const;
  static int GetBuildingSkipCost(int count, int skipCost, int remaining, int total);
  int GetBuildingResearchSkipCost(const msg::SCBuildingCraft& snapshot) const;
  int GetBuildingCraftSkipCost(const msg::SCBuildingCraft& snapshot) const;
  // "xxx" when nothing is at work.
  std::string GetCraftItemIcon(int buildingId) const;

  // ---- From the server, and from the offline tutorial

  void SCBuildingCraft(const msg::SCBuildingCraft& snapshot);
  void SCBuildingTimer(const msg::SCBuildingTimer& timer);
  void SetBuildingTimer(int buildingId, int type, int64_t left, int craftSn);
  void SetBuildingTimer(msg::SCBuildingCraft& snapshot);
  void SCCraftResearchComplete(const msg::SCCraftResearchComplete& push);
  void SCCraftDrawResearchItem(const msg::SCCraftDrawResearchItem& reply);
  void SCCraftAddItem(const msg::SCCraftAddItem& push);
  void SCCraftCancelBuild(const msg::SCCraftCancelBuild& push);
  void SetCraftDrawItem(const msg::SCCraftDrawItem& reply);

  // ---- Requests. The model checks nothing: refusals are the server's

  static void CSCraftResearchItem(int buildingId, int craftSn);
  static void CSCancelCraftResearch(int buildingId);
  static void CSCraftDrawResearchItem(int buildingId);
  static void CSCraftBuildItem(int buildingId, int craftSn);
  // The new number queued; 0 stops the production. It waits for no reply.
  static void CSCraftChangeCount(int buildingId, int count);
  static void CSCraftDrawItem(int buildingId);
  // These ask before they spend gems. With `show`, leaving the gem shop reopens the forge window.
  void CSCompleteCraftResearch(int buildingId, bool show) const;
  void CSCompleteCraftBuildItem(int buildingId, bool show) const;
  // Whatever runs, from the building's ring.
  void CSCompleteCraft(int buildingId) const;
  // The collect button and the balloon: the research when there is one, else the items.
  void CSCraftCollect(int buildingId) const;
  static void GoShop(int buildingId, bool show);

 private:
  void CompleteWithGems(int buildingId, bool show, const msg_base& request) const;

  std::map<int, Formulas> m_ConfCraftFormulaDict;
  std::vector<int> m_LevelOrder;  // The levels of the dictionary as they first come in the table.
  std::map<int, int> m_CraftingIndexDict;
  std::map<int, Snapshot> m_SCBuildingCrafts;
  std::map<int, BuildingTipModel::Timer> m_BuildingTimeDict;
  std::vector<int> m_ResearchIdList;
  std::map<int, int> m_BuildTypeToCraftMaxLevel;
};
