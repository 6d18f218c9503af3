/*
 * Runs the rewarded-video spot of the home scene. Opening it sets whether the spot shows, claims a
 * reward still owed, and starts a check on every 30th frame that switches between the balloon and
 * the countdown. A tap opens the video window, and the end of a tower video claims its reward at
 * once.
 */
#include "home/ui/scene/home_advert.h"

#include "common/common_util.h"
#include "config/global_constants.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "home/ui/scene/home_screen_element.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_net_manager.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "util/time_helper.h"

void HomeAdvert::OnInit() {
  HOTFIX(this);
  // The switch is read at the tap, not when the handler is set, so a later change of it counts.
  ViewRoot()->GetOrAdd<HomeScreenElement>()->SetClickEvent(Handle([] {
    if (ApplicationModel::Instance().isAdAbTestSeeAd)
      WindowManager::ShowWindow(WindowType::Window_RewardVideoShow);
  }));
}

void HomeAdvert::OnOpen() {
  HOTFIX(this);
  constexpr int kCheckFrames = 30;
  LogInfo("HomeAdv====OnOpen");
  CheckFBVisible();
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kCheckFrames == 0) UpdateText();
  });
  Listen(ApplicationCMD::SERVER_SWITCH_UPDATE, &HomeAdvert::CheckFBVisible);
  // Videos of other placements are claimed by their own windows.
  Listen<int>(ApplicationCMD::START_GET_REWARD_VIDEO, [] {
    LogInfo("AdPlayFinish============HomeAdver");
    if (AdNetManager::Instance().CurrentAdType == AdType::AdTower)
      AdNetManager::Instance().GetAdReward();
  });
  // The default of 1 means that a player with no stored entry claims nothing; a stored 0 alone
  // leads to a claim here.
  if (Service<Preferences>().GetInt(GlobalConstants::HasGetRewardVideo, 1) == 0)
    AdNetManager::Instance().GetAdReward();
}

void HomeAdvert::OnClose() {
  HOTFIX(this);
  LogInfo("HomeAdv====OnClose");
}

// Both conditions must hold: any switch value but "0" hides the spot, whatever the ad test says.
void HomeAdvert::CheckFBVisible() {
  HOTFIX(this);
  const ApplicationModel& switches = ApplicationModel::Instance();
  ViewRoot()->SetActive(switches.GetSwitch("reward_video_func_close") == "0" &&
                        switches.isAdAbTestSeeAd);
}

// With 0 left the balloon shows, with 75 left the text does, and while a guide runs neither does.
void HomeAdvert::UpdateText() {
  HOTFIX(this);
  const int remaining = CommonUtil::GetRewardVideoEndTime();
  const Ref<Node> balloon = Child("Balloon");
  balloon->SetActive(!IsGuideRunning() && remaining < 1);
  Child("Text")->SetActive(!IsGuideRunning() && remaining >= 1);
  if (remaining >= 1) {
    Child<Label>("Text")->SetText(
        ShownPhrase(Tr("advert_next_time_txt") + "\n", TimeHelper::ToTimeText4(remaining)));
  }
  // Leaving here while the balloon is hidden also keeps the check from asking for a video that
  // cannot be offered yet.
  if (!balloon->IsActive()) return;
  // Asking also begins to load one.
  const bool ready = AdManager::Instance().IsReady();
  Child("Icon1")->SetActive(!ready);
  const Ref<ClipPlayer> clips = balloon->Require<ClipPlayer>();
  // A ready video whose clip already plays is left alone, so the repeated check does not start the
  // clip over.
  if (ready != clips->IsPlaying())
    clips->Play(ready ? "effect_UI_ballon_1" : "effect_UI_ballon_1_idle");
}
