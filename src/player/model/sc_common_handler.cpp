/*
 * Routes the server's system pushes to the models and windows that act on them. Register binds the
 * message types to free functions, lambdas or static methods, and the handlers write into
 * singletons, raise notifications or open a notice. The state kept here is LoginPushes, a shared
 * service: OnSCInitFinish fills it, while IsSCInit and OnConnectSucceed let other code ask about
 * or wait for the end of a login. The ad and buff inits clear what was held before they fill it,
 * whereas OnSCHumanBuffUpdate changes the held buffs in place.
 */
#include "player/model/sc_common_handler.h"

#include <algorithm>

#include "battle/model/battle_server_model.h"
#include "battle/model/edit_team_new_model.h"
#include "common/jump_manager.h"
#include "config/global_constants.h"
#include "config/lookups/server_heroes.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "engine/storage/preferences.h"
#include "heroes/model/hero_model.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "net/net_connect_manager.h"
#include "net/net_manager.h"
#include "player/model/player_info_model.h"
#include "protocol/hero_config.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"
#include "protocol/system.pb.h"
#include "script/hot_fix.h"
#include "social/model/rank_net_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Where an SCInformMsg appears. The values are compared with the channel number in the message, so
// they must agree with what the server sends; any other number shows nothing.
enum InformChannel { kDialog = 1, kToast = 2 };

// `complete` turns true at the first finished login and nothing here sets it back, so it still
// reads true while a later login is under way. Code that must act on every login needs
// `on_complete`.
struct LoginPushes {
  bool complete = false;
  Signal<> on_complete;
};

void OnSCInitFinish(const msg::SCInitFinish&) {
  // A whole login: the server's replies are readable again.
  NetManager::Instance().ForgiveRefusals();
  // Set before the signal goes out, so that a listener which asks IsSCInit already gets true.
  Service<LoginPushes>().complete = true;
  Service<LoginPushes>().on_complete.Emit();
  RankNetManager::RequestAllRankData();
}

void OnSCSessionId(const msg::SCSessionId& push) {
  NetConnectManager::Instance().OnSCSessionId(push.getSessionId());
}

void OnSCPing(const msg::SCPing& ping) {
  PlayerInfoModel::Instance().LoadServerTime(ping.getDate());
}

void OnSCInform(const msg::SCInform& push) {
  LogUtil::LogFormat("#Error# channel = {0},content = {1}", push.getChannel(), push.getContent());
}

void OnSCSystemError(const msg::SCSystemError& error) {
  LogUtil::LogErrorFormat("SCSystemError, errorCode ={0}", error.getErrorCode());
}

// A toast needs only content, but a dialog needs a title too. With content and an empty title,
// channel 2 shows a tip and channel 1 shows nothing.
void OnSCInformMsg(const msg::SCInformMsg& notice) {
  if (notice.getContent().empty()) return;
  if (notice.getChannel() == kToast) {
    TipManager::ShowErrorTip(notice.getContent());
  } else if (notice.getChannel() == kDialog && !notice.getTitle().empty()) {
    TipManager::SystemDialog(notice.getTitle(), notice.getContent(), Tr(kOkKey),
                             {Owner::Forever(), TipManager::HideSystemDialog}, false);
  }
}

void OnSCGameFunctionClosedMsg(const msg::SCGameFunctionClosedMsg&) {
  TwiceNotarizeParam notice{.TitleID = Tr("Function_close_title"),
                            .InfoID = Tr("Function_close_text_tips"),
                            .OKID = kOkKey,
                            .OpenType = OpenTwiceNotarizeType::OneOK};
  // OK gets an action, the return to the home screen, only while the mine list is open. It has to
  // be set before ShowWindow, which is handed the notice by move.
  if (WindowManager::IsOpen(WindowType::Window_MineList)) {
    notice.OK = {Owner::Forever(), [] { JumpManager::Instance().EnterHomeScreen(false, true); }};
  }
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize, std::move(notice));
}

void OnSCNeedPushBattleMsg(const msg::SCNeedPushBattleMsg& message) {
  // While the battle screen is up the push is dropped: nothing is sent and nothing is remembered
  // for later.
  if (ScreenManager::CurrentScreen() == ScreenType::BATTLE_SCREEN) return;
  NetConnectManager::LogInfo("OnSCNeedPushBattleMsg");
  // The token is optional in the message, and "-1" is passed on in its absence.
  BattleServerModel::Instance().SendBattleDataLocal(
      message.battleTokenSpecified() ? message.getBattleToken() : "-1");
}

void ChooseHttpMethod() {
  const std::string versions =
      ApplicationModel::Instance().GetSwitch("http_request_method_lib_new_version");
  // An entry must equal the whole client version. With "1.2;1.3" in the switch, client 1.3 gets
  // method 1 and client 1.30 gets method 0.
  const bool listed =
      std::ranges::count(Split(versions, ';'), GlobalConstants::Instance().ClientVersion) > 0;
  const int method = listed ? 1 : 0;
  // 0 is written as well as 1, so that a client taken off the list does not keep an earlier 1 in
  // its preferences.
  Service<Preferences>().SetInt(GlobalConstants::HttpMethod, method);
  LogUtil::LogFormat("GlobalConstants.HttpMethod======{0}", method);
}

