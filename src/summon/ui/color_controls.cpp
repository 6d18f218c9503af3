/*
 * Reveals a summoned picture from a white silhouette through two floats, which a clip animates and
 * OnUpdate copies to the screen. PlayAnimation sets the starting look and passes its callback to
 * Start; the clip's end event, or JumpAnim, then runs that callback. The image controls create a
 * material of their own on the first write, while the hero control works on the one given to
 * InitMaterial, and its OnUpdate writes nothing without one.
 */
#include "summon/ui/color_controls.h"

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"
#include "util/engine_util.h"

namespace {

constexpr float kHighestPhaseToSkip = 0.9F;

}  // namespace

void ColorControl::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("ColorFillPhase", ColorFillPhase);
  fields("ColorAlpha", ColorAlpha);
}

// The callback is stored before the clip plays, so that the end event finds the new one.
void ColorControl::Start(Action action, std::string_view animName) {
  HOTFIX(this, action, animName);
  callBack = std::move(action);
  GetNode().Require<ClipPlayer>()->Play(animName);
}

void ColorControl::OnClipEvent(const ClipEvent& event) {
  HOTFIX(this, event);
  if (event.name == "OnAnimtionComplete") OnAnimtionComplete();
}

void ColorControl::OnAnimtionComplete() {
  HOTFIX(this);
  // A copy, since the callback usually starts the next clip with another.
  const Action action = callBack;
  action();
}

// Stops the clip before the callback runs, because the callback may start another clip that a
// later Stop would cut. A phase of 0.95 is refused and one of 0.5 goes through; a hero without a
// material passes at any phase.
void ColorControl::JumpAnim() {
  HOTFIX(this);
  if (HasPicture() && ColorFillPhase > kHighestPhaseToSkip) return;
  GetNode().Require<ClipPlayer>()->Stop();
  OnAnimtionComplete();
}

void ImageColorControl::Describe(Fields& fields) {
  HOTFIX(this, fields);
  ColorControl::Describe(fields);
  fields(image_field_, image_);
}

void ImageColorControl::PlayAnimation(Action action) {
  HOTFIX(this, action);
  Write(1, 1);
  Start(std::move(action), {});
  ColorFillPhase = 1;
  ColorAlpha = 1;
}

void ImageColorControl::PlayAnimation(Action action, std::string_view animName) {
  HOTFIX(this, action, animName);
  // Alpha 0 hides the picture until the next OnUpdate writes ColorAlpha.
  Write(0, 0);
  Start(std::move(action), animName);
  ColorFillPhase = 0;
  ColorAlpha = 1;
}

void ImageColorControl::Write(float fill_phase, float alpha) {
  HOTFIX(this, fill_phase, alpha);
  if (!material_) material_ = Material::Create(kSkeletonFillShader);
  material_->SetFloat(Material::kFillPhase, fill_phase);
  material_->SetFloat(Material::kAlpha, alpha);
  image_->SetMaterial(material_);
  // Repeated on every write, so pictures handed to AlsoFill later join at the next update.
  for (const Ref<Image>& copy : copies_) copy->SetMaterial(material_);
}

void SummonHeroColorControl::InitMaterial(std::shared_ptr<Material> mm, Ref<Graphic> skele) {
  HOTFIX(this, mm, skele);
  material = std::move(mm);
  skeletonGraphic = std::move(skele);
  if (material) {
    material->SetColor(Material::kFillColor, kWhite);
    material->SetFloat(Material::kFillPhase, 1);
  }
  if (skeletonGraphic) skeletonGraphic->SetTint(kWhite);
}

void SummonHeroColorControl::PlayAnimation(Action action) {
  HOTFIX(this, action);
  Start(std::move(action), {});
  ColorFillPhase = 0;
}

void SummonHeroColorControl::PlayAnimation(Action action, std::string_view animName) {
  HOTFIX(this, action, animName);
  Start(std::move(action), animName);
  ColorFillPhase = 0;
  if (material) material->SetFloat(Material::kFillPhase, 0);
  const auto show_body = [this] {
    if (skeletonGraphic) skeletonGraphic->GetNode().SetActive(true);
  };
  EngineUtil::DelayFrameCall(1, this, {this, show_body});
}

void SummonHeroColorControl::OnUpdate() {
  HOTFIX(this);
  if (!material) return;
  material->SetColor(Material::kFillColor, kWhite);
  material->SetFloat(Material::kFillPhase, ColorFillPhase);
  // Alpha goes through the body's tint here, not through the material as it does for images.
  if (skeletonGraphic) skeletonGraphic->SetTint(kWhite.WithAlpha(ColorAlpha));
}

void ImageColorControl::OnUpdate() {
  HOTFIX(this);
  Write(ColorFillPhase, ColorAlpha);
}

void SummonHeroColorControl::Clear() {
  HOTFIX(this);
  callBack = nullptr;
}
