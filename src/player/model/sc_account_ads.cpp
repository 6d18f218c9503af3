// The server's leave to play a rewarded ad, and the reward that follows.
#include "campaign/reward_box.h"
#include "config/global_constants.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "engine/storage/preferences.h"
#include "net/net.h"
#include "net/net_host.h"
#include "platform/ads/ad_model.h"
#include "player/model/sc_account_handler.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

// Unscoped and based on int, so that the raw error codes of the replies compare with these names
// directly.
enum : int { kGranted = 0, kCoolingDown = -1, kStorageFull = -7 };
constexpr int kAfterResume = 1;  // a `videoSource`
constexpr float kStorageTipHeight = 400;

bool IsGuide() { return NetHost::Instance().game.is_guide(); }

// While this flag is nonzero ClaimPendingVideoReward asks for nothing, so set it only when the
// server's answer is final.
void MarkRewardSettled() { Service<Preferences>().SetInt(GlobalConstants::HasGetRewardVideo, 1); }

void ShowCoolingDownTip() { TipManager::ShowErrorTip("video_lose_notice_desc_001"); }

void ShowStorageFullTip() { TipManager::ShowErrorTip("collect_food_full_tips", kStorageTipHeight); }

// A reply without a drop shows no box.
void ShowDrop(FromType source, Ptr<const msg::DDropInfo> drop) {
  if (drop) ShowRewardBox({.FromType = source, .DDropInfo = *drop});
}

void ShowEnergyTip(const std::string& key, int amount) {
  TipManager::ShowRevertEnergyTip(key, Tr("tower_add_number_txt_001", amount), "1");
}

void OnSCWatchVideoAdverStart(const msg::SCWatchVideoAdverStart& reply) {
  if (reply.getErrorCode() == kGranted) {
    Notify(ApplicationCMD::START_PLAY_REWARD_VIDEO);
    WindowManager::HideWindow(WindowType::Window_RewardVideoShow);
  } else if (reply.getErrorCode() == kCoolingDown) {
    ShowCoolingDownTip();
    LogUtil::LogError("Reward Video is cd ing");
  }
}

// Any refusal except -7 is shown as cooling down: -7 gives the storage tip, while -1 or an
// unlisted -5 gives the other one. The log line keeps the real code.
void OnSCWatchAdverRewardStart(const msg::SCWatchAdverRewardStart& reply) {
  const int code = reply.getErrorCode();
  if (code == kGranted) return Notify(ApplicationCMD::START_PLAY_REWARD_VIDEO);
  code == kStorageFull ? ShowStorageFullTip() : ShowCoolingDownTip();
  LogUtil::LogErrorFormat("Reward Video is cd ing==={0}", code);
}

// Being told to wait settles the reward just as receiving it does. Any other code leaves the flag
// as it was, so a reward still pending can be claimed again after the next resume. During the
// guide the reward is settled without a box.
void OnSCWatchVideoAdver(const msg::SCWatchVideoAdver& reply) {
  if (reply.getErrorCode() == kGranted) {
    MarkRewardSettled();
    if (!IsGuide()) ShowDrop(FromType::FROM_REWARD_VIDEO, reply.getDropInfo());
  } else if (reply.getErrorCode() == kCoolingDown) {
    MarkRewardSettled();
    LogUtil::LogError("Reward Video get reward  not time yet ");
  }
}

void ShowAdReward(const msg::SCWatchAdverReward& reply) {
  switch (reply.getAdType()) {
    case AdType::WatchTower:
      // A granted tower reward with neither food nor iron is explained to the player as full
      // storage.
      if (const auto drop = reply.getDropInfo(); drop && (drop->getFood() || drop->getIron())) {
        return ShowDrop(FromType::FROM_REWARD_VIDEO_WATCH_TOWER, drop);
      }
      return ShowStorageFullTip();
    case AdType::Pve: return ShowEnergyTip("ad_key3", reply.getChangeEnergy());
    case AdType::OutOfEnergy: return ShowEnergyTip("ad_key4", reply.getChangeEnergy());
  }
}

void OnSCWatchAdverReward(const msg::SCWatchAdverReward& reply) {
  // Set before the code is looked at: here a refusal of any kind is final and is not asked about
  // again, unlike in OnSCWatchVideoAdver.
  MarkRewardSettled();
  if (reply.getErrorCode() != kGranted) {
    return LogUtil::LogFormat("huoqujiangli shi bai==={0}", reply.getErrorCode());
  }
  // During the guide neither the reward is shown nor GET_AD_REWARD_SUCCESS sent.
  if (IsGuide()) return;
  ShowAdReward(reply);
  Notify(ApplicationCMD::GET_AD_REWARD_SUCCESS, reply.getAdType());
  LogUtil::LogFormat("huoqujiangli cheng gong==={0}", reply.getAdType());
}

void OnSCObtainVideoAdverBoxReward(const msg::SCObtainVideoAdverBoxReward& reply) {
  if (reply.getErrorCode() != kGranted) {
    return LogUtil::LogErrorFormat("OnSCObtainVideoAdverBoxReward ======{0}", reply.getErrorCode());
  }
  ShowDrop(FromType::FROM_REWARD_VIDEO, reply.getDropInfo());
}

}  // namespace

void SCAccountHandler::RegisterAds() {
  HOTFIX(this);
  On(OnSCWatchVideoAdverStart);
  On(OnSCWatchAdverRewardStart);
  On(OnSCWatchVideoAdver);
  On(OnSCWatchAdverReward);
  On(OnSCObtainVideoAdverBoxReward);
  // A generic lambda has no single parameter type to deduce the message from, so it is named here.
  On<msg::SCHumanAdinfoUpdate>(
      [](const auto& push) { AdModel::Instance().SCHumanAdinfoUpdate(push); });
}

void SCAccountHandler::ClaimPendingVideoReward() {
  HOTFIX(nullptr);
  const Preferences& preferences = Service<Preferences>();
  // The default of 1 means that a device which never stored the flag has nothing to claim.
  if (preferences.GetInt(GlobalConstants::HasGetRewardVideo, 1) != 0) return;
  // Away from the home screen the flag is left alone, so a later call can still make the claim.
  if (ScreenManager::CurrentScreen() != ScreenType::HOME_SCREEN) return;

  // A stored ad type picks the typed request, answered through OnSCWatchAdverReward; type 0 picks
  // the untyped one, answered through OnSCWatchVideoAdver. The flag is not changed here but by
  // those answers, so a request lost on the way can be repeated.
  if (const int type = preferences.GetInt(GlobalConstants::CurrentRewardVideoType); type != 0) {
    msg::CSWatchAdverReward request;
    request.setAdType(type);
    request.setVideoSource(kAfterResume);
    Net::Send(request, false);
  } else {
    msg::CSWatchVideoAdver request;
    request.setVideoSource(kAfterResume);
    Net::Send(request, false);
  }
}
