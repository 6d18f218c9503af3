/*
 * Plays the growth show as a chain of clips and timers. OnOpen places the body and plays the first
 * clip, then NextIcon and Land take turns, one flight and one burst for each thing spent, until
 * the counter runs out and Land plays the closing clip. Each way out meets in closeUI, which runs
 * the caller's callback once and lets HandOver wait for the next window. The steps of the show
 * hang on sequence_, while the wait has its own scope, handover_, because closeUI ends the first.
 */
#include "heroes/ui/growth/hero_animation_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/effects/shader_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/loading/resource_path.h"
#include "assets/pools/pool_instantiater.h"
#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/animation/skeleton_body.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "script/hot_fix.h"
#include "summon/ui/color_controls.h"
#include "ui/framework/window_data.h"
#include "ui/framework/window_manager.h"
#include "util/engine_util.h"

namespace {

using enum OpenHeroAnimationType;

constexpr char kBodyHolder[] = "RectPos/PosObj/PosObj2";
constexpr char kLight[] = "Rect_Light";
constexpr float kLightScale = 1.8F;
constexpr float kLastLightScale = 2.3F;
constexpr float kBurstScale = 2.5F;
constexpr float kLastBurstScale = 3;
// Three heights on either side of the screen; each flight picks one at random.
constexpr std::array<Vec2, 6> kStarts = {Vec2{-800, 115}, Vec2{-800, -456}, Vec2{-800, 497},
                                         Vec2{800, 115},  Vec2{800, -456},  Vec2{800, 497}};

}  // namespace

void Window_HeroAnimationScriptNew::OnInit() {
  HOTFIX(this);
  Bind(colour_, "RectPos/PosObj");
  starts_ = kStarts;
  // Remembered before the first flight, since each flight moves the token itself.
  token_target_ = Child("Image_Token")->Position();
  OnClick("GameButton_Close", &Window_HeroAnimationScriptNew::closeUI);
}

// Makes the window ready for a new show: both counters return to 0 and closing_ is lowered,
// without which closeUI would ignore every call after the first show.
void Window_HeroAnimationScriptNew::OnData() {
  HOTFIX(this);
  OnHandlePos();
  param = DataAs<Param>();
  Heroindex = 0;
  Tokenindex = 0;
  closing_ = false;
  SoundManager::Instance().StopMusic();
}

void Window_HeroAnimationScriptNew::OnOpen() {
  HOTFIX(this);
  // Ends whatever an earlier show still had waiting, so that it cannot act on this one.
  sequence_.End();
  for (const char* holder : {"Rect_LastEffectPos", "Rect_OnceEffectPos", kBodyHolder}) {
    Child(holder)->DestroyChildren();
  }
  const Ptr<const ConfHero> row = param.HeroData ? param.HeroData->ConfHero : nullptr;
  const Ref<Node> holder = Child(kBodyHolder);
  // A missing hero, row, pooled object or skeleton all end as a null body, handled in one place
  // below.
  const Ref<Node> body_object =
      row ? PoolInstantiater::GetPoolSkeletonObject(row->card, {.orderlayer = -1, .parent = holder})
          : nullptr;
  const Ref<SkeletonBody> body = body_object ? body_object->GetInChildren<SkeletonBody>() : nullptr;
  // The one-frame wait lets OnOpen return before closeUI runs the callback and closes the window.
  if (!body) {
    // Without a body the result comes at once.
    return NextFrame([this] { closeUI(); });
  }
  NeedUnload().AddUnloadPoolSceneObject(body_object);
  body_object->SetLocalPosition({0, 0});
  holder->SetLocalPosition({row->PosX, row->PosY});
  // A size of 0 or less falls back to 1, as a scale of 0 would make the body vanish.
  holder->SetScale(row->cardSize > 0 ? row->cardSize : 1);
  body->SetFrozen(true);
  // The fill effect goes on first, because the next line passes on the body's material as it
  // stands by then.
  ShaderManager::SetEffect(body_object, ShaderType::ColorFill);
  colour_->InitMaterial(body->GetMaterial(), body);
  colour_->GetNode().SetScale(1);
  Child(kLight)->SetActive(true);
  Child(kLight)->SetScale(kLightScale);
  // The flights begin 0.2 seconds after this clip ends.
  colour_->PlayAnimation({sequence_, [this] { Later(kPauseAfterClip, [this] { NextIcon(); }); }},
                         "HeroAscendAnim_start");
}

