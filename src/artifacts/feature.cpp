#include "artifacts/feature.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/model/sc_equip_handler.h"
#include "battle/model/balance_copies.h"
#include "config/tables/conf_artifacts.h"
#include "core/session_reset.h"
#include "hotupdate/expose.h"

namespace {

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
  MessageManger::Add<SCEquipHandler>();
  ExposeToScripts();
  SessionReset::Add([] {
    ArtifactModel::Clear();
    BalanceCopies::Instance().BalanceArtifactData.Clear();
  });
}
