#include "artifacts/feature.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/model/sc_equip_handler.h"
#include "battle/model/balance_copies.h"
#include "config/tables/conf_artifacts.h"
#include "core/session_reset.h"
#include "hotupdate/expose.h"

void RegisterArtifacts() {
  SessionReset::Add([] {
    ArtifactModel::Clear();
    BalanceCopies::Instance().BalanceArtifactData.Clear();
  });
}
