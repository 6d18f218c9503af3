// One formula of the training ground window: the hero it trains, its state, and the buttons that
// research it, train it, finish either with gems, collect, and change the number still queued.
#pragma once

#include "production/model/train_data.h"
#include "production/params.h"
#include "production/ui/formula_row.h"

struct ConfTrainningFormula;
struct TrainBuildings;
class TrainModel;

struct TrainRowSpec {
  using Data = TrainData;
  using Formula = ConfTrainningFormula;
  using Snapshot = msg::SCBuildingTrain;
  using Model = TrainModel;
  using Buildings = TrainBuildings;

  static const FormulaRowNames kNames;
  static constexpr char kProducingKey[] = "training_ground_train_panel_desc_001";
  static constexpr char kDoneKey[] = "training_ground_train_done";
  static constexpr char kStopTitle[] = "stop_training_title_001";
  static constexpr char kStopDesc[] = "stop_training_desc_001";
  static constexpr char kKeepLabel[] = "Btn_Name_Train";
  // A forced guide holds the finish time and price still.
  static constexpr bool kFinishWaitsForForcedGuide = true;
  static constexpr bool kOneJobAtATime = false;
  static const int kCollectGuideStep;

  static void Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                   Ptr<const Formula> formula);
  static CraftState StateOf(const Data& data);
  static void ShowFrame(Node& row, const Formula& formula);
  static void Change(Data& data, int units);
  static void OpenConsume(bool research, const std::shared_ptr<Snapshot>& snapshot,
                          const Ptr<const Formula>& formula);
  static void OpenCostTip(const std::shared_ptr<Data>& data);
  static void CompleteResearch(int buildingId);
  static void DrawResearch(int buildingId);
  static void CompleteProduction(int buildingId);
  static void SendFreeFinish(int buildingId);
  static void Collect(int buildingId);
  static void CollectForGuide(int buildingId);
  static void ChangeCount(int buildingId, int count);
};

extern template class FormulaRow<TrainRowSpec>;

class BuildTrainItemScript final : public FormulaRow<TrainRowSpec> {
 public:
  ::TrainState TrainState() const { return static_cast<::TrainState>(State()); }
  int TrainingCurNum() const;
  int TrainingMaxNum() const;
};
