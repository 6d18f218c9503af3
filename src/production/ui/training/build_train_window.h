// The window of a training ground: its formulas, one row each, the player's food and trainees,
// and the heroes that are trained and wait.
#pragma once

#include "core/application_cmd.h"
#include "production/model/train_model.h"
#include "production/ui/training/build_train_item.h"
#include "production/ui/unit_building_window.h"

struct TrainWindowSpec {
  using Model = TrainModel;
  using Data = TrainData;
  using Row = BuildTrainItemScript;
  using Snapshot = msg::SCBuildingTrain;
  using Formulas = TrainModel::Formulas;

  static const UnitWindowTokens kTokens[2];
  static constexpr std::string_view kResearchComplete = ApplicationCMD::TRAIN_RESEARCH_COMPLETE;
  static constexpr std::string_view kDrawResearch = ApplicationCMD::TRAIN_DRAW_RESEARCH;
  static constexpr std::string_view kAdded = ApplicationCMD::TRAIN_ADD_HERO;
  static constexpr std::string_view kDrawn = ApplicationCMD::TRAIN_DRAW_HERO;
  static constexpr std::string_view kCancelled = ApplicationCMD::TRAIN_CANCEL_BUILD;
  static constexpr char kOutputText[] = "Image_Satistics_Bg/Text_Output_info";
  static constexpr bool kRemovesGuideTargets = true;
  // What is still to come is counted to the building's end as the server timed it.
  static constexpr bool kCountsToServerEnd = true;

  static Formulas FormulasOf(int level);
  static std::shared_ptr<Snapshot> Get(int buildingId);
  static int WorkIndex(int buildingId);
  static bool HasPreviewRow(int level);
  static int Waiting(const Snapshot& snapshot);
  static void Collect(int buildingId);
  static void Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                   Ptr<const ConfTrainningFormula> formula);
  static CraftState StateOf(const Data& data);
};

extern template class UnitBuildingWindow<TrainWindowSpec>;

class Window_BuildTrainScript final : public UnitBuildingWindow<TrainWindowSpec> {};
