/*
 * Connects the mine war to the rest of the game through one entry point, RegisterMines(). It binds
 * window types to their classes, registers row components by name, adds the message handler and a
 * reset for account changes, then publishes functions to the script layer. Those functions hold no
 * state of their own: they read the singletons MineBattleModel, MineBattleLogModel and RankModel,
 * or pack their arguments into a window's param and show that window.
 */
#include "mines/feature.h"

#include "assets/asset_resource_manager.h"
#include "battle/model/battle_server_model.h"
#include "campaign/map_params.h"
#include "common/common_util.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_field.h"
#include "hotupdate/expose_param.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/sc_mine_handler.h"
#include "mines/ui/mine_battle_result_window.h"
#include "mines/ui/mine_level_drop_down.h"
#include "mines/ui/mine_list_window.h"
#include "mines/ui/mine_log_windows.h"
#include "mines/ui/mine_rank_window.h"
#include "mines/ui/mine_small_windows.h"
#include "mines/ui/mine_team_info_window.h"
#include "mines/ui/mine_war_ready_window.h"
#include "player/params.h"
#include "protocol/common.pb.h"
#include "protocol/mines.pb.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_registry.h"

namespace {

// Layout of one bonus row, which must carry MineBattleReadyBonusItemScript because Create below
// requires that component of it.
constexpr char kBonusRow[] = "Window_MineBattle/MineBattleReadyBonusItem";
// Item id handed to the refill window when a team has run out of energy.
constexpr int kEnergyItem = 4004;

// What the script layer's ready-to-battle window, quest map and battle need of the mine war.
void ExposeToScripts() {
  using M = MineBattleModel;
  // The string is the name scripts see and does not follow a rename of the C++ member. The first
  // four functions are static, while RequestMineInfo, SetRedDot, GetEnergyByTeamId and IsOccupying
  // work on the model object.
  Expose("MineBattleModel.CastleReachLevel", &M::CastleReachLevel);
  Expose("MineBattleModel.IsUnlock", &M::IsUnlock);
  // More than a question: when the war is switched off this also shows the closed notice, so a
  // script that only wants the state should ask IsMineWarSwitch.
  Expose("MineBattleModel.IsMineWarClose", &M::IsMineWarClose);
  Expose("MineBattleModel.IsMineWarSwitch", &M::IsMineWarSwitch);
  Expose("MineBattleModel.RequestMineInfo", &M::RequestMineInfo);
  Expose("MineBattleModel.SetRedDot", &M::SetRedDot);
  Expose("MineBattleModel.GetEnergyByTeamId", &M::GetEnergyByTeamId);
  Expose("MineBattleModel.IsOccupying", &M::IsOccupying);
  // PlainName takes a view, so the lambda receives an owning string that lives through the call.
  // The result is a new string and does not point into the argument.
  Expose("MineBattleModel.PlainName", [](const std::string& name) { return M::PlainName(name); });
  // Hands out plain ids instead of the message records, in the order of the team list. Empty
  // entries are skipped, so teams 3, none, 5 give {3, 5}.
  Expose("MineBattleModel.TeamIds", [] {
    std::vector<int> ids;
    for (const auto& team : M::Instance().mMineTeamList) {
      if (team) ids.push_back(team->getTeamId());
    }
    return ids;
  });
  ExposeField("MineBattleModel.mMineMatchInfo", &M::mMineMatchInfo);
  ExposeField("MineBattleModel.matchReward", &M::matchReward);
  ExposeField("MineBattleModel.mineBattleType", &M::mineBattleType);
  ExposeField("MineBattleModel.mCurClickMine", &M::mCurClickMine);
  ExposeField("MineBattleModel.curClickMineBattleLog", &M::curClickMineBattleLog);
  ExposeField("MineBattleModel.currentJoinBattleTeamId", &M::currentJoinBattleTeamId);
  ExposeField("MineBattleModel.mineListCurPage", &M::mineListCurPage);
  // Enums cross to the scripts as int. MineReadyToBattle.EditTeam takes the same number back and
  // casts it to the enum again.
  ExposeMethod("OpenMineReadyToBattleType", [](const MineReadyToBattleParam& param) {
    return static_cast<int>(param.OpenMineReadyToBattleType);
  });
  ExposeMethod("logId", [](const MineReadyToBattleParam& param) { return param.logId; });
  ExposeMethod("pvpBattleType",
               [](const MineReadyToBattleParam& param) { return param.pvpBattleType; });
  ExposeMethod("teamId", [](const EditTeamParamMineWar& param) { return param.teamId; });
  ExposeMethod("QuestMapState",
               [](const QuestMapParam& param) { return static_cast<int>(param.QuestMapState); });
  ExposeMethod("pageId", [](const QuestMapParam& param) { return param.pageId; });
  Expose("CommonUtil.ShowMineErrorTip", &CommonUtil::ShowMineErrorTip);
  // Shared ownership lets the script side hold the animation across calls; OnOpen and OnClose
  // below are then called on that same object.
  Expose("MineListLvAnim.New",
         [](const Ref<Node>& root) { return std::make_shared<MineListLvAnim>(root); });
  ExposeMethod("OnOpen", &MineListLvAnim::OnOpen);
  ExposeMethod("OnClose", &MineListLvAnim::OnClose);
  // To the team editor, which brings the ready-to-battle window back when it closes.
  Expose("MineReadyToBattle.EditTeam",
         [](int64_t logId, int pvpBattleType, int openType, int teamId) {
           // The first window and param describe where to return to, the second pair what opens
           // now. The param for the way back is therefore built here in full, from the log id,
           // battle type and open type of the window being left. The cast does not check openType,
           // which has to be a number that belongs to the enum.
           WindowMemoryManager::ShowWindow(
               WindowType::Window_MineReadyToBattle,
               MineReadyToBattleParam{
                   .OpenMineReadyToBattleType = static_cast<OpenMineReadyToBattleType>(openType),
                   .logId = logId,
                   .pvpBattleType = pvpBattleType},
               WindowType::Window_EditTeamMineWar, EditTeamParamMineWar{.teamId = teamId});
         });
  Expose("MineBattleReadyBonusItemScript.Create", [](const Ref<Node>& parent) {
    return InstantiateUI(kBonusRow, parent)->Require<MineBattleReadyBonusItemScript>();
  });
  ExposeMethod("SetData", [](MineBattleReadyBonusItemScript& row, const std::string& rewards) {
    row.SetData(rewards);
  });
  // A team without energy: a flask refills it, or the window only closes.
  Expose("MineOutOfEnergy.ShowForTeam",
         [](int teamId, const std::string& title, const std::string& desc, const std::string& use,
            const std::string& close) {
           // The left button uses a flask and the first right button closes. The middle and second
           // right buttons get neither text nor handler here and keep the defaults of the param.
           WindowManager::ShowWindow(
               WindowType::Window_MineOutOfEnergy,
               MineOutOfEnergyParam{
                   .Type = MineTwiceNotarizeType::Two,
                   .TitleText = title,
                   .DescText = desc,
                   .LeftText = use,
                   .OnLeftClick = {Owner::Forever(),
                                   [teamId] {
                                     // Runs on the click, long after the exposed call has
                                     // returned, so teamId is captured by value. Nothing else is
                                     // captured, which is why the handler can be bound to
                                     // Owner::Forever() and needs no living object.
                                     WindowManager::ShowWindow(
                                         WindowType::Window_AddVit,
                                         AddVitParam{.itemId = kEnergyItem, .mineTeamId = teamId});
                                   }},
                   .RightText1 = close,
               });
         });
  using OutOfEnergy = MineOutOfEnergyParam;
  // Scripts reach the fields of this param by these names, so a field added to the struct needs a
  // line of its own here before a script can use it.
  ExposeWindowParam<OutOfEnergy>(WindowType::Window_MineOutOfEnergy,
                                 ParamField("Type", &OutOfEnergy::Type),
                                 ParamField("TitleText", &OutOfEnergy::TitleText),
                                 ParamField("DescText", &OutOfEnergy::DescText),
                                 ParamField("LeftText", &OutOfEnergy::LeftText),
                                 ParamField("OnLeftClick", &OutOfEnergy::OnLeftClick),
                                 ParamField("MiddleText", &OutOfEnergy::MiddleText),
                                 ParamField("OnMiddleClick", &OutOfEnergy::OnMiddleClick),
                                 ParamField("RightText1", &OutOfEnergy::RightText1),
                                 ParamField("OnRightClick1", &OutOfEnergy::OnRightClick1),
                                 ParamField("RightText2", &OutOfEnergy::RightText2),
                                 ParamField("OnRightClick2", &OutOfEnergy::OnRightClick2),
                                 ParamField("energyType", &OutOfEnergy::energyType));
  Expose("MineBattleResult.Show",
         [](bool isWin, const msg::DDropInfo& drop, int mineBattleType, int64_t mineBattleParam,
            int64_t targetId, bool canWatchVideo, bool isShowEffect) {
           // The drop is copied into a shared object because the window keeps it after the
           // caller's reference has ended. Arguments arrive in another order than the fields, with
           // isWin first and targetId fifth, so the field names matter when either list changes.
           // The battle type is fixed, as this entry serves mine battles alone.
           WindowManager::ShowWindow(
               WindowType::Window_MineBattleResult,
               MineBattleResultParam{.targetId = targetId,
                                     .isWin = isWin,
                                     .dDropInfo = std::make_shared<msg::DDropInfo>(drop),
                                     .battleType = BattleType::MINE_BATTLE,
                                     .mineBattleType = mineBattleType,
                                     .mineBattleParam = mineBattleParam,
                                     .IsShowEffect = isShowEffect,
                                     .canWatchVideo = canWatchVideo});
         });
}

}  // namespace

// Component names equal their class names, and windows are keyed by WindowType.
// Window_MineReadyToBattle, Window_EditTeamMineWar and Window_AddVit are opened by the exposed
// functions but are not bound here.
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
  RegisterComponent<MineListLvItem>("MineListLvItem");
  BindWindow<Window_MineRank>(WindowType::Window_MineRank);
  BindWindow<Window_MineTeamInfo>(WindowType::Window_MineTeamInfo);
  BindWindow<Window_MineBattleResultScript>(WindowType::Window_MineBattleResult);
  BindWindow<Window_MineWarRecoverEnergy>(WindowType::Window_MineWarRecoverEnergy);

  MessageManger::Add<SCMineHandler>();
  // A change of account forgets everything of the last one, not only what the war's own clear
  // resets.
  SessionReset::Add([] {
    // Each model holds its own part of the account's data, so each is cleared by itself. A new
    // mine war model that stores such data has to be added to this list, or the next account would
    // start with the old values.
    MineBattleModel::Clear();
    MineBattleLogModel::Clear();
    RankModel::Clear();
  });
  ExposeToScripts();
}
