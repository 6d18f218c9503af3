/*
 * Fits the shared UnitBuildingWindow template to the artifact furnace. The template is
 * instantiated here with FurnaceWindowSpec, so its furnace-specific questions are answered by the
 * static functions below. They forward to the FurnaceModel singleton, or read and fill the
 * ArtifactFurnaceData and snapshot they are handed. The spec keeps no changing state itself;
 * kTokens is a constant table for the two resource counters.
 */
#include "production/ui/furnace/build_furnace_window.h"

#include "config/tables/conf_artifact_formula.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/artifact_furnace_data.h"
#include "production/ui/unit_building_window.inl"
#include "script/hot_fix.h"

// Each capacity is a function, so PlayerModel is asked when the function is called and not while
// this table is initialised. Ore has neither bar nor capacity: a slider needs a maximum to fill
// against, so keep the two fields set or null together.
const UnitWindowTokens FurnaceWindowSpec::kTokens[2] = {
    {.button = "Rect_Top/Rect_Mineral",
     .icon = "Rect_Top/Rect_Mineral/Image_Mineral",
     .icon_sprite = "icon_resource_iron",
     .number = "Rect_Top/Rect_Mineral/Text_MineralNum",
     .bar = "Rect_Top/Rect_Mineral/Slider_SliderMineral",
     .token = TokenType::Mineral,
     .capacity = [] { return PlayerModel::Instance().Max_Mineral(); },
     .tip_title = "ui_tips_title_Iron",
     .tip_text = "ui_tips_content_Iron",
     .tip_shows_capacity_short = true},
    {.button = "Rect_Top/Rect_Ore",
     .icon = "Rect_Top/Rect_Ore/Image_Ore",
     .icon_sprite = "icon_resource_ore",
     .number = "Rect_Top/Rect_Ore/Text_OreNum",
     .bar = nullptr,
     .token = TokenType::Ore,
     .capacity = nullptr,
     .tip_title = "ui_tips_title_Ores",
     .tip_text = "ui_tips_content_tips_ore",
     .tip_shows_capacity_short = false},
};

FurnaceWindowSpec::Formulas FurnaceWindowSpec::FormulasOf(int level) {
  HOTFIX_RETURN(nullptr, level);
  return FurnaceModel::Instance().GetConfArtifactFormulas(level);
}

std::shared_ptr<FurnaceWindowSpec::Snapshot> FurnaceWindowSpec::Get(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  return FurnaceModel::Instance().GetBuildingFurnace(buildingId);
}

int FurnaceWindowSpec::WorkIndex(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  return FurnaceModel::Instance().GetFurnaceingIndex(buildingId);
}

bool FurnaceWindowSpec::HasPreviewRow(int level) {
  HOTFIX_RETURN(nullptr, level);
  return FurnaceModel::Instance().HasPreviewRow(level);
}

int FurnaceWindowSpec::Waiting(const Snapshot& snapshot) {
  HOTFIX_RETURN(nullptr, snapshot);
  return static_cast<int>(snapshot.getEquipmentIds().size());
}

void FurnaceWindowSpec::Collect(int buildingId) {
  HOTFIX(nullptr, buildingId);
  FurnaceModel::Instance().CSFurnaceDrawCollect(buildingId);
}

// The pointers arrive by value, so the moves give away this function's own copies and the caller's
// stay valid.
void FurnaceWindowSpec::Bind(Data& data, std::shared_ptr<Snapshot> snapshot, int level,
                             Ptr<const ConfArtifactFormula> formula) {
  HOTFIX(nullptr, data, snapshot, level, formula);
  data.SetArtifactFurnaceData(std::move(snapshot), level, std::move(formula));
}

// The cast goes by number. The furnace states and CraftState must keep matching values, because
// reordering one alone would still compile and show the wrong state.
CraftState FurnaceWindowSpec::StateOf(const Data& data) {
  HOTFIX_RETURN(nullptr, data);
  return static_cast<CraftState>(data.FurnaceState());
}

// Pairs with the extern template in the header. The template's bodies come from the .inl included
// above, and without this line users of the header would not link.
template class UnitBuildingWindow<FurnaceWindowSpec>;
