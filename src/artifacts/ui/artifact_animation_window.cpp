/*
 * Plays the growth show as a chain of timed steps. OnOpen starts the opening animation, then
 * NextIcon and Arrive take turns, one round for each consumed artifact, until Heroindex reaches
 * the end of the list and Finale plays the last burst. Both the end of Finale and a tap lead to
 * closeUI, which runs the caller's callback. The timers and animation callbacks carry show_, so
 * ending that scope stops the whole chain.
 */
#include "artifacts/ui/artifact_animation_window.h"

#include "artifacts/ui/artifact_lines.h"
#include "artifacts/ui/artifact_picture.h"
#include "assets/asset_resource_manager.h"
#include "assets/loading/resource_path.h"
#include "core/event_helper.h"
#include "core/sound_manager.h"
#include "engine/graphics/image.h"
#include "script/hot_fix.h"
#include "ui/widgets/animation/fly_in.h"
#include "ui/widgets/animation/u_tweens.h"
#include "util/engine_util.h"

namespace {

constexpr float kLightScale = 1.8F;

// The white over a flying icon: clear, then flaring up as it lands.
constexpr std::pair<float, float> kFlash[] = {{0.1F, 0}, {0.1F, 0}, {0.05F, 190 / 255.0F}};

}  // namespace

void Window_ArtifactAnimationScript::OnInit() {
  HOTFIX(this);
  Bind(light_, "Rect_Light");
  Bind(content_, "ItemArtifact/mContentRootObj");
  Bind(picture_, "ItemArtifact/mContentRootObj/ArtifactImage");
  Bind(token_, "Image_Token");
  Bind(flash_, "Image_Token/Image_Black");
  // The same node as token_, bound here for its tween.
  Bind(flight_, "Image_Token");
  OnClick("GameButton_Close", &Window_ArtifactAnimationScript::closeUI);
  // Only hides the icon on landing; the timer set in NextIcon is what moves the show on.
  On(flight_->onFinished, [this] { token_->GetNode().SetActive(false); });
}

void Window_ArtifactAnimationScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  if (!param.ArtifactData) throw std::invalid_argument("The show needs the grown artifact");
  token_->GetNode().SetActive(false);
  // Reset here so that a new set of data starts again from its first icon.
  Heroindex = 0;
  SoundManager::Instance().StopMusic();
}

void Window_ArtifactAnimationScript::OnOpen() {
  HOTFIX(this);
  // Stops steps left from an earlier run before the anchors are cleared, or they could add bursts
  // to the new show.
  show_.End();
  for (const std::string_view anchor : {fly_in::kBurstAnchor, fly_in::kLastBurstAnchor}) {
    Child(anchor)->DestroyChildren();
  }
  ShowArtifactPicture(picture_, param.ArtifactData, loading_picture_);
  ShowArtifactLights(Child("Rect_Light/Rect_Holder"), "hero_effect_bg_light_blue",
                     picture_->GetNode(), *param.ArtifactData, NeedUnload());
  content_->GetNode().SetScale(1);
  light_->SetActive(true);
  light_->SetScale(kLightScale);
  content_->PlayAnimation(
      "TroopAscendAnim_start",
      {show_, [this] { After(fly_in::kFlight, &Window_ArtifactAnimationScript::NextIcon); }});
}

void Window_ArtifactAnimationScript::OnClose() {
  HOTFIX(this);
  show_.End();
  loading_picture_.End();
  OnCloseClearRes();
}

void Window_ArtifactAnimationScript::After(float seconds,
                                           void (Window_ArtifactAnimationScript::*step)()) {
  HOTFIX(this, seconds, nullptr);
  EngineUtil::SetTimeOut(seconds, {show_, [this, step] { (this->*step)(); }});
}

void Window_ArtifactAnimationScript::NextIcon() {
  HOTFIX(this);
  // An empty list goes straight to the finale. With two icons, Arrive raises the index to 1 and
  // then 2, and the next call ends here.
  if (Heroindex >= std::ssize(param.ArtifactDatas)) return Finale();
  token_->SetSprite(param.ArtifactDatas[Heroindex]->SmallIconSprite());
  flight_->from = fly_in::RandomStart();
  token_->GetNode().SetActive(true);
  flight_->Play(true);
  if (ViewRoot()->IsActive()) Flash();
  After(fly_in::kFlight, &Window_ArtifactAnimationScript::Arrive);
}

void Window_ArtifactAnimationScript::Flash() {
  HOTFIX(this);
  // The waits are relative but the timers all start now, so they are summed: the steps of kFlash
  // fall at 0.1, 0.2 and 0.25 seconds.
  float at = 0;
  flash_->SetAlpha(0);
  for (const auto& [wait, alpha] : kFlash) {
    at += wait;
    EngineUtil::SetTimeOut(at, {show_, [this, alpha] { flash_->SetAlpha(alpha); }});
  }
  EngineUtil::SetTimeOut(at, {show_, [this] { flash_->SetAlpha(1); }});
}

void Window_ArtifactAnimationScript::Arrive() {
  HOTFIX(this);
  // Raised before the animation starts, since its end leads back to NextIcon, which reads the
  // index.
  ++Heroindex;
  if (Heroindex > std::ssize(param.ArtifactDatas)) return;
  Burst(fly_in::kBurstEffect, fly_in::kBurstAnchor, fly_in::kBurstScale, fly_in::kBurstSound);
  content_->PlayAnimation(
      "TroopAscendAnim1",
      {show_, [this] { After(fly_in::kPause, &Window_ArtifactAnimationScript::NextIcon); }});
}

void Window_ArtifactAnimationScript::Finale() {
  HOTFIX(this);
  // Runs beside the animation below. That animation must last longer than EndEffectTime, because
  // its end calls closeUI, which would cancel a burst still waiting.
  EngineUtil::SetTimeOut(EndEffectTime, {show_, [this] {
                                           Burst(fly_in::kLastBurstEffect, fly_in::kLastBurstAnchor,
                                                 fly_in::kLastBurstScale, fly_in::kLastBurstSound);
                                           light_->SetScale(fly_in::kLastLightScale);
                                         }});
  content_->PlayAnimation("TroopAscendAnim2", {show_, [this] { closeUI(); }});
}

// Replaces whatever the anchor holds, so repeated bursts do not pile up. The template is
// registered for unloading with the window's other resources. If the effect cannot be loaded, the
// sound still plays.
void Window_ArtifactAnimationScript::Burst(std::string_view name, std::string_view anchor,
                                           float scale, int sound) {
  HOTFIX(this, name, anchor, scale, sound);
  const Ref<Node> holder = Child(anchor);
  holder->DestroyChildren();
  if (const auto burst =
          AssetResourceManager::SyncLoadTemplate(ResourcePath::GetEffectForBattlePath(name))) {
    NeedUnload().AddUnloadTemplate(burst);
    Instantiate(burst, holder)->SetScale(scale);
  }
  SoundManager::Instance().PlaySound(sound);
}

void Window_ArtifactAnimationScript::closeUI() {
  HOTFIX(this);
  // Ended first, so after a tap the finale cannot come here later and run the callback a second
  // time.
  show_.End();
  light_->SetActive(false);
  token_->GetNode().SetActive(false);
  if (param.CallBack) EventHelper::Do(param.CallBack);
}
