/*
 * Binds messages about heroes to what answers them: a model singleton, a notification or a window.
 * Register is the entry and pulls in RegisterDispatch and RegisterBreakThrough for their groups.
 * The flags IsNormalHeroLevelUp and IsNormalAscended in HeroSelection belong to a growth request
 * under way, so the reply handlers and the success methods both clear them. The success methods
 * can also be called without a reply handler around them, and so show the growth and move the
 * guide on by themselves.
 */
#include "heroes/model/sc_hero_handler.h"

#include "battle/model/edit_team_new_model.h"
#include "campaign/reward_box.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/growth_show.h"
#include "heroes/model/hero_break_through_model.h"
#include "heroes/model/hero_data_model.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "home/model/building_tip_model.h"
#include "player/model/player_model.h"
#include "protocol/hero_growth.pb.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

void ShowReturns(FromType from, Ptr<const msg::DDropInfo> drop) {
  if (!drop || drop->getBonus().empty()) return;
  WindowManager::ShowWindow(WindowType::Window_ChapterBoxGetReward,
                            RewardBoxParam{.FromType = from, .DDropInfo = *drop});
}

void OnSCHeroInit(const msg::SCHeroInit& init) {
  HeroDataModel::Instance().SetSCHeroInit(init);
  // Takes no argument, so whatever it needs of the message has to be set by the line above.
  HeroDataModel::Instance().SetHeroData();
}

void OnSCSaveDefendHeroTeam(const msg::SCSaveDefendHeroTeam& reply) {
  if (!reply.getResult())
    return LogError("OnSCSaveDefendHeroTeam-----Error{}", reply.getErrorCode());
  EditTeamNewModel::Instance().SetDefendTeamId(reply.getTeamId());
}

// A refusal ends the request too: its flag must not be taken for that of a later one.
void OnSCHeroUpgrade(const msg::SCHeroUpgrade& reply) {
  if (reply.getResult()) SCHeroHandler::SCHeroUpgradeSuccessful(*reply.getUpgradeHero());
  // Must follow the success call, which reads the flag to choose the animation; cleared earlier, a
  // level-up by feeding would show as one by item.
  HeroSelection::Instance().IsNormalHeroLevelUp = false;
  MainUIModel::Instance().SetCheckMapEffect();
}

void OnSCHeroUpgradeRank(const msg::SCHeroUpgradeRank& reply) {
  if (reply.getResult()) SCHeroHandler::SCHeroUpgradeRankSucceed(reply);
  // On success this repeats what the call has done; on a refusal it is the only place here that
  // clears the flag.
  HeroSelection::Instance().IsNormalAscended = false;
  MainUIModel::Instance().SetCheckMapEffect();
}

void OnSCBuyHeroBag(const msg::SCBuyHeroBag& reply) {
  if (reply.getResult()) ShopModel::Instance().ShowHeroBagExtension();
  // Reset on a refusal as well, but only after the call above, during which the old value still
  // stands.
  ShopModel::Instance().RemainBuyHeroCapacity = 0;
  MainUIModel::Instance().SetCheckMapEffect();
}

void OnSCLearnTalent(const msg::SCLearnTalent& reply) {
  if (!reply.getResult()) return LogError("天赋升级错误,errorCode = {}", reply.getErrorCode());
  TipManager::HideTalentInfoTip();
  Notify(ApplicationCMD::TalentWindowRefresh);
}

void OnSCResolveHero(const msg::SCResolveHero& reply) {
  if (!reply.getResult()) return LogError("分解英雄错误,errorCode = {}", reply.getErrorCode());
  Notify(ApplicationCMD::HeroBreakUpWindowRefresh);
  ShowReturns(FromType::FROM_RESOLVE_HERO, reply.getDropInfo());
}

void OnSCResetHeroTalent(const msg::SCResetHeroTalent& reply) {
  if (!reply.getResult()) return LogError("天赋重置错误,errorCode = {}", reply.getErrorCode());
  Notify(ApplicationCMD::RemoveTalentRefreshNotify);
  ShowReturns(FromType::FROM_RESET_HERO_TALENT, reply.getDropInfo());
  // Runs even when ShowReturns had nothing to show, so the reset window closes on each success.
  WindowManager::HideWindow(WindowType::Window_TalentReset);
}

}  // namespace

