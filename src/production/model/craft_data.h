// One formula as one forge building sees it: its state, and what the player's holdings would be
// after the units that a row adds to or takes from the queue before it sends the new count.
//
// Event: REFRESH_CRAFT_TOKEN with the std::shared_ptr<CraftData>, after each change of the queue.
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>

#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "production/model/formula_costs.h"
#include "production/model/production_state.h"
#include "protocol/messages_fwd.h"

struct ConfCraftFormula;

class CraftData : public FormulaCosts, public std::enable_shared_from_this<CraftData> {
 public:
  virtual ~CraftData() = default;

  // The building's snapshot must have been timed.
  void SetCraftData(std::shared_ptr<msg::SCBuildingCraft> snapshot, int buildingLevel,
                    Ptr<const ::ConfCraftFormula> formula);

  virtual ::CraftState CraftState() const;
  int CanCraftNum() const { return m_CanCraftNum; }
  const ::ConfCraftFormula& ConfCraftFormula() const { return *m_ConfCraftFormula; }
  // Null before SetCraftData.
  const Ptr<const ::ConfCraftFormula>& ConfCraftFormulaPtr() const { return m_ConfCraftFormula; }

  void InitTrainData();
  void SetTokenDict(int res, int num, int current);
  void RefreshItemInfo();
  void RefreshCraftTokenData();
  // -1 reserves one more unit, +1 gives one back; food and iron come back up to their storage.
  void ChangeCraftData(int state);

  // Whether the food or iron that would be left is at or above its storage already.
  bool IsTokenMax() const;

  int CraftId = 0;
  int StartTime = 0;
  int EndTime = 0;

 protected:
  // The formula, the level and the times of `time`, or now without one; then the costs.
  void BindFormula(int buildingLevel, Ptr<const ::ConfCraftFormula> formula,
                   BuildingTipModel::Timer time);

  int m_BuildingId = 0;
  int m_BuildingLevel = 0;

 private:
  int m_CanCraftNum = INT_MAX;
  std::shared_ptr<msg::SCBuildingCraft> m_SCBuildingCraft;
  BuildingTipModel::Timer m_BuildingTimeData;
  Ptr<const ::ConfCraftFormula> m_ConfCraftFormula;
};
