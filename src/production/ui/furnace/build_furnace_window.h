// The window of an artifact furnace: its formulas, one row each, the player's iron and ore, and
// the artifacts that are made and wait.
#pragma once

#include "core/application_cmd.h"
#include "production/model/furnace_model.h"
#include "production/ui/furnace/build_furnace_item.h"
#include "production/ui/unit_building_window.h"

struct FurnaceWindowSpec {
  using Model = FurnaceModel;
  using Data = ArtifactFurnaceData;
  using Row = BuildFurnaceItemScript;
  using Snapshot = msg::SCBuildingFurnace;
  using Formulas = FurnaceModel::Formulas;

  static const UnitWindowTokens kTokens[2];
  static constexpr std::string_view kResearchComplete = ApplicationCMD::SCFurnaceResearchComplete;
  static constexpr std::string_view kDrawResearch = ApplicationCMD::SCFurnaceDrawResearchItem;
  static constexpr std::string_view kAdded = ApplicationCMD::SCFurnaceAddEquipment;
  static constexpr std::string_view kDrawn = ApplicationCMD::SCFurnaceDrawEquipment;
  static constexpr std::string_view kCancelled = ApplicationCMD::SCFurnaceCancelBuild;
  static constexpr char kOutputText[] = "Image_Satistics_Bg/Text";
  // The rows' guide targets stay.
  static constexpr bool kRemovesGuideTargets = false;
  // What is still to come is counted to the end that the player's queue changes have moved.
  static constexpr bool kCountsToServerEnd = false;

  static Formulas FormulasOf(int level);
  static std::shared_ptr<Snapshot> Get(int buildingId);
  static int WorkIndex(int buildingId);
  static bool HasPreviewRow(int level);
  static int Waiting(const Snapshot& snapshot);
  static void Collect(int buildingId);
  static void Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                   Ptr<const ConfArtifactFormula> formula);
  static CraftState StateOf(const Data& data);
};

extern template class UnitBuildingWindow<FurnaceWindowSpec>;

class Window_BuildFurnaceScript final : public UnitBuildingWindow<FurnaceWindowSpec> {};
