#include "activities/model/sc_game_func_handler.h"

#include "activities/sign_in/sign_in_model.h"
#include "campaign/reward_box.h"
#include "protocol/activity_stages.pb.h"
#include "protocol/gifts.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"

namespace {

SignInModel& SignIn() { return SignInModel::Instance(); }

void OnSCSevenDailyInit(const msg::SCSevenDailyInit& init) {
  SignIn().SetSevenDailyInfos(init);
  if (SignIn().CanSign()) MessageQueueManager::Instance().AddMessage(MessageQueueType::SevenSignIn);
}

void OnSCSevenDailyUpdate(const msg::SCSevenDailyUpdate& update) {
  SignIn().UpdateSevenDailyInfos({update.getMods().begin(), update.getMods().end()});
}

// A refused claim gets a notice rather than a reward window with nothing in it.
void OnSCObtainSevenDailyReward(const msg::SCObtainSevenDailyReward& reply) {
  const msg::DDropInfo drop = reply.has_dropinfo() ? reply.dropinfo() : msg::DDropInfo();
  LogRewardAnswer(reply.getResult(), reply.getErrorCode(),
                  reply.has_dropinfo() ? &reply.dropinfo() : nullptr);
  if (!reply.getResult()) return TipManager::ShowErrorTip("signIn7_19");
  ShowRewardBox({.FromType = FromType::FROM_SevenDaily, .DDropInfo = drop});
}

}  // namespace

void SCGameFuncHandler::Register() {
  HOTFIX(this);
  On<msg::SCSevenDailyInit>(&OnSCSevenDailyInit);
  On<msg::SCSevenDailyUpdate>(&OnSCSevenDailyUpdate);
  On<msg::SCObtainSevenDailyReward>(&OnSCObtainSevenDailyReward);
  // The beginner quest is the script layer's: these bind only its slots.
  On<msg::SCBeginnerQuestInit>();
  On<msg::SCBeginnerQuestUpdate>();
  // The rest of this block is handled where its models live: the seven-day gift and the gift
  // chains by the shop's gift package handler, the chapter task sync by the campaign's.
}
