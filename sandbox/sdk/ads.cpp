// Ads that load at once and play for a few seconds. Closing one early forfeits its reward.

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/sdk/overlay.h"

namespace sandbox {
namespace {

// The bar fills by frame time divided by this: a frame of 0.03 s adds 0.01.
constexpr float kAdSeconds = 3;

struct LoadedAd {
  bool present = false;
};

void Load(const SdkCall& call) {
  Service<LoadedAd>().present = true;
  Sdk().Answer("onAdLoaded", call.Text(0));
}

// Both parameters are taken by value because the coroutine runs on after Show has returned; a
// reference to Show's local unit would dangle.
Routine Play(Ref<Node> ad, std::string unit) {
  const Ref<Slider> progress = ad->Child<Slider>("Progress");
  // The slider's own value is the timer, so it has to start below 1 for the ad to play at all.
  while (progress->Value() < 1) {
    co_await NextFrame();
    progress->SetValue(progress->Value() + Clock::RealDelta() / kAdSeconds);
  }
  ad->Child("Text_Playing")->SetActive(false);
  ad->Child("Text_Earned")->SetActive(true);
  Sdk().Answer("onRewardedVideoCompleted", unit);
}

void Show(const SdkCall& call) {
  const std::string unit = call.Text(0);
  // One flag serves every ad unit: after this, isAdValid answers false until the next load.
  Service<LoadedAd>().present = false;
  const Ref<Node> ad = ShowOverlay("SampleAd");
  // The back key ends here too, as LeaveTopSheet emits this same click.
  ad->Child<Button>("Button_CloseAd")->on_click.Add(ad, [ad, unit] {
    Sdk().Answer("onRewardedVideoClosed", unit);
    ad->Destroy();
  });
  Sdk().Answer("onLoggingImpression", unit);
  StartRoutine(ad, Play(ad, unit));
}

}  // namespace

void AddAds(DesktopSdk& sdk) {
  sdk.On("loadAd", Load);
  sdk.On("loadAdAdmob", Load);
  sdk.On("isAdValid", [](auto&) { return Service<LoadedAd>().present; });
  sdk.On("ShowAd", Show);
}

}  // namespace sandbox
