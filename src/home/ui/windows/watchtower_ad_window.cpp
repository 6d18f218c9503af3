#include "home/ui/windows/watchtower_ad_window.h"

#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/log.h"
#include "home/model/home_model.h"
#include "home/model/watchtower_model.h"
#include "home/ui/windows/watchtower_window.h"
#include "platform/ads/ad_manager.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kFramesBetweenChecks = 30;

// What the tower holds, and what the video pays in its place (not on top of it): a full store
// takes none of it.
std::string YieldText(eHarvestType type, int gathered) {
  return Tr("watchtower_ad_yield", gathered, WatchtowerModel::AdPayout(type, gathered));
}

void SayStoresFull() { HomeModel::CheckResourceFullTip(eHarvestType::All, false); }

void AdPlayFinish(int) {
  LogInfo("AdPlayFinish============Window_WatchTowerAd");
  AdNetManager& ads = AdNetManager::Instance();
  if (ads.CurrentAdType == AdType::WatchTower) ads.GetAdReward();
}

}  // namespace

void Window_WatchTowerAd::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Collect", &Window_WatchTowerAd::OnCollectClick);
  OnClick("GameButton_OK", &Window_WatchTowerAd::OnWatchClick);
  // Grey while the stores have no room for any of it; a tap says so.
  for (const char* button : {"GameButton_Collect", "GameButton_OK"})
    On(Child<GameButton>(button)->onUnEnableClick(), SayStoresFull);
}

void Window_WatchTowerAd::OnOpen() {
  HOTFIX(this);
  watch_ = {};
  On(RunTimer::Instance().OnUpdate, [this] {
    // The tower gathers on while the window is open, and the video multiplies what it holds when
    // it begins.
    SetResourceInfo();
    if (Clock::Frame() % kFramesBetweenChecks == 0) CheckWatchBtnState();
  });
  Listen<int>(ApplicationCMD::START_GET_REWARD_VIDEO, AdPlayFinish);
  Listen<int>(ApplicationCMD::GET_AD_REWARD_SUCCESS, [this](int ad_type) {
    if (ad_type == AdType::WatchTower) Close();
  });
  CheckWatchBtnState();
  SetResourceInfo();
}

void Window_WatchTowerAd::OnClose() {
  HOTFIX(this);
  LogInfo("Window_WatchTowerAd====OnClose");
}

void Window_WatchTowerAd::SetResourceInfo() {
  HOTFIX(this);
  const WatchtowerModel& tower = WatchtowerModel::Instance();
  SetText("Production/foodNum", YieldText(eHarvestType::Food, tower.CurrentCollectFood()));
  SetText("Production/ironNum", YieldText(eHarvestType::Iron, tower.CurrentCollectIron()));
  SetText("GameButton_OK/num", "x" + NumHelper::WholeNumber(WatchtowerModel::AdBonus()));
  // A figure short of the multiple is what the stores have room for, and the window says why.
  const auto capped = [](eHarvestType type, int gathered) {
    return WatchtowerModel::AdPayout(type, gathered) < WatchtowerModel::AdYield(type, gathered);
  };
  SetShown("Text_Capped", capped(eHarvestType::Food, tower.CurrentCollectFood()) ||
                              capped(eHarvestType::Iron, tower.CurrentCollectIron()));
  const bool room = !TowerStoresFull();
  for (const char* button : {"GameButton_Collect", "GameButton_OK"})
    Child<GameButton>(button)->SetButtonEnable(room);
}

void Window_WatchTowerAd::CheckWatchBtnState() {
  HOTFIX(this);
  SetShown("GameButton_OK/rotator", !AdManager::Instance().IsReady());
}

void Window_WatchTowerAd::OnCollectClick() {
  HOTFIX(this);
  HomeModel::Instance().CSCollectBuilding(WatchtowerModel::Instance().WatchtowerBuildingData());
  Close();
}

void Window_WatchTowerAd::OnWatchClick() {
  HOTFIX(this);
  watch_.Press(AdType::WatchTower,
               [] { return !HomeModel::CheckResourceFullTip(eHarvestType::All, false); });
}
