/*
 * Shows the VIP pet on the home screen with its effects, count-down and title, and answers clicks
 * on it. Open and Close bracket the time it is enabled, and a non-null m_BalloonMgr marks it as
 * open. While it is open, every tenth frame reads the VIP state again and redraws from it, and a
 * VIP update also chooses the body and effects anew. Bodies and effects load asynchronously, so
 * the methods that use them must cope with their not being there yet.
 */
#include "shop/ui/home_vip_receive.h"

#include "assets/asset_resource_manager.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "engine/animation/skeleton_body.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "heroes/model/talent_model.h"
#include "home/ui/resource_harvest_manager.h"
#include "home/ui/scene/building_balloon.h"
#include "home/ui/scene/scene_overlay.h"
#include "player/model/player_model.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"
#include "shop/ui/shop_bodies.h"
#include "shop/ui/vip_cells.h"
#include "util/time_helper.h"

namespace {

constexpr int kShopVipPackage = 201;
constexpr int kTickFrames = 10;
constexpr int kGreetSound = 2025;
constexpr int kCollectSound = 2004;
constexpr float kBodyScale = 0.4F;
constexpr Vec2 kBodyPlace{0, -30};
constexpr Vec2 kEffectPlace{0, 40};
constexpr Vec2 kShadowPlace{-50, -40};
// The idle animation loops, the greeting plays once after a click, and the ending one loops while
// the VIP pass is about to expire.
constexpr char kIdle[] = "animation0";
constexpr char kGreeting[] = "animation1";
constexpr char kEnding[] = "animation2";

}  // namespace

// Destroying a unique_ptr needs the complete type it holds, so these are defined here, where
// BuildingBalloonMgr is complete.
HomeVipReceive::HomeVipReceive() = default;
HomeVipReceive::~HomeVipReceive() = default;

void HomeVipReceive::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Model", Rect_Model);
  fields("Effect", Rect_Effect);
  fields("Collider", HomeScreenElement_Model);
  fields("Title", Text_Title);
  fields("Time", Rect_Time);
  fields("CoolTime", Text_Time);
}

void HomeVipReceive::OnStart() {
  HOTFIX(this);
  HomeScreenElement_Model->SetClickEvent({this, &HomeVipReceive::OnModelClick});
  // The resting place must be taken before Open, whose UpdateView moves the count-down back to it.
  time_place_ = Rect_Time->Position();
  started_ = true;
  Open();
}

void HomeVipReceive::OnEnable() {
  HOTFIX(this);
  // Being enabled before OnStart has run must not open anything, as the click handler and the
  // resting place are not set yet; OnStart then opens it itself.
  if (started_) Open();
}

void HomeVipReceive::OnDisable() {
  HOTFIX(this);
  Close();
}

void HomeVipReceive::Open() {
  HOTFIX(this);
  // A second call while open changes nothing, so the listeners below are not added twice.
  if (m_BalloonMgr) return;
  m_BalloonMgr = std::make_unique<BuildingBalloonMgr>();
  // The state comes first because SetVipModel and UpdateView both read the stored m_VipState.
  SetVipState();
  SetVipModel();
  UpdateView();
  ::Listen<msg::SCObtainVipDailyReward>(ApplicationCMD::HARVEST_Gem,
                                        {open_, [this](const auto& reply) { HarvestGem(reply); }});
  ::Listen(ApplicationCMD::VIPUPDATE, Action(open_, [this] { OnVipupdate(); }));
}

// Resetting the manager is what lets Open run again, and ending open_ drops the listeners tied to
// it. Closing twice, or without having opened, is covered by the null test.
void HomeVipReceive::Close() {
  HOTFIX(this);
  if (m_BalloonMgr) m_BalloonMgr->Dispose();
  m_BalloonMgr.reset();
  open_.End();
}

