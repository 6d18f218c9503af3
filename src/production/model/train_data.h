// One training formula as one training ground sees it: its state, and what the player's holdings
// would be after the units that a row adds to or takes from the queue before it sends the count.
//
// Event: REFRESH_TRAIN_TOKEN with the std::shared_ptr<TrainData>, after each change of the queue.
#pragma once

#include "production/model/formula_view.h"
#include "protocol/messages_fwd.h"

struct ConfTrainningFormula;
class TrainModel;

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

class TrainData final
    : public FormulaView<TrainData, TrainModel, msg::SCBuildingTrain, ::ConfTrainningFormula> {
 public:
  // The building's snapshot must have been timed.
  void SetTrainData(std::shared_ptr<msg::SCBuildingTrain> snapshot, int buildingLevel,
                    Ptr<const ::ConfTrainningFormula> formula);

  ::TrainState TrainState() const;
  int CanTrainNum() const;
  const ::ConfTrainningFormula& ConfTrainningFormula() const { return *m_Formula; }

  // -1 for one more unit, +1 for one fewer, 0 only to tell the windows.
  void ChangeTrainData(int units);
  // Whether giving one unit back would push food or trainees past their storage.
  bool IsTokenMax() const;
};
