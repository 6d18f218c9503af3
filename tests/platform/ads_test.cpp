/*
 * Drives the ad manager against a scripted SDK host and checks when it asks for an ad, which host
 * method it calls and how it goes on after a failure. The tests hand in SDK answers by callback
 * name, move time on by stepping the scene, and read the host's recorded calls back. An ad is
 * requested once the SDK has reported its start, so the tests call StartAds before they expect a
 * load.
 */
#include "config/tables/conf_constants.h"
#include "core/application_model.h"
#include "engine/scene/scene.h"
#include "engine/system/device.h"
#include "engine/system/ping.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/latency_probe.h"
#include "tests/platform/sdk_fixture.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Ads : public WithSdk {
 protected:
  static AdManager& Manager() { return AdManager::Instance(); }
  static void StartAds() { DeliverSdkAnswer("OnMopubInitSdkSuccess", "1"); }
  static void Switch(std::string key, std::string value) {
    ApplicationModel::Instance().SetSwitch({{key, value}});
  }
  // Adding up tenths is inexact, so the checks stay about a second away from a limit: no retry by
  // 59, one by 61.
  static void Play(double seconds) {
    for (double played = 0; played < seconds; played += 0.1) Service<Scene>().Step(0.1);
  }
  size_t Loads() const { return host->Calls("loadAdAdmob").size(); }
};

TEST_F(Ads, PollingLoadsOneAdOnceTheSdkHasStarted) {
  EXPECT_FALSE(Manager().IsReady());
  EXPECT_EQ(Loads(), 0);
  StartAds();
  // A click neither delivers an ad nor reports an error, so the load stays pending and the second
  // poll must not start another.
  host->Script("loadAdAdmob", "onAdClicked");
  EXPECT_FALSE(Manager().IsReady());
  EXPECT_FALSE(Manager().IsReady());
  EXPECT_THAT(host->Calls("loadAdAdmob"), ElementsAre(SdkArguments{"sample-rewarded-unit", 45}));

  // A load that ends without an ad is a fault for the rest of the run.
  DeliverSdkAnswer("onAdLoaded", "");
  EXPECT_FALSE(Manager().IsReady());
  EXPECT_EQ(Loads(), 1);
}

TEST_F(Ads, ConstantsAndLanguageChooseTheSource) {
  Service<Device>().language = "de";
  const std::pair<std::string, std::string> cases[] = {
      {"admob_open,1", "loadAdAdmob"},
      {"admob_open,0", "loadAd"},
      {"admob_country_blacklist_android,\"fr,de\"", "loadAd"},
      {"admob_country_blacklist_android,fr", "loadAdAdmob"}};
  for (const auto& [row, method] : cases) {
    SetRows<ConfConstants>("sn,value\n" + row);
    host->ForgetCalls();
    StartAds();
    Manager().LoadAd();
    EXPECT_THAT(host->Calls(method), SizeIs(1)) << row;
  }
}

TEST_F(Ads, AFailedLoadIsRetriedOrEnds) {
  StartAds();
  host->Script("loadAdAdmob", "onError", "not JSON");
  Manager().IsReady();
  Play(59);
  EXPECT_FALSE(Manager().IsReady());
  EXPECT_EQ(Loads(), 1);
  Play(2);
  EXPECT_TRUE(Manager().IsReady());

  // With this switch on, the failed load ends at once instead of waiting for another try.
  Switch("reward_video_func_close", "1");
  host->Script("loadAdAdmob", "onError", "{}");
  Manager().LoadAd();
  Play(1);
  EXPECT_FALSE(Manager().IsLoadingAd());
}

TEST_F(Ads, ARetryLeavesTheEndOfAShowingAlone) {
  StartAds();
  host->Script("ShowAd", "onRewardedVideoClosed");
  Manager().Show(AdType::Pve);
  Play(1);
  // The retry's 60 seconds must not replace the timer that ends the showing, which still runs out
  // within the next 3.
  Manager().InvokeLoadRewardVideo(60);
  EXPECT_TRUE(Manager().IsShowingAd());
  Play(3);
  EXPECT_FALSE(Manager().IsShowingAd());
}

TEST_F(Ads, WithTheProbeOnOnlyAFastNetworkLoads) {
  Switch("ad_download_network_func_special_control", R"([{"p":"1","v":""}])");
  StartAds();
  int pings = 0;
  int milliseconds = -1;
  PingUtil::Instance().ping = [&](const std::string&, float) {
    ++pings;
    std::promise<int> reply;
    // The value is set before the future is handed over, so a ping is answered as soon as it is
    // asked.
    reply.set_value(milliseconds);
    return reply.get_future();
  };
  Manager().IsReady();
  Play(5);
  EXPECT_GT(pings, 1);
  EXPECT_EQ(Loads(), 0);

  milliseconds = 40;
  Manager().IsReady();
  Play(56);
  EXPECT_EQ(Loads(), 0) << "no test starts during the cool-down";
  // The poll made during the cool-down is not remembered, so a test starts only when polled again.
  Manager().IsReady();
  Play(5);
  EXPECT_TRUE(Manager().IsReady());
}

TEST(Ping, TimesThisMachineAndFailsWithoutAHost) {
  EXPECT_GE(StartPing("127.0.0.1", 5).get(), 0);
  EXPECT_EQ(StartPing("", 5).get(), -1);
}

}  // namespace
