// Loads and plays rewarded ads through the SDK. `adType` is an AdType (core/application_model.h).
//
// A feature polls IsReady while it offers an ad, and passes its button's press to an AdWatchButton.
// On START_PLAY_REWARD_VIDEO it calls ShowIfReady, and on START_GET_REWARD_VIDEO
// AdNetManager::GetAdReward.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

enum class AdSource { Max = 1, Admob = 2 };

// The unit id that some operations take does not matter: the source decides the unit.
class AdManager final : public SimpleSingleton<AdManager> {
 public:
  using Text = const std::string&;

  AdManager();

  // When no ad is ready, this starts getting one.
  bool IsReady(std::string_view mopubId = {});
  // As IsReady, but tells the player when there is none.
  bool CheckReady();
  void Show(int adType);
  void ShowIfReady(int adType);

  // Until a moment after the ad has closed.
  bool IsShowingAd() const { return is_showing_ad_; }
  bool IsLoadingAd() const { return is_loading_ad_; }
  void SetLoadingState(bool state) { is_loading_ad_ = state; }
  void LoadAd(std::string_view mopubId = {});
  bool IsValid(std::string_view mopubId = {}) const;
  // In seconds. It replaces an earlier retry.
  void InvokeLoadRewardVideo(float stime);
  void ReLoadRewardVideo();
  void ResetDefaultValue();
  void OnPingResult(float averagePing);

  // Answers of the SDK.
  void OnMopubInitSdkSuccess(Text parm);
  void OnMopubInitSdkFailed(Text reason);
  void OnMopubEnable(Text flag);
  void onAdLoaded();
  void onMopubError();
  void onError(Text error);
  void onLoggingImpression();
  void onAdClicked();
  void onRewardedVideoCompleted();
  void onRewardedVideoClosed();

 private:
  bool IsEnabled() const;
  void ChooseSource();
  std::string SourceNumber() const { return std::to_string(static_cast<int>(ad_source_)); }

  bool is_loading_ad_ = false;
  bool is_showing_ad_ = false;
  bool is_sdk_init_ = false;
  bool mopub_sdk_enable_ = false;
  bool mopub_exception_ = false;  // The ad SDK has failed; it is not tried again.
  AdSource ad_source_ = AdSource::Max;
  std::string ads_id_;
  Scope retry_;
};
