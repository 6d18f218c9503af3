/*
 * Plugs the alliance feature into the rest of the program. RegisterAlliance runs the local helpers
 * in turn: components are registered by name, tips, windows and the war map screen are bound to
 * their slots and ids, and a set of functions is exposed to the script layer under string names.
 * It also adds the league message handler and a session reset step. The exposed lambdas capture
 * nothing and fetch the models through Instance() when they are called, so they see the state of
 * that moment and not that of registration.
 */
#include "alliance/feature.h"

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "alliance/model/alliance_titan_data.h"
#include "alliance/model/sc_league_handler.h"
#include "alliance/ui/alliance_cells.h"
#include "alliance/ui/alliance_chat.h"
#include "alliance/ui/alliance_dialogs.h"
#include "alliance/ui/alliance_tips.h"
#include "alliance/ui/alliance_window.h"
#include "alliance/ui/manage_windows.h"
#include "alliance/ui/membership_windows.h"
#include "alliance/ui/titan_hunt_window.h"
#include "alliance/ui/titan_marker.h"
#include "alliance/ui/titan_results_window.h"
#include "alliance/ui/titans_panel.h"
#include "alliance/war/ui/war_enemy_panel.h"
#include "alliance/war/ui/war_map_screen.h"
#include "alliance/war/ui/war_menu_tip.h"
#include "alliance/war/ui/war_results_window.h"
#include "alliance/war/ui/war_rows.h"
#include "alliance/war/ui/war_tab.h"
#include "alliance/war/ui/war_windows.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "protocol/battle_result.pb.h"
#include "protocol/league.pb.h"
#include "protocol/ranking.pb.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_registry.h"

