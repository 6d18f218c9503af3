/*
 * Builds the city's landscape, help desk and advert once in OnInit, then adds in OnOpen what
 * belongs to an open city: its buildings, music, waterfall and locks. OnClose takes down the
 * buildings and the waterfall, while the view and the advert last until OnDispose. Whether a
 * window covers the city arrives as SET_SCREEN_ACTIVE: an open screen acts on it through
 * SetScreenActive, and FollowCover keeps the latest state in `covered` for the next opening.
 * FollowCover must therefore be called before the first message that should count.
 */
#include "home/ui/scene/screen_home.h"

#include "assets/pools/pool_instantiater.h"
#include "common/jump_manager.h"
#include "config/global_constants.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/session_reset.h"
#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "home/model/building_tip_model.h"
#include "home/ui/scene/ambient_life.h"
#include "home/ui/scene/scene_overlay.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_net_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/face_manager.h"

namespace {

constexpr int kCityMusic = 2001;

// Whether the last window to speak covers the city. The guide's first scene may come before the
// city opens, and the city must then open beneath it switched off.
bool covered = false;

void OnPlayRewardVideo() {
  const int type = AdNetManager::Instance().CurrentAdType;
  const bool has_own_unit = type == AdType::Tarot || type == AdType::WatchTower ||
                            type == AdType::OutOfEnergy || type == AdType::BattlePass;
  // A type outside the four above is shown as AdTower.
  AdManager::Instance().ShowIfReady(has_own_unit ? type : AdType::AdTower);
}

}  // namespace

void ScreenHome::OnInit() {
  HOTFIX(this);
  Bind(scene_, "ScreenContainer");
  Bind(near_group_, "NearGroup");
  // InitView hands scene_ to the view, so the bindings have to come first.
  InitView();
  InitHelpDesk();
  advert_ = std::make_unique<HomeAdvert>(Child("Pos2001"));
  advert_->Init();
}

void ScreenHome::InitView() {
  HOTFIX(this);
  // Far enough up, at every zoom, that a building on the lowest row of plots rises clear of the
  // activities' icons and the bottom bar.
  view_ = std::make_unique<ScreenMoveCtl>(scene_, FloatRange{1.4F, 2.4F}, FloatRange{-600, 600},
                                          FloatRange{-400, 380}, 2.5F);
  view_->SetDepthOfField(Child("MiddleGroup"), Child("DistantGroup"));
  view_->SetScale(1.5F);
  view_->Point = {-12, -256};
  view_->UpdatePosition(false, false);
}

void ScreenHome::InitHelpDesk() {
  HOTFIX(this);
  Child<HomeScreenElement>("ServiceBuilding")->SetClickEvent(Handle([] {
    SDKManager& sdk = SDKManager::Instance();
    // The count is the one that GetServiceUnReadMsg last stored: with 1 or more unread the tap
    // opens the conversation, with 0 the questions.
    PlayerModel::Instance().serviceUnReadMsgCount > 0 ? sdk.ShowConversation() : sdk.ShowAllFaqs();
  }));
  OnClick("ServiceBuilding/Chat", [] { SDKManager::Instance().ShowConversation(); });
  // Without a count, nothing waits.
  Listen<Payload>(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, [this](const Payload& value) {
    const int* count = value.If<int>();
    GetServiceUnReadMsg(count ? *count : 0);
  });
}

void ScreenHome::OnOpen() {
  HOTFIX(this);
  LogInfo("ScreenHome================================OnOpen");
  MainUIModel::Instance().SetCheckMapEffect();
  // The listener below hears only later messages, so what was said before the opening comes from
  // `covered`. buildings_ is still null here, which SetScreenActive allows for.
  SetScreenActive(!covered);
  Child("ServiceBuilding")->SetActive(!IsGuideRunning());
  // Without a flag, the city shows itself.
  Listen<Payload>(ApplicationCMD::SET_SCREEN_ACTIVE, [this](const Payload& value) {
    const bool* active = value.If<bool>();
    SetScreenActive(active == nullptr || *active);
  });
  Listen(ApplicationCMD::START_PLAY_REWARD_VIDEO, &OnPlayRewardVideo);
  SoundManager::Instance().PlayMusic(kCityMusic);

  view_->OnOpen();
  // SceneZoom reads the view from here, and the followers laid over the scene scale their offsets
  // by it.
  GlobalConstants::Instance().ScreenMoveCtl = view_.get();
  buildings_ = std::make_unique<BuildingMgr>(view_.get(), *near_group_);
  const auto show_locks = [this] { HomeGridLockMgr::SetGridLockShow(*near_group_); };
  // Run once for the locks as they stand, then again on each SET_GRID_LOCK.
  show_locks();
  Listen(ApplicationCMD::SET_GRID_LOCK, show_locks);
  Child<HomePersonMgr>("PersonContainer")->Populate();
  advert_->Open();
  waterfall_ = PoolInstantiater::GetPoolObject(
      "effect_city_waterfall_001", {.audoVisible = false, .parent = Child("WaterEffectContainer")});
  waterfall_->SetActive(true);

  JumpManager::Instance().CheckHomeJump();
  SDKManager::Instance().GetServeceUnReadMsg();
}

void ScreenHome::FollowCover() {
  HOTFIX(nullptr);
  // Owned forever and capturing nothing, as it has to hear messages while no city is open.
  const Callback<void(const Payload&)> heard{Owner::Forever(), [](const Payload& value) {
                                               const bool* active = value.If<bool>();
                                               // Only an explicit false covers the city; true, or a
                                               // payload without a flag, uncovers it, in step with
                                               // the listener in OnOpen.
                                               covered = active != nullptr && !*active;
                                             }};
  ::Listen<Payload>(ApplicationCMD::SET_SCREEN_ACTIVE, heard);
  // A cover left over from one session must not hide the city in the next.
  SessionReset::Add([] { covered = false; });
}

void ScreenHome::OnClose() {
  HOTFIX(this);
  LogInfo("ScreenHome================================OnClose");
  WindowManager::HideWindow(WindowType::Window_BuildingOperate);
  view_->OnClose();
  advert_->Close();
  // The buildings were given a raw pointer to the view, so they go while it still exists.
  // GetBuildingMgr returns null from here until the next opening.
  buildings_.reset();
  // The exchange empties waterfall_ as the effect is handed back, so the screen keeps no reference
  // to a pooled object.
  PoolInstantiater::UnSpawn(std::exchange(waterfall_, nullptr));
}

void ScreenHome::OnDispose() {
  HOTFIX(this);
  // Made in OnInit and not in OnOpen, so these two outlast a close and are let go only here.
  advert_.reset();
  view_->Dispose();
}

void ScreenHome::SetScreenActive(bool active) {
  HOTFIX(this, active);
  scene_->SetActive(active);
  // Bars and balloons lie outside scene_ and would stay visible without these calls. The flights
  // are left alone, as they are drawn above the windows.
  SceneOverlay::Bars()->SetActive(active);
  SceneOverlay::Balloons()->SetActive(active);
  active ? UIFaceManager::Show() : UIFaceManager::Hide();
  // Also reached from OnOpen before the buildings are made, hence the null check.
  if (!active && buildings_) buildings_->HideScreen();
}

void ScreenHome::GetServiceUnReadMsg(int count) {
  HOTFIX(this, count);
  Child("ServiceBuilding/Chat")->SetActive(count > 0);
  // The help desk's click reads this count to choose what to open.
  PlayerModel::Instance().serviceUnReadMsgCount = count;
}

BuildingMgr* ScreenHome::GetBuildingMgr() const {
  HOTFIX_RETURN(this);
  return buildings_.get();
}
