#include "mines/feature.h"

#include "core/session_reset.h"
#include "hotupdate/expose.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/sc_mine_handler.h"

void RegisterMines() {
  MessageManger::Add<SCMineHandler>();
  SessionReset::Add(MineBattleModel::ClearData);
  Expose("MineBattleModel.CastleReachLevel", &MineBattleModel::CastleReachLevel);
  Expose("MineBattleModel.IsUnlock", &MineBattleModel::IsUnlock);
  Expose("MineBattleModel.IsMineWarClose", &MineBattleModel::IsMineWarClose);
  Expose("MineBattleModel.RequestMineInfo", &MineBattleModel::RequestMineInfo);
  Expose("MineBattleModel.SetRedDot", &MineBattleModel::SetRedDot);
}
