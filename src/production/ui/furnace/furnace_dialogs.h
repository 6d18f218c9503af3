// The small windows of the artifact furnace: what a research or an artifact costs, what more would
// cost when the queue cannot grow, what was just researched, and the artifacts just collected.
#pragma once

#include <memory>
#include <vector>

#include "artifacts/params.h"
#include "assets/record_unload_assets_table.h"
#include "production/params.h"
#include "production/ui/collected_pages.h"
#include "production/ui/cost_cells.h"
#include "production/ui/forge/forge_dialogs.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_type.h"

class ArtifactFurnaceData;
class Image;
class Label;
struct ConfArtifacts;

// Checks the costs, then sends the research or the production, or hands a shortfall to the
// payment or to the mine war.
class Window_BuildFurnaceConsumeScript final : public ConsumeWindow {
 public:
  using Param = BuildFurnaceConsumeParam;

  Window_BuildFurnaceConsumeScript();

 private:
  void OnData() override;

  void UpdateView();
  void OnConfirmClick() override;
  // Whether the dialog is done.
  bool ConfirmCraft();
  bool ConfirmResearch();
  int BuildingId() const;

  FurnaceConsumeType m_ConsumeType = FurnaceConsumeType::None;
  std::shared_ptr<msg::SCBuildingFurnace> m_SCBuildingFurnace;
  Ptr<const ConfArtifactFormula> m_ConfArtifactFormula;
};

// Takes the formula's sn.
class Window_BuildFurnaceResearchDone final : public CraftResultWindow {
 public:
  Window_BuildFurnaceResearchDone()
      : CraftResultWindow("Rect_Artifact/Item/Icon", "Rect_Artifact/Title/Num") {}

 private:
  void OnData() override;
};

// What one more artifact would take, against what the row's reservations leave.
class Window_BuildFurnaceCostConsumeTip final : public CostTipWindow {
 public:
  using Param = std::shared_ptr<ArtifactFurnaceData>;

 private:
  void OnData() override;

  std::shared_ptr<ArtifactFurnaceData> m_ArtifactFurnaceData;
};

// One artifact of the collected artifacts' grid.
class BuildFurnaceArtifactItemScript final : public CollectedCard {
 public:
  void SetData(const ArtifactPtr& artifact);
  // Only redraws.
  void SetData(const ConfArtifacts& artifact);
  void Show();
  void Hide();
};

// The artifacts just collected: each kind in the artifact window, then all in a grid.
struct MadeArtifacts {
  using Param = BuildFurnaceArtifactsParam;
  using Record = ArtifactPtr;
  using Cell = BuildFurnaceArtifactItemScript;
  static constexpr int kOwnWindow = WindowType::Window_BuildFurnaceArtifacts;
  static constexpr int kBuildingWindow = WindowType::Window_BuildFurnace;
  static constexpr const char* kTitle = "artifact_collected_title";
  static std::vector<int> Ids(const Param& param) { return param.ArtifactIds; }
  static Record Make(int sn);
  // False for an artifact without a table row, which has no page.
  static bool OpenPage(const Record& artifact, Action ok, Action ok_all);
  static void Fill(Cell& cell, const Record& artifact);
  static std::string Name(const Record& artifact);
};

extern template class CollectedPages<MadeArtifacts>;

class Window_BuildFurnaceArtifacts final : public CollectedPages<MadeArtifacts> {};
