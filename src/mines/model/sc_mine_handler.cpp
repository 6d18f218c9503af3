/*
 * Routes the mine war's server messages: state goes on to the models, and replies to the player's
 * requests become notifications, tips, a dialog or log lines. Register binds each message type
 * either to a static method here or to a small lambda that hands it straight to a model. Match and
 * view replies are copied into MineBattleModel before the notification goes out, so listeners can
 * read them there. A match reply is also checked against the current selection, so a late answer
 * for another target changes nothing.
 */
#include "mines/model/sc_mine_handler.h"

#include <algorithm>

#include "common/common_util.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "social/model/other_player_info_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

constexpr char kVideoDelivered[] = "HasGetRewardVideo";
constexpr char kEnergyImage[] = "2";

// The dialog about a mine that is gone: both of its buttons close it and the team info, and ask
// for the page again.
void LeaveTheDeletedMine() {
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  WindowManager::HideWindow(WindowType::Window_MineTeamInfo);
  Notify(ApplicationCMD::HIDE_MINE_OPERATE);
  // Asks for the page that the list is on, without a return to the first one, so the player keeps
  // their place.
  Mines().RequestMineInfo(Mines().mineListCurPage, false, true, false);
}

}  // namespace

void SCMineHandler::Register() {
  HOTFIX(this);
  On(&SCMineHandler::OnSCMineInit);
  On(&SCMineHandler::OnSCMineUpdate);
  On(&SCMineHandler::OnSCObtainCarReward);
  On<msg::SCMineInfos>([](const auto& reply) { Mines().GetMineInfos(reply); });
  On(&SCMineHandler::OnSCMineMatch);
  // A battle's inputs are the script layer's.
  On(OnSCMineBattle);
  On<msg::SCMineInfoUpdate>([](const auto& update) { Mines().SCMineInfoUpdate(update); });
  On(&SCMineHandler::OnSCMineView);
  On(&SCMineHandler::OnSCUseRecoverItem);
  On(OnSCNewMineApear);
  On<msg::SCMineDetailView>(
      [](const auto& reply) { OtherPlayerInfoModel::Instance().OnSCGetPlayerInfo(reply); });
  On<msg::SCMineRanking>([](const auto& reply) { RankModel::Instance().SCMineRanking(reply); });
  On<msg::SCMyMineRankingCollect>([](const auto& mine) {
    RankModel::Instance().SetMineCollectNumber(mine.getCollectAmount());
  });
  On(&SCMineHandler::OnSCCallTeamBack);
  On(&SCMineHandler::OnSCWatchVideoComplete);
  On(&SCMineHandler::OnSCClearNewLog);
}

void SCMineHandler::OnSCMineInit(const msg::SCMineInit& init) {
  HOTFIX(nullptr, init);
  MineBattleLogModel::Instance().OnMineBattleLogInit(&init);
  Mines().SCMineInit(init);
}

void SCMineHandler::OnSCMineUpdate(const msg::SCMineUpdate& update) {
  HOTFIX(nullptr, update);
  MineBattleLogModel::Instance().OnMineBattleLogUpdate(&update);
  Mines().SCMineUpdate(update);
}

void SCMineHandler::OnSCObtainCarReward(const msg::SCObtainCarReward& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) return TipManager::ShowErrorTip("collect error");
  // An amount of 0 is announced as 1, so listeners get at least 1; 250 passes unchanged.
  Notify(ApplicationCMD::MineCarCollectSuccess, std::max(1, reply.getCollectAmount()));
}

