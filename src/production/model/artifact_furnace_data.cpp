/*
 * Fits the shared FormulaView to the artifact furnace: binding, queue changes and costs pass
 * straight to the base.
 */
#include "production/model/artifact_furnace_data.h"

#include "config/tables/conf_artifact_formula.h"
#include "production/model/furnace_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"

void ArtifactFurnaceData::SetArtifactFurnaceData(
    std::shared_ptr<msg::SCBuildingFurnace> buildingFurnace, int buildingLevel,
    Ptr<const ::ConfArtifactFormula> formula) {
  Bind(std::move(buildingFurnace), buildingLevel, std::move(formula));
}

FurnaceState ArtifactFurnaceData::FurnaceState() const {
  // The cast needs the base's state numbers to match this enum's values. The snapshot is
  // dereferenced, so it must be bound first.
  return static_cast<::FurnaceState>(State(m_Snapshot->getEquipmentIds()));
}

void ArtifactFurnaceData::ChangeCraftData(int state) { Change(state); }

void ArtifactFurnaceData::InitArtifactFurnace() { InitCosts(); }
