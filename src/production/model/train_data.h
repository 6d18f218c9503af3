// One training formula as one training ground sees it: its state, and what the player's holdings
// would be after the units that a row adds to or takes from the queue before it sends the count.
//
// Event: REFRESH_TRAIN_TOKEN with the std::shared_ptr<TrainData>, after each change of the queue.
#pragma once

#include <climits>
#include <memory>

#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "production/model/formula_costs.h"
#include "production/model/production_state.h"
#include "protocol/messages_fwd.h"

struct ConfTrainningFormula;

// The training ground's names of the states.
enum class TrainState {
  None = 0,
  Lock = 1,
  Research = 2,
  Researching = 3,
  ResearchWaiting = 4,
  ResearchDone = 5,
  Train = 6,
  Training = 7,
  TrainDone = 8,
};

class TrainData : public FormulaCosts, public std::enable_shared_from_this<TrainData> {
 public:
  // The building's snapshot must have been timed.
  void SetTrainData(std::shared_ptr<msg::SCBuildingTrain> snapshot, int buildingLevel,
                    Ptr<const ::ConfTrainningFormula> formula);

  ::TrainState TrainState() const;
  int CanTrainNum() const { return m_CanTrainNum; }
  const ::ConfTrainningFormula& ConfTrainningFormula() const { return *m_ConfTrainningFormula; }
  // False before SetTrainData.
  bool HasFormula() const { return static_cast<bool>(m_ConfTrainningFormula); }

  // -1 for one more unit, +1 for one fewer, 0 only to tell the windows.
  void ChangeTrainData(int units);
  // Whether giving one unit back would push food or trainees past their storage.
  bool IsTokenMax() const;

  int Id = 0;
  int StartTime = 0;
  int EndTime = 0;

 private:
  void InitCosts();

  int m_CanTrainNum = INT_MAX;
  std::shared_ptr<msg::SCBuildingTrain> m_SCBuildingTrain;
  int m_BuildingId = 0;
  int m_BuildingLevel = 0;
  BuildingTipModel::Timer m_BuildingTimeData;
  Ptr<const ::ConfTrainningFormula> m_ConfTrainningFormula;
};
