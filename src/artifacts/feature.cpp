/*
 * Connects the artifact feature to the rest of the client: its components and windows to the
 * registries, its equip handler to the message manager, and its model to the script layer. It also
 * adds the clean-up of the feature's data to the session reset. RegisterFeatures calls the one
 * public function at launch, before the root node is created.
 */
#include "artifacts/feature.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/model/sc_equip_handler.h"
#include "artifacts/ui/artifact_animation_window.h"
#include "artifacts/ui/artifact_cards.h"
#include "artifacts/ui/artifact_evolve_result_window.h"
#include "artifacts/ui/artifact_evolve_window.h"
#include "artifacts/ui/artifact_info_window.h"
#include "artifacts/ui/artifact_inventory_window.h"
#include "artifacts/ui/artifact_level_up_result_window.h"
#include "artifacts/ui/artifact_level_up_window.h"
#include "artifacts/ui/artifact_lines.h"
#include "battle/model/balance_copies.h"
#include "config/tables/conf_artifacts.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "ui/framework/window_registry.h"

namespace {

// The string is the name a component is registered under, so renaming a class does not require
// changing it, and changing it alters what a lookup must ask for.
void RegisterComponents() {
  RegisterComponent<ArtifactColorControl>("ArtifactColorControl");
  RegisterComponent<ArtifactEvolveSkillItem1Script>("ArtifactEvolveSkillItem1Script");
  RegisterComponent<ArtifactEvolveSkillItem2Script>("ArtifactEvolveSkillItem2Script");
  RegisterComponent<ArtifactItem1Script>("ArtifactItem1Script");
  RegisterComponent<ArtifactItem2Script>("ArtifactItem2Script");
  RegisterComponent<ArtifactItemForBagScript>("ArtifactItemForBagScript");
  RegisterComponent<ArtifactItemRow>("ArtifactItemRow");
  RegisterComponent<ArtifactPropertyItemScript>("ArtifactPropertyItemScript");
}

// Functions of ArtifactModel carry its name as a prefix, while the accessors of ArtifactData are
// exposed under their bare names. Scripts depend on these strings, so they must outlive a rename
// in C++.
void ExposeToScripts() {
  Expose("ArtifactModel.GetArtifactData", &ArtifactModel::GetArtifactData);
  Expose("ArtifactModel.GetSameRelationArtifact", &ArtifactModel::GetSameRelationArtifact);
  Expose("ArtifactModel.IsOpen", &ArtifactModel::IsOpen);
  ExposeMethod("Id", &ArtifactData::Id);
  ExposeMethod("Level", &ArtifactData::Level);
  ExposeMethod("Power", &ArtifactData::Power);
  ExposeMethod("ConfArtifacts", &ArtifactData::ConfArtifacts);
}

}  // namespace

void RegisterArtifacts() {
  RegisterComponents();
  BindWindow<Window_ArtifactInventoryScript>(WindowType::Window_ArtifactInventory);
  BindWindow<Window_ArtifactInfoScript>(WindowType::Window_ArtifactInfo);
  BindWindow<Window_ArtifactLevelUpScript>(WindowType::Window_ArtifactLevelUp);
  BindWindow<Window_ArtifactLevelUpResultScript>(WindowType::Window_ArtifactLevelUpResult);
  BindWindow<Window_ArtifactAnimationScript>(WindowType::Window_ArtifactAnimation);
  BindWindow<Window_ArtifactEvolveScript>(WindowType::Window_ArtifactEvolve);
  BindWindow<Window_ArtifactEvolveResultScript>(WindowType::Window_ArtifactEvolveResult);
  MessageManger::Add<SCEquipHandler>();
  ExposeToScripts();
  // Adds a callback and clears nothing now. The model and the battle's balanced artifact copies
  // are emptied together, so that neither keeps artifacts the other has dropped.
  SessionReset::Add([] {
    ArtifactModel::Clear();
    BalanceCopies::Instance().BalanceArtifactData.Clear();
  });
}