namespace {

// Each string repeats the spelling of its class, odd ones such as AllianceMeeage included. The
// strings are separate literals, so renaming a class leaves the name it is registered under
// unchanged until the string is edited too.
void RegisterCells() {
  RegisterComponent<AllianceApplyItemScript>("AllianceApplyItemScript");
  RegisterComponent<AllianceChatSetTipScript>("AllianceChatSetTipScript");
  RegisterComponent<AllianceTipsScript>("AllianceTipsScript");
  RegisterComponent<AllianceChatItem>("AllianceChatItem");
  RegisterComponent<AllianceIconItemScript>("AllianceIconItemScript");
  RegisterComponent<AllianceInfoItemScript>("AllianceInfoItemScript");
  RegisterComponent<AllianceJurisdictionItemScript>("AllianceJurisdictionItemScript");
  RegisterComponent<AllianceLabelItemScript>("AllianceLabelItemScript");
  RegisterComponent<AllianceMeeage>("AllianceMeeage");
  RegisterComponent<AllianceMemberItemScript>("AllianceMemberItemScript");
  RegisterComponent<AllianceRankItem>("AllianceRankItem");
  RegisterComponent<AllianceTitanBossItemButtonScript>("AllianceTitanBossItemButtonScript");
  RegisterComponent<AllianceTitanBossItemScript>("AllianceTitanBossItemScript");
  RegisterComponent<AllianceTitanDamageItemScript1>("AllianceTitanDamageItemScript1");
  RegisterComponent<AllianceTitanDamageItemScript2>("AllianceTitanDamageItemScript2");
  RegisterComponent<AllianceTitanDamageItemScript3>("AllianceTitanDamageItemScript3");
  RegisterComponent<AllianceTitanEventItemScript>("AllianceTitanEventItemScript");
  RegisterComponent<AllianceTitanItemScript1>("AllianceTitanItemScript1");
  RegisterComponent<AllianceTitanItemScript2>("AllianceTitanItemScript2");
  RegisterComponent<AllianceWarItemScript1>("AllianceWarItemScript1");
  RegisterComponent<AllianceWarItemScript2>("AllianceWarItemScript2");
  RegisterComponent<AllianceWarMenuTipScript>("AllianceWarMenuTipScript");
  RegisterComponent<AllianceWarLogItemScript>("AllianceWarLogItemScript");
  RegisterComponent<AllianceWarMemberAttackItemScript>("AllianceWarMemberAttackItemScript");
  RegisterComponent<AllianceWarMemberItemScript>("AllianceWarMemberItemScript");
  RegisterComponent<AllianceWarMemberTeamItemScript1>("AllianceWarMemberTeamItemScript1");
  RegisterComponent<AllianceWarMemberTopAttackItemScript>("AllianceWarMemberTopAttackItemScript");
  RegisterComponent<AllianceWarMemberTeamItemScript2>("AllianceWarMemberTeamItemScript2");
  RegisterComponent<EditTeamAllianceWarEnemy>("EditTeamAllianceWarEnemy");
  RegisterComponent<EditTeamAllianceWarItem>("EditTeamAllianceWarItem");
}

// Gives three slots of the shared TipPanels their initialisers. The method names differ from class
// to class (InitTip, InitCommonTipUI, InitUI), so a new tip needs its own method looked up. The
// same three classes are also registered as components in RegisterCells.
void RegisterTips() {
  TipPanels& panels = TipPanels::Instance();
  panels.alliance.Bind(&AllianceTipsScript::InitTip);
  panels.alliance_chat_set.Bind(&AllianceChatSetTipScript::InitCommonTipUI);
  panels.alliance_war_menu.Bind(&AllianceWarMenuTipScript::InitUI);
}

// Ties each window class to the enum value it is opened and closed by. The class names mostly add
// "Script" to the id, but Window_AllianceRecommend does not, so the pairing is written out line by
// line.
void RegisterWindows() {
  using W = WindowType;
  BindWindow<Window_AllianceCreatedScript>(W::Window_AllianceCreated);
  BindWindow<Window_AllianceScript>(W::Window_Alliance);
  BindWindow<Window_AllianceInfoScript>(W::Window_AllianceInfo);
  BindWindow<Window_AllianceOptionScript>(W::Window_AllianceOption);
  BindWindow<Window_AllianceOptionSttingScript>(W::Window_AllianceOptionStting);
  BindWindow<Window_AllianceOptionLabelScript>(W::Window_AllianceOptionLabel);
  BindWindow<Window_AllianceJurisdictionExplainScript>(W::Window_AllianceJurisdictionExplain);
  BindWindow<Window_AllianceRequestJoinScript>(W::Window_AllianceRequestJoin);
  BindWindow<Window_AllianceApplyForListScript>(W::Window_AllianceApplyForList);
  BindWindow<Window_AllianceTwiceNotarizeScript>(W::Window_AllianceTwiceNotarize);
  BindWindow<Window_AllianceTwiceNotarize1Script>(W::Window_AllianceTwiceNotarize1);
  BindWindow<Window_AllianceTitanHuntScript>(W::Window_AllianceTitanHunt);
  BindWindow<Window_AllianceTitanDamageListScript>(W::Window_AllianceTitanDamageList);
  // The singular and the plural are two windows, each with its own class and id. Crossing them
  // would open the wrong one.
  BindWindow<Window_AllianceTitanHuntResultScript>(W::Window_AllianceTitanHuntResult);
  BindWindow<Window_AllianceTitanHuntResultsScript>(W::Window_AllianceTitanHuntResults);
  BindWindow<Window_AllianceNoticeScript>(W::Window_AllianceNotice);
  BindWindow<Window_AllianceRecommend>(W::Window_AllianceRecommend);
  // The war map is a screen and not a window, so it is bound through BindScreen with a ScreenType
  // value and stands outside the W alias.
  BindScreen<Screen_AllianceWarMap>(ScreenType::SCREEN_ALLIANCE_WAR);
  BindWindow<Window_AllianceWarPlayerInfoScript>(W::Window_AllianceWarPlayerInfo);
  BindWindow<Window_AllianceWarAttackInfoScript>(W::Window_AllianceWarAttackInfo);
  BindWindow<Window_AllianceWarDescriptionScript>(W::Window_AllianceWarDescription);
  BindWindow<Window_AllianceWarResultsScript>(W::Window_AllianceWarResults);
}

// The war's team editor and the battle of the script layer reach the war through these.
void ExposeWar() {
  using Param = EditTeamParamAllianceWar;
  // The first three names go straight to members of the parameter object. The callbacks below are
  // wrapped in lambdas instead, because each of them may be unset.
  ExposeMethod("playerId", &Param::playerId);
  ExposeMethod("teamId", &Param::teamId);
  ExposeMethod("clearTeam", &Param::clearTeam);
  // Turns the callback into a plain bool, so the script can learn whether a fight can be sent
  // without sending one.
  ExposeMethod("HasFight", [](const Param& param) { return static_cast<bool>(param.OnSendFight); });
  ExposeMethod("OnSendFight", [](const Param& param, const TeamPtr& team) {
    // The callback takes the team by dereferencing the pointer, so a null team has to be stopped
    // here. With no callback or no team the call does nothing.
    if (param.OnSendFight && team) param.OnSendFight(*team);
  });
  ExposeMethod("OnBeforeBattle", [](const Param& param) {
    // An unset callback makes this a call without effect, so the script may call it without asking
    // first. OnCloseWindow below works the same way.
    if (param.OnBeforeBattle) param.OnBeforeBattle();
  });
  ExposeMethod("OnCloseWindow", [](const Param& param) {
    if (param.OnCloseWindow) param.OnCloseWindow();
  });
  Expose("EditTeamNewModel.ClearEditTeamData",
         [](int teamId) { EditTeamNewModel::Instance().GetEditTeamData(teamId)->Clear(); });
  Expose("EditTeamNewModel.IsAllianceWarAtkTeamUsed", &EditTeamNewModel::IsAllianceWarAtkTeamUsed);
  // The attack team put aside belongs to the war that is on.
  Expose("EditTeamNewModel.PutAsideWarAttackTeam", [] {
    // BattleUID is read at the moment of the call, here and in TakeBackWarAttackTeam. If a team is
    // put aside while it is 7 and asked for when it is 8, the second call passes 8.
    EditTeamNewModel::Instance().PutAsideWarAttackTeam(
        AllianceModel::Instance().AllianceWarInfo().BattleUID);
  });
  Expose("EditTeamNewModel.TakeBackWarAttackTeam", [] {
    EditTeamNewModel::Instance().TakeBackWarAttackTeam(
        AllianceModel::Instance().AllianceWarInfo().BattleUID);
  });
  // Unlike the two calls above, this one is exposed directly and adds no battle id.
  Expose("EditTeamNewModel.ForgetWarAttackTeam", &EditTeamNewModel::ForgetWarAttackTeam);
  Expose("AllianceWarMap.ReturnFromBattle", &Screen_AllianceWarMap::ReturnFromBattle);
  Expose("EditTeamAllianceWarEnemy.Open", [](Ref<Node> panel, int64_t playerId) {
    const Ref<EditTeamAllianceWarEnemy> enemy = panel->Require<EditTeamAllianceWarEnemy>();
    // Open gets the player id before PlayTween starts, so the tween runs on a panel that already
    // knows whom it is for.
    enemy->Open(playerId);
    enemy->PlayTween(true);
  });
}

}  // namespace

