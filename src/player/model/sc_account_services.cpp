// The answers of the small services that hang on the account: gift codes, invitations, push topics.
#include "battle/model/raids_model.h"
#include "campaign/reward_box.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "items/model/reward_record_model.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/sc_account_handler.h"
#include "protocol/guide.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/social.pb.h"
#include "protocol/system.pb.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "social/model/invite_model.h"
#include "social/model/other_player_info_model.h"
#include "social/params.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/time_helper.h"

namespace {

// Used for the currency report; the gems are not added to the player's tokens here.
constexpr int kBindingRewardGems = 50;

// Analytics events of entering an invite code, and the refusal that has an event of its own.
enum InviteEvent { kInviteAccepted = 430005, kInviteFailed = 430010, kInviteSpecial = 430011 };
// Reported as 430011 without an error number, while other refusals share 430010 and carry their
// code.
constexpr int kSpecialInviteRefusal = 1052;

// An empty text must give no topics at all rather than a single empty one, which would then be
// subscribed to. A list such as news,raids gives two. The views point into `list`, which has to
// outlive them.
std::vector<std::string_view> Topics(std::string_view list) {
  return list.empty() ? std::vector<std::string_view>() : Split(list, ',');
}

// PlayerInfoModel receives both lists as unsplit text, the SDK one topic at a time. Cancellations
// come second, so a topic found in both lists is subscribed and then unsubscribed.
void OnSCPushTopics(const msg::SCPushTopics& push) {
  PlayerInfoModel::Instance().NewTopics(push.getNewTopics());
  PlayerInfoModel::Instance().CancelTopics(push.getCancelTopics());
  for (const std::string_view topic : Topics(push.getNewTopics())) {
    SDKManager::Instance().SubScriptToTopic(std::string(topic));
  }
  for (const std::string_view topic : Topics(push.getCancelTopics())) {
    SDKManager::Instance().UnSubScriptToTopic(std::string(topic));
  }
}

void OnSCSaveClientSet(const msg::SCSaveClientSet& reply) {
  if (reply.getResult()) LogUtil::LogInfo("SCSaveClientSet Succeed");
}

// Without a positive result neither the 50 gems are reported nor SDK_GETFACEBOOK_AWARD sent, so
// listeners can take that notice as success.
void OnSCObtainFacebookReward(const msg::SCObtainFacebookReward& reply) {
  if (!reply.getResult())
    return LogUtil::LogError("FaceBook绑定发奖失败，OnSCObtainFacebookReward");
  SDKManager::Instance().CurrencyChange(kBindingRewardGems, "FACKBOOK");
  Notify(ApplicationCMD::SDK_GETFACEBOOK_AWARD);
}

// A record of 0 puts the rating prompt in the message queue; other values leave the queue alone.
void OnSCGameRate(const msg::SCGameRate& push) {
  if (push.getRateRecord() == 0) MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate);
}

// For this reply 0 means success, whereas OnSCGetInviteReward below takes 1 for it.
void OnSCReportChat(const msg::SCReportChat& reply) {
  if (reply.getRet() == 0) return LogUtil::LogInfo("ReportChat success");
  LogUtil::LogError("ReportChat failed");
}

// On success the window opens even without a drop, with DDropInfo left unset; otherwise it gets a
// copy of its own, independent of the reply. Any other result withdraws the invitation message
// from the queue.
void OnSCGetInviteReward(const msg::SCGetInviteReward& reply) {
  if (reply.getRet() == 1) {
    FriendRewardParam param;
    if (const auto drop = reply.getDropInfo())
      param.DDropInfo = std::make_shared<msg::DDropInfo>(*drop);
    return WindowManager::ShowWindow(WindowType::Window_FriendReward, param);
  }
  LogUtil::LogFormat("GetInviteReward ret===={0}", reply.getRet());
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::Invite);
}

// Leaving out `error` reports 0, as the accepted invitation and the special refusal do.
void ReportInvite(InviteEvent event, int error = 0) {
  const PlayerModel& player = PlayerModel::Instance();
  DataCollectionManager::Instance().LoadInviteCollection(event, player.inviteCode(), player.Level(),
                                                         error);
}

// Result 0 is reported as 430005, 1052 as 430011 with error 0, and any other, say 1060, as 430010
// with error 1060. Both kinds of refusal are logged and announced to listeners before they are
// reported.
void OnSCInvitePushMsg(const msg::SCInvitePushMsg& push) {
  const int result = push.getRet();
  if (result == 0) return ReportInvite(kInviteAccepted);
  LogUtil::LogErrorFormat("OnSCInvitePushMsg === ret==={0}", result);
  Notify(ApplicationCMD::INVITE_INFO_FAILED, result);
  if (result == kSpecialInviteRefusal) return ReportInvite(kInviteSpecial);
  ReportInvite(kInviteFailed, result);
}

void OnSCUseGiftCode(const msg::SCUseGiftCode& reply) {
  if (reply.getErrorCode() == 0) {
    // A code can be accepted without rewards in the reply; no box or notice appears then.
    if (const auto rewards = reply.getRewards()) {
      ShowRewardBox({.FromType = FromType::FROM_USE_CODE_GIFT, .DDropInfo = *rewards});
    }
    return;
  }
  ShowNotice(Tr("Function_close_title"),
             SCAccountHandler::GetUseGiftCodeTip(reply.getErrorCode(), reply.getParam()));
}

void OnSCRewardRecord(const msg::SCRewardRecord& record) {
  RewardRecordModel::Instance().SCRewardRecord(record);
}

}  // namespace

void SCAccountHandler::RegisterServices() {
  HOTFIX(this);
  On(OnSCPushTopics);
  On(OnSCSaveClientSet);
  On(OnSCObtainFacebookReward);
  On(OnSCGameRate);
  On(OnSCReportChat);
  On(OnSCGetInviteReward);
  On(OnSCInvitePushMsg);
  On(OnSCUseGiftCode);
  On(OnSCRewardRecord);
  On(OnSCCanBuyVip);
  On<msg::SCInviteInfoMsg>(
      [](const auto& push) { InviteModel::Instance().SCInviteInfoMsg(&push); });
  On<msg::SCGetPlayerInfo>([](const auto& reply) {
    // Two features ask for player information with the same message, and the reply is routed by
    // what RaidsModel expects at the moment it arrives. If raids are not waiting, the general
    // player view takes it.
    if (RaidsModel::Instance().ExpectsPlayerInfo())
      return NewOtherPlayerModel::OnSCGetPlayerInfo(reply);
    OtherPlayerInfoModel::Instance().OnSCGetPlayerInfo(reply);
  });
  On(&ShopModel::SCObtainVipDailyReward);
}

// The text key is built from the code: error 3 looks up use_code_gift_tip_3. A new code from the
// server therefore needs a text entry, not a change here.
std::string SCAccountHandler::GetUseGiftCodeTip(int error_code, std::string_view param) {
  HOTFIX_RETURN(nullptr, error_code, param);
  const std::string key = Format("use_code_gift_tip_{0}", error_code);
  if (param.empty()) return Tr(key);
  // A numeric `param` is turned into a readable time and filled into the text. One that is not a
  // number gives the fixed, untranslated message below with the error code in it.
  if (const std::optional<int64_t> time = ParseNumber<int64_t>(param)) {
    return Tr(key, TimeHelper::GetTipByTimestamp(*time));
  }
  return Format(" Server Error: UseGiftCode errorCode{0} param is Error!!", error_code);
}

void SCAccountHandler::OnSCCanBuyVip(const msg::SCCanBuyVip& message) { HOTFIX(nullptr, message); }
