#include "troops/feature.h"

#include "core/session_reset.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"

void RegisterTroops() {
  SessionReset::Add([] {
    TroopModel::Instance().Clear();
    TroopSelection::Clear();
  });
}
