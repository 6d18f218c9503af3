// One formula of the artifact furnace window: the artifact it makes, its state, and the buttons
// that research it, make it, finish either with gems, collect, and change the number still queued.
#pragma once

#include "production/model/artifact_furnace_data.h"
#include "production/params.h"
#include "production/ui/formula_row.h"

struct ConfArtifactFormula;
struct FurnaceBuildings;
class FurnaceModel;

struct FurnaceRowSpec {
  using Data = ArtifactFurnaceData;
  using Formula = ConfArtifactFormula;
  using Snapshot = msg::SCBuildingFurnace;
  using Model = FurnaceModel;
  using Buildings = FurnaceBuildings;

  static const FormulaRowNames kNames;
  static constexpr char kProducingKey[] = "artifact_craft_panel_desc_001";
  static constexpr char kDoneKey[] = "artifact_craft_done";
  static constexpr char kStopTitle[] = "stop_training_artifact_title_001";
  static constexpr char kStopDesc[] = "stop_training_artifact_desc_001";
  static constexpr char kKeepLabel[] = "UI_Artifact_Window_BagScript_07";
  // The finish time and price run on during a guide too.
  static constexpr bool kFinishWaitsForForcedGuide = false;
  // A research and a production do not run side by side.
  static constexpr bool kOneJobAtATime = true;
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

extern template class FormulaRow<FurnaceRowSpec>;

class BuildFurnaceItemScript final : public FormulaRow<FurnaceRowSpec> {
 public:
  ::FurnaceState FurnaceState() const { return static_cast<::FurnaceState>(State()); }
  int CraftingCurNum() const;
  int CraftingMaxNum() const;
};