void SCMineHandler::OnSCMineMatch(const msg::SCMineMatch& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) {
    LogInfo("SCMineHandler OnSCMineMatch error {}", reply.getErrorCode());
    return CommonUtil::ShowMineErrorTip(reply.getErrorCode());
  }
  MineBattleModel& mines = Mines();
  const int type = reply.getPvpBattleType();
  // The reply must be of the kind that is selected now, an attack or a revenge. Otherwise it is
  // logged and dropped, and the match stored earlier stays.
  if (type != mines.mineBattleType) {
    return LogError("SCMineHandler OnSCMineMatch Fail: {} {}", type, mines.mineBattleType);
  }
  // Starts as the reply's own id, so a type that is neither Mine nor MineLog passes the comparison
  // below.
  int64_t expected = reply.getTargetId();
  if (type == MineBattleType::Mine) {
    // With nothing selected, -1 stands in and a reply with an ordinary id is refused. If mine 57
    // is selected and the reply is about mine 42, 42 != 57 and the reply is only logged.
    expected = mines.mCurClickMine ? mines.mCurClickMine->getMineId() : -1;
  } else if (type == MineBattleType::MineLog) {
    expected = mines.curClickMineBattleLog ? mines.curClickMineBattleLog->getId() : -1;
  }
  if (reply.getTargetId() != expected) {
    return LogError("SCMineHandler OnSCMineMatch Fail: {} {} {}", type, reply.getTargetId(),
                    expected);
  }
  const auto opponent = reply.getOpponentInfo();
  // The opponent is copied, so the record can outlive this reply. A reply without one clears the
  // previous match, and then no notification is sent, so listeners need not expect a null record
  // from it.
  mines.mMineMatchInfo = opponent ? std::make_shared<msg::DMineMatchInfo>(*opponent) : nullptr;
  mines.matchReward = reply.getRewards();
  if (mines.mMineMatchInfo) Notify(ApplicationCMD::MineMatch);
}

void SCMineHandler::OnSCMineView(const msg::SCMineView& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getResult()) {
    const auto opponent = reply.getOpponentInfo();
    // As with the match, a reply without an opponent clears the earlier view and stays silent.
    Mines().mMineViewInfo = opponent ? std::make_shared<msg::DMineMatchInfo>(*opponent) : nullptr;
    if (Mines().mMineViewInfo) Notify(ApplicationCMD::MineViewInfo);
    return;
  }
  const int code = reply.getErrorCode();
  // Only these two codes mean that the mine no longer exists; any other error is logged and shows
  // the player nothing.
  if (code != kMineGone && code != kMineRemoved) {
    return LogInfo("OnSCMineView====errorCode==={}", code);
  }
  // The actions capture nothing and reach windows and the model through static calls, so they need
  // no owning window and use Owner::Forever().
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{
                                .TitleID = Tr("UI_Windows_Minewar_entrance_title"),
                                .InfoID = Tr("UI_Windows_Minewar_msghint_mine_deleted"),
                                .OK = {Owner::Forever(), LeaveTheDeletedMine},
                                .CloseAc = {Owner::Forever(), LeaveTheDeletedMine},
                                .OKID = kOkKey,
                                .OpenType = OpenTwiceNotarizeType::OneOK,
                            });
}

void SCMineHandler::OnSCUseRecoverItem(const msg::SCUseRecoverItem& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) LogInfo("OnSCUseRecoverItem====errorCode==={}", reply.getErrorCode());
}

void SCMineHandler::OnSCCallTeamBack(const msg::SCCallTeamBack& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) return LogInfo("OnSCCallTeamBack====error==={}", reply.getErrorCode());
  Notify(ApplicationCMD::CALL_TEAM_SUCCESS);
}

void SCMineHandler::OnSCWatchVideoComplete(const msg::SCWatchVideoComplete& reply) {
  HOTFIX(nullptr, reply);
  // Set before the result is checked, so the flag says that a reply came, not that energy was
  // given.
  Service<Preferences>().SetInt(kVideoDelivered, 1);
  if (!reply.getResult()) {
    return LogInfo("OnSCWatchVideoComplete====error==={}", reply.getErrorCode());
  }
  TipManager::ShowRevertEnergyTip(Tr("get_mine_war_energy_txt"), Tr("tower_add_number_txt_001", 1),
                                  kEnergyImage);
  // Window_MineWarRecoverEnergy listens for this and closes itself together with the battle
  // result. A failed reply returns above, so those windows then stay open.
  Notify(ApplicationCMD::MINE_WAR_RECOVER_ENERGY_AD);
}

void SCMineHandler::OnSCClearNewLog(const msg::SCClearNewLog& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getResult()) return LogInfo("OnSCClearNewLog====success===");
  LogInfo("OnSCClearNewLog====error==={}", reply.getErrorCode());
}

void SCMineHandler::OnSCMineBattle(const msg::SCMineBattle& message) { HOTFIX(nullptr, message); }

void SCMineHandler::OnSCNewMineApear(const msg::SCNewMineApear& message) {
  HOTFIX(nullptr, message);
}