void OnSCGameSwitchList(const msg::SCGameSwitchList& list) {
  std::vector<ApplicationModel::GameSwitch> switches;
  for (const msg::DGameSwitch& each : list.getSwitchs()) {
    switches.push_back({each.getSwitchKey(), each.getSwitchValue()});
  }
  ApplicationModel& application = ApplicationModel::Instance();
  // The switches go in before the rest, because ChooseHttpMethod and the gift check below read
  // them back through GetSwitch. The notifications come last, when the models have been refreshed.
  application.SetSwitch(switches);
  HeroModel::Instance().RefreshHeroData();
  EditTeamNewModel::Instance().RefreshTeamAddData();
  ChooseHttpMethod();

  if (application.GetSwitch("first_pay_gift_special_control") == "1") {
    Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
  }
  Notify(ApplicationCMD::SERVER_SWITCH_UPDATE);
  Notify(ApplicationCMD::S3_STAGE_CLOSE);
  Notify(ApplicationCMD::S4_STAGE_CLOSE);
  Notify(ApplicationCMD::S5_STAGE_CLOSE);
  Notify(ApplicationCMD::UPDATE_SevenDayGift_REDDOT);
}

void OnSCAbTestInit(const msg::SCAbTestInit& init) {
  std::vector<ApplicationModel::AbTest> tests;
  for (const msg::DAbTest& test : init.getTests()) {
    tests.push_back({test.getKey(), {test.getParams().begin(), test.getParams().end()}});
  }
  ApplicationModel::Instance().SetAbTest(tests);
}

void OnSCMopubAdInit(const msg::SCMopubAdInit& init) {
  // Held by reference, so that the clear and the writes act on the model's own dictionary. Units
  // absent from the new list are gone, and of two ads with the same sn the later one's id stays.
  auto& units = ApplicationModel::Instance().mopubDict;
  units.clear();
  for (const msg::DMopubAd& ad : init.getAds()) units[ad.getSn()] = ad.getId();
}

void OnSCHumanBuffInit(const msg::SCHumanBuffInit& init) {
  LogUtil::LogInfo("OnSCHumanBuffInit=======");
  ItemModel& bag = ItemModel::Instance();
  bag.HumanBuffDic.Clear();
  for (const msg::DHumanBuff& buff : init.getBuffs()) bag.SetBoost(buff);
  Notify(ApplicationCMD::ADD_RES_UPDATE);
}

// The order of the lists matters. Deletions come first, so an id that is both deleted and added is
// removed and then set again. Changes come last and apply only to ids that are held by then; one
// for an unknown id is dropped.
void OnSCHumanBuffUpdate(const msg::SCHumanBuffUpdate& update) {
  LogUtil::LogInfo("OnSCHumanBuffUpdate=======");
  ItemModel& bag = ItemModel::Instance();
  for (const int id : update.getDel()) bag.HumanBuffDic.Remove(id);
  for (const msg::DHumanBuff& buff : update.getAdd()) bag.SetBoost(buff);
  for (const msg::DHumanBuff& buff : update.getMod()) {
    if (bag.HumanBuffDic.ContainsKey(buff.getId())) bag.SetBoost(buff);
  }
  const auto new_resource_boosts =
      std::ranges::count(update.getAdd(), ItemModel::kResourceBoostType, &msg::DHumanBuff::getType);
  // Only added buffs of the resource type lead to the tip and the notification. A message that
  // merely deletes or modifies buffs ends here, with the dictionary already changed.
  if (new_resource_boosts == 0) return;
  TipManager::ShowErrorTip("use_relic_success");
  Notify(ApplicationCMD::ADD_RES_UPDATE);
}

}  // namespace

void SCCommonHandler::Register() {
  HOTFIX(this);
  // A `const auto&` parameter gives On nothing to deduce the message type from, so the lambdas
  // name it; most named handlers supply it through their own parameter.
  On<msg::SCHandshake>([](const auto&) { Net::HandShakeSuccess(); });
  On(OnSCSessionId);
  On(OnSCPing);
  On(OnSCInitFinish);

  On(OnSCInform);
  On(OnSCInformMsg);
  On(OnSCSystemError);
  On(OnSCGameFunctionClosedMsg);
  On(OnSCNeedPushBattleMsg);
  On<msg::SCClearBossReward>([](const auto&) { LogUtil::LogInfo("OnSCClearBossReward======="); });

  On(OnSCGameSwitchList);
  On(OnSCAbTestInit);
  On(OnSCMopubAdInit);
  On<msg::SCHeroConfInfo>(AddServerHeroes);
  On(OnSCHumanBuffInit);
  On(OnSCHumanBuffUpdate);

  On(OnSCBonusInfo);
  On(OnSCKick);
  On(OnSCReconnectResult);
  On(OnSCGameError);
  On(OnSCShowZenkSdkButton);
}

bool SCCommonHandler::IsSCInit() {
  // A static method has no object, so the hook gets nullptr where the other methods pass `this`.
  HOTFIX_RETURN(nullptr);
  return Service<LoginPushes>().complete;
}

void SCCommonHandler::OnCSGmCmd(const msg::CSGmCmd& command) { HOTFIX(nullptr, command); }

// Refers to the signal inside the shared service, so all callers listen to the same one. It is
// emitted at the moment of the push; a caller that may come later should ask IsSCInit as well.
Signal<>& SCCommonHandler::OnConnectSucceed() { return Service<LoginPushes>().on_complete; }

void SCCommonHandler::OnSCBonusInfo(const msg::SCBonusInfo& message) { HOTFIX(nullptr, message); }

void SCCommonHandler::OnSCKick(const msg::SCKick& message) { HOTFIX(nullptr, message); }

void SCCommonHandler::OnSCReconnectResult(const msg::SCReconnectResult& message) {
  HOTFIX(nullptr, message);
}

void SCCommonHandler::OnSCGameError(const msg::SCGameError& message) { HOTFIX(nullptr, message); }

void SCCommonHandler::OnSCShowZenkSdkButton(const msg::SCShowZenkSdkButton& message) {
  HOTFIX(nullptr, message);
}