// Chooses which list the show walks through: the heroes eaten for these two kinds, the spent items
// for the others. Index, Count and NextIcon all ask here, so that counter and list stay matched.
bool Window_HeroAnimationScriptNew::FliesHeroes() const {
  HOTFIX_RETURN(this);
  return param.OpenHeroAnimationType == HeroLevelUp ||
         param.OpenHeroAnimationType == HeroBreakLevelUp;
}

// Returned by reference, so that Land can advance whichever counter is in use.
int& Window_HeroAnimationScriptNew::Index() { return FliesHeroes() ? Heroindex : Tokenindex; }

int Window_HeroAnimationScriptNew::Count() const {
  HOTFIX_RETURN(this);
  return static_cast<int>(FliesHeroes() ? param.HeroLevelEats.size() : param.ReqBaseDatas.size());
}

void Window_HeroAnimationScriptNew::NextIcon() {
  HOTFIX(this);
  // Relies on the order of the enum: kinds that come after HeroLevelUpByItem get neither flights
  // nor a last burst. Land makes the same test.
  if (static_cast<int>(param.OpenHeroAnimationType) > static_cast<int>(HeroLevelUpByItem)) return;
  // Past the last entry, Land plays the ending instead of a burst. An empty list comes here at
  // once, so its show is the first clip and the ending.
  if (Index() >= Count()) return Land();
  const Ref<Image> token = Child<Image>("Image_Token");
  const size_t index = static_cast<size_t>(Index());
  if (FliesHeroes()) {
    const HeroPtr& eaten = param.HeroLevelEats[index];
    // An entry without a hero or a row leaves the token's picture as it was, and the flight still
    // takes place.
    if (eaten && eaten->ConfHero) SetIcon(token, IconType::HeroIcon, eaten->ConfHero->icon);
    NeedUnload().AddUnloadSprite(IconType::HeroIcon);
  } else {
    const ReqBaseData& spent = param.ReqBaseDatas[index];
    SetIcon(token, spent.IconType, spent.IconName);
    NeedUnload().AddUnloadSprite(spent.IconType);
  }
  Node& flying = token->GetNode();
  // The same node serves each flight, so a tween still running must go before the token is put at
  // its new start.
  KillTweens(flying);
  flying.SetPosition(
      starts_.at(static_cast<size_t>(Random::Range(0, static_cast<int>(starts_.size())))));
  flying.SetActive(true);
  TweenPosition(flying, token_target_, kFlightSeconds).OnComplete({sequence_, [this] {
                                                                     OnHandlePos();
                                                                   }});
  if (ViewRoot()->IsActive()) FadeToken();
  // Timed apart from the tween but for the same 0.17 seconds: the tween's end hides the token, and
  // this call brings the burst and the next step.
  Later(kFlightSeconds, [this] { Land(); });
}

void Window_HeroAnimationScriptNew::FadeToken() {
  HOTFIX(this);
  const Ref<Image> black = Child<Image>("Image_Token/Image_Black");
  const auto alpha = [black](int value) { black->SetTint(Color::FromBytes(0, 0, 0, value)); };
  // The shade is cleared first because the previous flight may have left it dark.
  alpha(0);
  Later(0.1F, [alpha] { alpha(0); });
  Later(0.2F, [alpha] { alpha(190); });
  Later(0.25F, [alpha] { alpha(255); });
}

// Stops and hides the token without moving it. It runs for new data, at the end of a flight and on
// closing.
void Window_HeroAnimationScriptNew::OnHandlePos() {
  HOTFIX(this);
  const Ref<Node> token = Child("Image_Token");
  KillTweens(token);
  token->SetActive(false);
}

void Window_HeroAnimationScriptNew::Land() {
  HOTFIX(this);
  if (static_cast<int>(param.OpenHeroAnimationType) > static_cast<int>(HeroLevelUpByItem)) return;
  // Takes the entry that has just landed and moves the counter on in one step. With two things
  // spent, the calls see 0 and 1 and burst, then 2 and play the ending.
  const int flown = Index()++;
  if (flown < Count()) {
    PlayOneEff();
    const auto again = [this] {
      colour_->PlayAnimation(
          {sequence_, [this] { Later(kPauseAfterClip, [this] { NextIcon(); }); }},
          "HeroAscendAnim1");
    };
    // For these two kinds the clip starts one frame after the burst is created; for the others it
    // starts in the same frame.
    const bool wait_a_frame = param.OpenHeroAnimationType == HeroAscended ||
                              param.OpenHeroAnimationType == HeroBreakThrough;
    return wait_a_frame ? NextFrame(again) : again();
  }
  // The last burst comes 0.73 seconds into the closing clip. Both hang on sequence_, so a skip
  // before then drops the burst as well.
  Later(EndEffectTime, [this] { PlayLastEff(); });
  colour_->PlayAnimation({sequence_, [this] { closeUI(); }}, "HeroAscendAnim2");
}