void HomeVipReceive::SetVipModel() {
  HOTFIX(this);
  if (!PlayerModel::Instance().IsVip()) return;
  const std::string name = PlayerModel::Instance().VipSn() == kShopVipPackage
                               ? "vip_pet_body_pegasus_1"
                               : "vip_pet_body_pegasus_2";
  // The body is loaded only when there is none or the package calls for another. The name is
  // stored on arrival, not on request.
  if (!body_ || m_ModelName != name) {
    Rect_Model->SetLocalPosition(kBodyPlace);
    ShowBody(Rect_Model, name, {this}, need_unload_, {.scale = kBodyScale, .animation = kIdle},
             [this, name](const Ref<SkeletonBody>& body) {
               m_ModelName = name;
               body_ = body;
               // The state is read when the body arrives, as it may have changed during loading.
               // The flag records that the ending animation already runs, so UpdateView does not
               // start it again.
               m_IsPlayAnimation = m_VipState == VipState::VipInvalid;
               if (body_) body_->Play(m_IsPlayAnimation ? kEnding : kIdle, true);
               m_IsClickModel = false;
             });
  }
  Rect_Effect->DestroyChildren();
  Rect_Effect->SetLocalPosition(kEffectPlace);
  // The nodes were just destroyed, so the slots are cleared; the other methods skip an empty slot
  // until its effect is loaded again.
  m_BodyEffect1 = m_BodyEffect2 = m_BodyEffect3 = nullptr;
  // The slot is a pointer to member, so one loader serves all three effects. An effect loaded
  // before is shown at once from effects_; otherwise it is kept there on arrival.
  const auto load = [this](const char* effect, Ref<Node> HomeVipReceive::* slot, float scale,
                           Vec2 place, bool shown) {
    const auto show = [this, slot, scale, place, shown](const Asset& loaded) {
      const Ref<Node> node = Instantiate(loaded, Rect_Effect);
      node->SetScale(Vec2{scale});
      node->SetLocalPosition(place);
      node->SetActive(shown);
      this->*slot = node;
    };
    if (const auto held = effects_.find(effect); held != effects_.end()) return show(held->second);
    AssetItemManager_ParticleForUI::Instance().LoadOneAssetItemAsync(
        effect, {this, [this, effect, show](const LoadAssetItem& loaded) {
                   // The load may fail, or end after the effect node is gone.
                   if (!loaded.Obj || !Rect_Effect) return;
                   need_unload_.AddUnloadAssetItem(loaded.Obj);
                   effects_.emplace(effect, loaded.Obj);
                   show(loaded.Obj);
                 }});
  };
  // The light stays hidden until a click. The shadows start by the state at the time of the call,
  // and UpdateView corrects them on its next run.
  load("effect_vip_pegasus_body_light", &HomeVipReceive::m_BodyEffect1, 1, {0, 0}, false);
  load("effect_vip_pegasus_body_shadow", &HomeVipReceive::m_BodyEffect2, 1, kShadowPlace,
       m_VipState == VipState::Vip);
  load("effect_vip_pegasus_body_shadow_2", &HomeVipReceive::m_BodyEffect3, 1, kShadowPlace,
       m_VipState == VipState::VipInvalid);
}

void HomeVipReceive::UpdateView() {
  HOTFIX(this);
  // VipInvalid is the pass about to expire and still counts as running. VipInvalided is the
  // expired one: the pet is hidden, but the title stays.
  const bool running = m_VipState == VipState::Vip || m_VipState == VipState::VipInvalid;
  Rect_Model->SetActive(running);
  // This switches every other child on or off alike, so the finer choices for count-down, title
  // and shadows have to follow it.
  for (const Ref<Node>& part : GetNode().Children()) {
    if (part != Rect_Model) part->SetActive(m_VipState != VipState::None);
  }
  const int next_reward = ShopModel::GetVipReceiveTime();
  Rect_Time->SetActive(running && next_reward > 0);
  if (running && next_reward > 0) {
    Text_Time->SetText(TimeHelper::ToTimeText4(next_reward));
    // Like the bars over the city, it moves up or down off a chosen building's name and its ring's
    // buttons, and stands under the pet again once they are gone.
    Rect_Time->SetPosition(time_place_);
    // The shift is measured from the resting place restored above; measured from an already
    // shifted place, the moves would build up or flip from one run to the next.
    const float shift = SceneFollower::ShiftOffWhatAllKeepClearOf(*Rect_Time);
    if (shift != 0) Rect_Time->SetCanvasPosition(Rect_Time->CanvasPosition() + Vec2{0, shift});
  }
  const bool titled = m_VipState == VipState::VipInvalid || m_VipState == VipState::VipInvalided;
  Text_Title->GetNode().SetActive(titled);
  if (titled) {
    Text_Title->SetText(Tr(m_VipState == VipState::VipInvalid ? "main_ui_vip_pass_expiring_txt"
                                                              : "main_ui_vip_pass_expired_txt"));
  }
  if (m_VipState == VipState::VipInvalid && !m_IsPlayAnimation && body_) {
    SetModelAnimation(kEnding, true);
    m_IsPlayAnimation = true;
  }
  if (m_BodyEffect2) m_BodyEffect2->SetActive(m_VipState == VipState::Vip);
  if (m_BodyEffect3) m_BodyEffect3->SetActive(m_VipState == VipState::VipInvalid);
}