void RegisterAlliance() {
  RegisterCells();
  RegisterTips();
  RegisterWindows();
  // Brings the server's league messages into the feature.
  MessageManger::Add<SCLeagueHandler>();
  SessionReset::Add([] {
    // This has to come before AllianceModel::Clear(). Clearing the data also sets the badge
    // counts, which RedDotManager keeps outside the model, so clearing the model alone would leave
    // the last session's red dots standing.
    AllianceModel::Instance().MyAllianceData().Clear();
    AllianceModel::Clear();
  });
  // The pop-up presenter shows a queued notice through this.
  Expose("AllianceNotificationModel.ShowAllianceTwiceNotarize", [](const Payload& data) {
    // If gives null when the payload holds something other than a notice. SCLeagueNotice queues
    // its pop-ups with the notice inside, and those are shown and end here.
    if (const auto* notice = data.If<msg::SCLeagueNotice>()) {
      return AllianceNotificationModel::ShowAllianceTwiceNotarize(*notice);
    }
    // A payload without a notice shows nothing and closes the recommendation window instead.
    WindowManager::HideWindow(WindowType::Window_AllianceRecommend);
  });
  // The ranking of the script layer fills its alliance rows through this.
  ExposeMethod("SetItemData", [](AllianceRankItem& row, const msg::DLeagueRankingInfo& info,
                                 int index) { row.SetItemData(info, index); });
  // A titan fight's result, which the layer's battle brings back, on the player's alliance.
  Expose("AllianceData.SetAllianceTitanBattleResult", [](const msg::SCBattleResult& result) {
    // Goes to the player's own alliance, whichever one was looked at last.
    AllianceModel::Instance().MyAllianceData().SetAllianceTitanBattleResult(result);
  });
  Expose("AllianceNotificationModel.ShowAllianceWindow",
         [] { AllianceNotificationModel::ShowAllianceWindow(); });
  // What the layer's titan battle asks for, and where it returns to afterwards.
  Expose("AllianceModel.MyAllianceId",
         [] { return AllianceModel::Instance().MyAllianceData().AllianceInfo().Id; });
  // A plain field of the model that starts at 0. The script gets a copy of its value at the time
  // of the call.
  Expose("AllianceModel.TitanBackScreenId",
         [] { return AllianceModel::Instance().TitanBackScreenId; });
  Expose("AllianceNotificationModel.ShowAllianceTitanHuntResult",
         [](const Payload& data) { AllianceNotificationModel::ShowAllianceTitanHuntResult(data); });
  Expose("TitanFacts.Name", &TitanFacts::Name);
  Expose("TitanFacts.MaxHp", &TitanFacts::MaxHp);
  ExposeWar();
}
