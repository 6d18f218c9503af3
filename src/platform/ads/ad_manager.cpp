/*
 * Loads and shows rewarded video ads through the SDK bridge, whose results come back to the on...
 * methods. Features poll IsReady, and a poll that finds no ad starts a load, after a ping test if
 * that is switched on. is_loading_ad_ keeps loads from overlapping and is_showing_ad_ blocks polls
 * during an ad. Nothing is ready until OnMopubInitSdkSuccess has run, which also picks the ad
 * source and unit.
 */
#include "platform/ads/ad_manager.h"

#include "config/global_constants.h"
#include "core/application_model.h"
#include "core/client_data.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "platform/ads/ad_net_manager.h"
#include "platform/ads/latency_probe.h"
#include "platform/constants_or.h"
#include "platform/game_facts.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kDefaultLoadTimeOut = 45;
constexpr int kDefaultRetrySeconds = 60;
constexpr float kSecondsToSettle = 3;

// The switch reads the other way round: "1" turns retries off.
bool AreRetriesOff() {
  return ApplicationModel::Instance().GetSwitch(SwitchConstants::REWARD_VIDEO_SWITCH) == "1";
}

void RestoreMusic() {
  ClientData::Instance().NewSetMusicMute(!PlayerModel::Instance().MusicSetting());
}

// Compares the device language with the comma-separated entries; without the setting no language
// is excluded.
bool IsLanguageBlacklisted() {
  const auto list = ConfConstants::Get("admob_country_blacklist_android");
  return list &&
         std::ranges::count(Split(list->value, ','), SDKManager::Instance().GetLanguage()) > 0;
}

}  // namespace

AdManager::AdManager() : ads_id_(GlobalConstants::Instance().MOPUB_PLACEMENT_ID) {}

bool AdManager::IsEnabled() const {
  return mopub_sdk_enable_ && !SdkBridge::IsHidden() && !ApplicationModel::Instance().AdSwitch();
}

// Not a plain query: when no ad is valid and none is loading, it starts the ping test or a load
// and still answers false. A later poll finds the ad.
bool AdManager::IsReady(std::string_view) {
  if (!IsEnabled() || !is_sdk_init_ || is_showing_ad_ || mopub_exception_) return false;
  if (IsValid()) return true;
  if (is_loading_ad_) return false;
  if (PingParams::Instance().GetPingSwitch()) {
    PingUtil::Instance().StartTestPing();
  } else {
    LoadAd();
  }
  return false;
}

bool AdManager::CheckReady() {
  if (IsReady()) return true;
  TipManager::ShowErrorTip("video_lose_notice_desc_001");
  return false;
}

bool AdManager::IsValid(std::string_view) const {
  return Sdk().GetFlag("isAdValid", {ads_id_, SourceNumber()});
}

void AdManager::LoadAd(std::string_view) {
  if (!IsEnabled()) return;
  // Set before the bridge is called; set afterwards, it would undo a result delivered during the
  // call and block further loads.
  is_loading_ad_ = true;
  LogInfo("LoadAd========{}", SourceNumber());
  Sdk().Call(ad_source_ == AdSource::Admob ? "loadAdAdmob" : "loadAd",
             {ads_id_, ConstantOr("AD_MOPUB_TIMEOUT", kDefaultLoadTimeOut)});
  LogInfo("RewardedVideo start to Load ad");
}

void AdManager::InvokeLoadRewardVideo(float stime) {
  // Ends a retry still pending, so no more than one is scheduled. A load that failed keeps
  // is_loading_ad_ set through the delay, which holds polls off until the retry.
  retry_.End();
  if (AreRetriesOff()) return SetLoadingState(false);
  Delay(stime, {retry_, this, &AdManager::ReLoadRewardVideo});
}

void AdManager::ReLoadRewardVideo() {
  retry_.End();
  // Unless a load starts below, the next poll is free to start one.
  is_loading_ad_ = false;
  // Giving up here schedules no further retry; the next IsReady poll takes over.
  if (AreRetriesOff() || GameFacts::IsInBattle()) return;
  if (!WindowManager::IsOpen(WindowType::WINDOW_LOGIN)) LoadAd();
}

