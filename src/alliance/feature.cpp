#include "alliance/feature.h"

#include "alliance/model/alliance_model.h"
#include "alliance/model/sc_league_handler.h"
#include "core/session_reset.h"

void RegisterAlliance() {
  MessageManger::Add<SCLeagueHandler>();
  SessionReset::Add([] {
    AllianceModel::Instance().MyAllianceData().Clear();
    AllianceModel::Clear();
  });
}