Ref<Node> Window_HeroAnimationScriptNew::Burst(std::string_view effect, std::string_view holder,
                                               float scale) {
  HOTFIX_RETURN(this, effect, holder, scale);
  const Ref<Node> parent = Child(holder);
  // Emptying the holder first keeps a single burst in it, however fast they follow each other.
  parent->DestroyChildren();
  const Asset burst =
      AssetResourceManager::SyncLoadTemplate(ResourcePath::GetEffectForBattlePath(effect));
  NeedUnload().AddUnloadTemplate(burst);
  const Ref<Node> copy = Instantiate(burst, parent);
  if (copy) copy->SetScale(scale);
  return copy;
}

void Window_HeroAnimationScriptNew::PlayOneEff() {
  HOTFIX(this);
  Burst("Hero_leveup_boom", "Rect_OnceEffectPos", kBurstScale);
  SoundManager::Instance().PlaySound(kBurstSound);
}

void Window_HeroAnimationScriptNew::PlayLastEff() {
  HOTFIX(this);
  Burst("Hero_leveup_baofa", "Rect_LastEffectPos", kLastBurstScale);
  Child(kLight)->SetScale(kLastLightScale);
  SoundManager::Instance().PlaySound(kLastBurstSound);
}

void Window_HeroAnimationScriptNew::Later(float seconds, std::function<void()> action) {
  HOTFIX(this, seconds, action);
  EngineUtil::SetTimeOut(seconds, {sequence_, std::move(action)});
}

void Window_HeroAnimationScriptNew::NextFrame(std::function<void()> action) {
  HOTFIX(this, action);
  EngineUtil::SetFrameOut(1, {sequence_, std::move(action)});
}

// The close button, the back key, a tap beside the show, the end of the last clip and a missing
// body all come here.
void Window_HeroAnimationScriptNew::closeUI() {
  HOTFIX(this);
  // Several triggers can arrive for one show, such as a tap just as the last clip ends. The flag
  // keeps the callback from running twice, and stays up until OnData brings a new show.
  if (closing_) return;
  closing_ = true;
  sequence_.End();
  StopAllStepRoutines();
  colour_->Clear();
  KillTweens(Child(kLight));
  Child(kLight)->SetActive(false);
  OnHandlePos();
  // Moved into a local before the call, so the function stays alive even if the callback leads to
  // new data being written to param.
  const Action done = std::move(param.CallBack);
  if (done) done();
  HandOver();
}

// The window that the callback opens may take some frames to load. The show stays over the screen
// until that window is up, whose opening closes this one, so that the screen behind never shows
// bare in between and a tap meanwhile is not taken by a window that comes later.
void Window_HeroAnimationScriptNew::HandOver() {
  HOTFIX(this);
  // The callback, or the opening of the next window, may already have closed this one.
  if (!IsOpen()) return;
  const int next = WindowManager::CurrentWindow();
  // If this window is still the current one, nothing is on its way and it closes at once.
  const Ptr<WindowData> coming =
      next == WindowType::Window_HeroAnimation ? nullptr : WindowManager::GetWindowData(next);
  if (coming && (coming->IsLoading() || coming->IsPreparing())) {
    // Looks again on each frame while the next window loads or prepares. OnClose ends handover_,
    // which stops the waiting if that window closes this one first.
    return EngineUtil::SetFrameOut(1, {handover_, [this] { HandOver(); }});
  }
  Close();
}

void Window_HeroAnimationScriptNew::OnClose() {
  HOTFIX(this);
  // Ended here too, because the window can be closed without passing through closeUI.
  sequence_.End();
  handover_.End();
  StopAllStepRoutines();
  GuideFacts::Instance().NextIfGuide();
  Notify(ApplicationCMD::PLAT_HEROANIMATION_FINISH);
  OnCloseClearRes();
}

void Window_HeroAnimationScriptNew::OnBack() {
  HOTFIX(this);
  closeUI();
}

// A tap on the dimmed background skips the show as the button does: the result still comes.
void Window_HeroAnimationScriptNew::OnBlockerClick() {
  HOTFIX(this);
  closeUI();
}