void HomeVipReceive::SetModelAnimation(const std::string& animationName, bool loop) {
  HOTFIX(this, animationName, loop);
  // Asking for the animation already playing is ignored, so repeated calls do not restart a loop.
  if (!body_ || body_->Current() == animationName) return;
  body_->Play(animationName, loop);
}

void HomeVipReceive::OnUpdate() {
  HOTFIX(this);
  // The state is polled, so a change shows within ten frames even if no VIP update arrives.
  if (!m_BalloonMgr || Clock::Frame() % kTickFrames != 0) return;
  m_BalloonMgr->CheckVip(GetNode());
  SetVipState();
  UpdateView();
}

void HomeVipReceive::OnModelClick() {
  HOTFIX(this);
  if (m_VipState == VipState::VipInvalid || m_VipState == VipState::VipInvalided) {
    return OpenBuyVip();
  }
  // A greeting needs an active pass, the loaded light and no earlier greeting still under way.
  if (m_VipState != VipState::Vip || m_IsClickModel || !m_BodyEffect1) return;
  m_BodyEffect1->SetActive(false);
  m_IsClickModel = true;
  SoundManager::Instance().PlaySound(kGreetSound);
  SetModelAnimation(kGreeting, false);
  if (body_) {
    const float seconds = body_->DurationOf(kGreeting);
    // For a greeting of 2 seconds, the pet returns to idle at 2, and at 3 the light goes out and
    // clicks count again.
    Delay(seconds, {this, [this] { SetModelAnimation(kIdle, true); }});
    Delay(seconds + 1, {this, [this] {
                          if (m_BodyEffect1) m_BodyEffect1->SetActive(false);
                          m_IsClickModel = false;
                        }});
  }
  m_BodyEffect1->SetActive(true);
}

void HomeVipReceive::HarvestGem(const msg::SCObtainVipDailyReward& reply) {
  HOTFIX(this, reply);
  SoundManager::Instance().PlaySound(kCollectSound);
  // A reply without drop info counts as 0 gems, and the sound and flights still play.
  const int gems = reply.getDropInfo() ? reply.dropinfo().getDiamond() : 0;
  ResourceHarvestManager& flights = ResourceHarvestManager::Instance();
  flights.Play(eHarvestTarget::MainGem, gems, GetNode(), {0.5F, 1}, 5);
  flights.Play(eHarvestTarget::MainTicket, 0, GetNode(), {0.3F, 1}, 3);
  if (TalentModel::Instance().TalentSwitch())
    flights.Play(eHarvestTarget::MainTalentItem, 0, GetNode(), {0.3F, 1}, 3);
  if (m_BalloonMgr) m_BalloonMgr->SetHarvestAnimation(gems, nullptr, GetNode());
}

void HomeVipReceive::OnVipupdate() {
  HOTFIX(this);
  // The state must be fresh before SetVipModel picks shadows and animation by it. The rest of the
  // view follows at the next tick.
  SetVipState();
  SetVipModel();
}

void HomeVipReceive::OnDestroy() {
  HOTFIX(this);
  // Assets are released only here and not in Close, so the effects kept in effects_ stay usable
  // when it is enabled again.
  need_unload_.UnloadAll();
}

void HomeVipReceive::SetVipState() {
  HOTFIX(this);
  m_VipState = ShopModel::GetVipState();
}