// Does not check that an ad is loaded; ShowIfReady does. The music stays muted until the ad
// closes.
void AdManager::Show(int adType) {
  if (!IsEnabled()) return;
  is_showing_ad_ = true;
  ClientData::Instance().NewSetMusicMute(true);
  Sdk().Call("ShowAd", {ads_id_, std::to_string(adType), SourceNumber()});
  LogInfo("RewardedVideo ad Show.");
}

void AdManager::ShowIfReady(int adType) {
  if (CheckReady()) Show(adType);
}

void AdManager::ResetDefaultValue() {
  is_loading_ad_ = false;
  is_showing_ad_ = false;
  // Follows the player's setting, so music they had turned off stays off.
  RestoreMusic();
}

void AdManager::OnPingResult(float averagePing) {
  // An average equal to the threshold already counts as too poor.
  if (averagePing >= PingParams::Instance().PingThreshold) {
    return LogInfo("the network is too poor for an ad: {} ms", averagePing);
  }
  LogInfo("the network is good enough for an ad: {} ms", averagePing);
  LoadAd();
  // LoadAd does nothing while ads are disabled, so the ping test is reset only if a load is under
  // way.
  if (is_loading_ad_) PingUtil::Instance().Reset();
}

void AdManager::OnMopubInitSdkSuccess(Text parm) {
  LogInfo("the ad SDK {} ({})", parm == "2" ? "had started before" : "has started", parm);
  mopub_sdk_enable_ = true;
  is_sdk_init_ = true;
  PingParams::Instance().Initial({this, &AdManager::OnPingResult});
  // An empty parm leaves the source and ad unit as they were.
  if (!parm.empty()) ChooseSource();
}

void AdManager::ChooseSource() {
  const GlobalConstants& settings = GlobalConstants::Instance();
  const std::string admob_open = ConstantTextOr("admob_open", "1");
  // Admob needs both conditions: with the list "de,fr" and the language "fr", Max is chosen even
  // if admob_open is "1".
  if (admob_open != "1" || IsLanguageBlacklisted()) {
    ad_source_ = AdSource::Max;
    ads_id_ = ConstantTextOr("max_ad_id_android", settings.MOPUB_PLACEMENT_ID);
  } else {
    ad_source_ = AdSource::Admob;
    ads_id_ = ConstantTextOr("admob_ad_id_android", settings.ADMOB_PLACEMENT_ID);
  }
  LogInfo("ad unit {}, source {}, admob_open {}", ads_id_, SourceNumber(), admob_open);
}

void AdManager::OnMopubInitSdkFailed(Text reason) {
  LogInfo("the ad SDK did not start: {}", reason);
  mopub_sdk_enable_ = false;
  is_sdk_init_ = false;
}

void AdManager::OnMopubEnable(Text flag) {
  // Any other text leaves the state unchanged.
  if (flag == "0" || flag == "1") mopub_sdk_enable_ = flag == "1";
}

void AdManager::onAdLoaded() {
  is_loading_ad_ = false;
  // A load reported as done without a valid ad counts as a failure, and IsReady then answers
  // false.
  if (!IsValid()) mopub_exception_ = true;
}

void AdManager::onMopubError() {
  is_loading_ad_ = false;
  mopub_exception_ = true;
}

void AdManager::onError(Text error) {
  // An error during an ad must not start a reload behind it.
  if (is_showing_ad_) return;
  LogInfo("RewardedVideo error=={}", error);
  InvokeLoadRewardVideo(
      static_cast<float>(ConstantOr("AD_MOPUB_RETRY_INTE", kDefaultRetrySeconds)));
}

void AdManager::onLoggingImpression() { LogInfo("RewardedVideo ad logged impression."); }
void AdManager::onAdClicked() { LogInfo("RewardedVideo ad clicked."); }

void AdManager::onRewardedVideoCompleted() {
  LogInfo("Rewarded video ad complete");
  // The reward hangs on completion, not on closing, so an ad closed early does not reach this.
  AdNetManager::Instance().ReadyGetReward();
}

void AdManager::onRewardedVideoClosed() {
  // is_showing_ad_ stays set for three more seconds, so IsReady answers false meanwhile. The music
  // does not wait for that and returns below.
  Delay(kSecondsToSettle, {this, &AdManager::ResetDefaultValue});
  LogInfo("Rewarded video ad close");
  Notify(ApplicationCMD::START_GET_REWARD_VIDEO, 1);
  RestoreMusic();
}
