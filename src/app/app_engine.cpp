/*
 * Joins the engine's signals to the game's services. The pause and quit handlers are hooked up on
 * creation, but the tick does nothing until Initialize has run. Each tick then updates the
 * services one after another and looks at the back key last. A press of that key is offered to the
 * SDK, the guide, the pop-up windows and the screens in turn, and may end in a count-down that a
 * second press turns into leaving the game.
 */
#include "app/app_engine.h"

#include "app/app_manager.h"
#include "assets/download/download_manager.h"
#include "assets/loading/resources_manager.h"
#include "config/global_constants.h"
#include "core/client_data.h"
#include "core/language_manager.h"
#include "core/log_collector.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/system/desktop.h"
#include "guide/model/guide_manager.h"
#include "net/message_handler.h"
#include "net/net_manager.h"
#include "net/wait_manager.h"
#include "platform/ads/ad_manager.h"
#include "platform/device/local_notifaction_manager.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

struct Root {
  Ref<AppEngine> engine;
};

// A step that fails must not keep the later ones from saving the player's data.
void QuitStep(FunctionRef<void()> step) { Guarded("退出游戏报错", step); }

}  // namespace

// The first engine made registers itself for Instance(). A later one is still built, but it only
// logs the error and leaves the registered one in place.
AppEngine::AppEngine() {
  if (Instance()) {
    Log::Error("AppEngine is Single Instance!");
  } else {
    Service<Root>().engine = this;
  }
}

Ref<AppEngine> AppEngine::Instance() { return Service<Root>().engine; }

void AppEngine::OnCreate() {
  Service<Engine>().on_pause.Add(this, &AppEngine::OnApplicationPause);
  Service<Engine>().on_quit.Add(this, &AppEngine::OnApplicationQuit);
}

void AppEngine::Initialize() {
  AppManager::Initialize(Engine::kDefaultFrameRate);
  LayerManager::Initialize();
  // Set last, so that no tick reaches the services before the frame rate and the layers are set
  // up.
  ticking_ = true;
}

void AppEngine::OnUpdate() {
  if (!ticking_) return;
  NotificationManager::Instance().Update();
  TimerManager::Update();
  WaitManager::Instance().Update();
  ChatWaitManager::Instance().Update();
  DownloadManager::Instance().Update();
  GuideManager::Instance().Update();
  // Either connection may not have been made yet, so GetInstance is tested for null before the
  // update.
  if (NetManager* game = NetManager::GetInstance()) game->Update();
  if (NewChatNetManager* chat = NewChatNetManager::GetInstance()) chat->Update();
  ResourcesManager::Instance().OnUpdate();
  EixtDetection();
}

void AppEngine::EixtDetection() {
  if (Service<Input>().BackPressed()) GoBack();
  // Forgets a first press that is too old. After a press at 10.0 s, one at 11.5 s quits, while one
  // at 12.5 s counts as a first press again.
  if (count_down_ && Clock::Time() - *count_down_ > kQuitSeconds) count_down_.reset();
}

void AppEngine::GoBack() {
  if (Sdk().TakeBack()) return;
  // While the guide runs, Back closes no window and leaves no screen, which would pull away what
  // the guide points at. It goes straight to the count-down.
  if (GuideManager::Instance().IsGuide()) return CountDownAndExit();
  if (!WindowManager::IsOpen(WindowType::WINDOW_LOGIN)) TipManager::HideAllTips();
  if (WindowManager::HidePopWindow()) return;
  // A screen that Back leaves for the city has had the press: only Back in the city warns.
  const bool in_city = ScreenManager::CurrentScreen() == ScreenType::HOME_SCREEN;
  ScreenManager::HidePopScreen();
  if (in_city && ScreenManager::CurrentScreen() == ScreenType::HOME_SCREEN) CountDownAndExit();
}

// The first press stores the time and shows the warning. The second finds the time still set and
// exits; EixtDetection is what clears it.
void AppEngine::CountDownAndExit() {
  if (count_down_) {
    WriteLogUnfiltered(LogLevel::Info, "The back key was pressed again within the count-down");
    return SDKManager::Instance().ExitGame();
  }
  count_down_ = Clock::Time();
  SDKManager::Instance().ShowToast(Tr("quit_game_content"));
}

void AppEngine::OnApplicationPause(bool pause) {
  LogInfo("OnApplicationPause========={}", pause ? "True" : "False");
  pause ? Pause() : Resume();
}

void AppEngine::Pause() {
  ClientData::Instance().NewSetMusicMute(true);
  AppManager::Pause();
  Service<Desktop>().SetKeepAwake(false);
  // Until this flag is set, neither Pause nor Resume goes on to the notifications, and Resume does
  // not check the connections.
  if (!GlobalConstants::Instance().isGameFinish) return;
  // Cleared before they are set, so that repeated pauses do not pile up the same notifications.
  LocalNotifactionManager::Instance().Clear();
  LocalNotifactionManager::Instance().SetLocalNotifation();
}

void AppEngine::Resume() {
  if (WindowManager::IsOpen(WindowType::Window_Notice))
    SDKManager::Instance().StartShowGameNotice();
  // Pause muted the music whatever the setting was. It comes back only if no ad is showing and the
  // player has music switched on.
  ClientData::Instance().NewSetMusicMute(AdManager::Instance().IsShowingAd() ||
                                         !PlayerFacts::Instance().music_setting());
  AppManager::Resume();
  // Pause let the display sleep on every screen, so a battle has to ask again to keep it awake.
  if (ScreenManager::CurrentScreen() == ScreenType::BATTLE_SCREEN) {
    Service<Desktop>().SetKeepAwake(true);
  }
  if (!GlobalConstants::Instance().isGameFinish) return;
  LocalNotifactionManager::Instance().Clear();
  NetManager::Instance().CheckConnect();
  NewChatNetManager::Instance().CheckConnect();
}

void AppEngine::OnApplicationQuit() {
  Service<Desktop>().SetKeepAwake(false);
  // The release steps run once: a second quit signal finds the flag set and stops here.
  if (std::exchange(is_destroy_, true)) return;
  QuitStep([] { ResourcesManager::Instance().Release(); });
  QuitStep([] { AppManager::Quit(); });
  QuitStep([] { MessageManger::Dispose(); });
  QuitStep([] { NetManager::Instance().Dispose(); });
  QuitStep([] { NewChatNetManager::Instance().Dispose(); });
}