void SCHeroHandler::Register() {
  HOTFIX(this);
  // A plain function tells On its message by its parameter; a generic lambda cannot, so there the
  // type is written out.
  On(OnSCHeroInit);
  On<msg::SCHeroUpdate>([](const auto& update) { HeroDataModel::Instance().ApplyUpdate(update); });
  On(OnSCSaveHeroTeam);
  On(OnSCSaveDefendHeroTeam);
  On(OnSCHeroUpgrade);
  On(OnSCHeroUpgradeRank);
  // Registered without a handler, so nothing in this class reacts to it.
  On<msg::SCHeroLock>();
  On(OnSCBuyHeroBag);
  On(OnSCSaveHeroTeamNew);
  On(OnSCSaveHeroTeamCancel);
  On(OnSCLearnTalent);
  On(OnSCResolveHero);
  On(OnSCResetHeroTalent);
  On<msg::SCHeroGrowUp>([](const auto& reply) { HeroModel::Instance().SCHeroGrowUp(reply); });
  On<msg::SCHeroInherit>(
      [](const auto& reply) { HeroInheritanceModel::Instance().OnSCHeroInherit(reply); });
  RegisterDispatch();
  RegisterBreakThrough();
}

void SCHeroHandler::SCHeroUpgradeSuccessful(const msg::DHero& upgraded) {
  HOTFIX(nullptr, upgraded);
  // Read and cleared in one step, so the flag is down before the animation opens, also when the
  // method is called directly and not through the reply.
  const bool fed = std::exchange(HeroSelection::Instance().IsNormalHeroLevelUp, false);
  ShowHeroGrowth(
      fed ? OpenHeroAnimationType::HeroLevelUp : OpenHeroAnimationType::HeroLevelUpByItem,
      upgraded);
  GuideFacts::Instance().NextIfGuide();
}

void SCHeroHandler::SCHeroUpgradeRankSucceed(const msg::SCHeroUpgradeRank& reply) {
  HOTFIX(nullptr, reply);
  ShowHeroGrowth(OpenHeroAnimationType::HeroAscended, *reply.getUpgradeHero());
  HeroSelection::Instance().IsNormalAscended = false;
  GuideFacts::Instance().NextIfGuide();
}

// While the server has switched dispatch off, these are dropped.
void SCHeroHandler::RegisterDispatch() {
  HOTFIX(this);
  // Asked again for each message and not once at registration, so a switch during the session
  // counts from the next message on.
  const auto open = [] { return ApplicationModel::Instance().Is_HeroDispatch_Open(); };
  const auto model = []() -> DispatchModel& { return DispatchModel::Instance(); };
  On<msg::SCHeroDispatch>([=](const auto& reply) {
    if (open()) model().InitTaskList(reply);
  });
  On<msg::SCTakeDispatchReward>([=](const auto& reply) {
    if (open() && reply.getResult()) model().OnSCTakeDispatchReward(reply.getTaskId());
  });
  On<msg::SCDispatchHeroForTask>([=](const auto& reply) {
    if (open()) model().OnSCDispatchHeroForTask(reply.getTaskId(), *reply.getTaskInfo());
  });
  On<msg::SCChangeDispatchLevel>([=](const auto& reply) {
    if (open()) model().OnSCChangeDispatchLevel(reply);
  });
  On<msg::SCTakeAllDispatchReward>([=](const auto& reply) {
    // An empty list is dropped just as if dispatch were closed, so the model gets at least one id.
    const std::vector<int> ids(reply.getTaskIds().begin(), reply.getTaskIds().end());
    if (open() && !ids.empty()) model().OnSCTakeAllDispatchReward(ids);
  });
}

void SCHeroHandler::RegisterBreakThrough() {
  HOTFIX(this);
  // The message type is deduced from the parameter of the method, so a further reply takes only
  // one more line below.
  const auto forward =
      [this]<class Message>(void (HeroBreakThroughModel::*method)(const Message&)) {
        // The method pointer is captured by value, because the handler may run after this function
        // has returned.
        On<Message>(
            [method](const Message& each) { (HeroBreakThroughModel::Instance().*method)(each); });
      };
  forward(&HeroBreakThroughModel::OnSCHeroBreak);
  forward(&HeroBreakThroughModel::OnSCHeroBreakTask);
  forward(&HeroBreakThroughModel::OnSCHeroBreakUpgrade);
  forward(&HeroBreakThroughModel::OnSCHeroBreakFuncNotice);
}

void SCHeroHandler::OnSCSaveHeroTeam(const msg::SCSaveHeroTeam& message) {
  // Nothing follows the hook, so without a script the message has no effect. Being static, the
  // method passes null where others pass `this`.
  HOTFIX(nullptr, message);
}

void SCHeroHandler::OnSCSaveHeroTeamNew(const msg::SCSaveHeroTeamNew& message) {
  HOTFIX(nullptr, message);
}

void SCHeroHandler::OnSCSaveHeroTeamCancel(const msg::SCSaveHeroTeamCancel& message) {
  HOTFIX(nullptr, message);
}
