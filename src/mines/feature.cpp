#include "mines/feature.h"

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/sc_mine_handler.h"
#include "mines/ui/mine_list_window.h"
#include "mines/ui/mine_log_windows.h"
#include "mines/ui/mine_rank_window.h"
#include "mines/ui/mine_small_windows.h"
#include "mines/ui/mine_team_info_window.h"
#include "mines/ui/mine_war_ready_window.h"
#include "ui/framework/window_registry.h"

void RegisterMines() {
  RegisterComponent<MineWarTeamItemScript>("MineWarTeamItemScript");
  RegisterComponent<MineListItem>("MineListItem");
  RegisterComponent<MineListItemElem>("MineListItemElem");
  RegisterComponent<MineBattleLogItemScript>("MineBattleLogItemScript");
  RegisterComponent<MineBattleLogBonusItemScript>("MineBattleLogBonusItemScript");
  BindWindow<Window_MineBattleLog>(WindowType::Window_MineBattleLog);
  BindWindow<Window_MineWarRule>(WindowType::Window_MineWarRule);
  BindWindow<Window_MineWarReadyScript>(WindowType::Window_MineWarReady);
  BindWindow<Window_MineListScript>(WindowType::Window_MineList);
  BindWindow<Window_MineOperate>(WindowType::Window_MineOperate);
  BindWindow<Window_MineCar>(WindowType::Window_MineCar);
  RegisterComponent<MineBattleReadyBonusItemScript>("MineBattleReadyBonusItemScript");
  BindWindow<Window_MineOutOfEnergyScript>(WindowType::Window_MineOutOfEnergy);
  RegisterComponent<MineRankItem>("MineRankItem");
  BindWindow<Window_MineRank>(WindowType::Window_MineRank);
  BindWindow<Window_MineTeamInfo>(WindowType::Window_MineTeamInfo);

  MessageManger::Add<SCMineHandler>();
  // A change of account forgets everything of the last one, not only what the war's own clear
  // resets.
  SessionReset::Add([] {
    MineBattleModel::Clear();
    MineBattleLogModel::Clear();
    RankModel::Clear();
  });
  Expose("MineBattleModel.CastleReachLevel", &MineBattleModel::CastleReachLevel);
  Expose("MineBattleModel.IsUnlock", &MineBattleModel::IsUnlock);
  Expose("MineBattleModel.IsMineWarClose", &MineBattleModel::IsMineWarClose);
  Expose("MineBattleModel.RequestMineInfo", &MineBattleModel::RequestMineInfo);
  Expose("MineBattleModel.SetRedDot", &MineBattleModel::SetRedDot);
}
