/*
 * Switches between the facts and the whole picture by fading groups of nodes and scaling the mask.
 * Each change goes through Switch, which animates when given a time and sets the end state at once
 * for 0. No flag records the view: it is read from whether the retreat button is active.
 */
#include "heroes/ui/info/hero_magnifier.h"

#include "engine/animation/node_tweens.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "heroes/ui/hero_display.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// Behind the facts the picture is cropped; by itself it shrinks until all of it shows.
constexpr float kCroppedScale = 1.2F;
constexpr float kWholeScale = 1.1F;

// Taps are passed or blocked from the start, so a group fading out no longer catches them. A timed
// fade starts from the opposite end, not from the present alpha.
void Fade(const Ref<Node>& node, bool shown, float seconds) {
  KillTweens(node);
  const Ref<CanvasGroup> group = node->GetOrAdd<CanvasGroup>();
  group->SetBlocksRaycasts(shown);
  if (seconds <= 0) return group->SetAlpha(shown ? 1 : 0);
  group->SetAlpha(shown ? 0 : 1);
  TweenGroupAlpha(node, shown ? 1 : 0, seconds);
}

}  // namespace

void HeroMagnifier::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_SetActive1", Rect_SetActive1);
  fields("Rect_SetActive2", Rect_SetActive2);
  fields("Image_Mask", Image_Mask);
  fields("GameButton_Retreat", GameButton_Retreat);
  fields("BigTexts", big_texts_);
  fields("Image_Body", heroDisplayHandle);
  fields("seconds", seconds_);
}

void HeroMagnifier::Switch(bool magnified, float seconds) {
  HOTFIX(this, magnified, seconds);
  Rect_SetActive2->SetActive(!magnified);
  GameButton_Retreat->SetActive(magnified);
  GetNode().Child("Image_Black")->SetActive(magnified);
  // What catches the finger for the sparks.
  Image_Mask->Child<Image>("Image")->SetEnabled(magnified);
  heroDisplayHandle->SetMaskEnable(false);
  heroDisplayHandle->SetSkeletonFreeze(false);
  Fade(Rect_SetActive1, !magnified, seconds);
  Fade(Rect_SetActive2, !magnified, seconds);
  Fade(big_texts_, magnified, seconds);

  KillTweens(Image_Mask);
  const float scale = magnified ? kWholeScale : kCroppedScale;
  // The two corner buttons rest while the picture changes size and wake when the tween completes;
  // without a tween they are enabled straight away.
  EnableCornerButtons(seconds <= 0);
  if (seconds <= 0) return Image_Mask->SetScale(scale);
  TweenScale(Image_Mask, scale, seconds).OnComplete({this, [this] { EnableCornerButtons(true); }});
}

void HeroMagnifier::EnableCornerButtons(bool enabled) {
  HOTFIX(this, enabled);
  for (const char* name : {"Rect_Power", "Image_TeamCost"}) {
    Rect_SetActive2->Child<GameButton>(name)->IsButtonEnable = enabled;
  }
}

// Already true while the picture is still on its way, since Switch sets the button before the
// tweens start.
bool HeroMagnifier::IsMagnified() const {
  HOTFIX_RETURN(this);
  return GameButton_Retreat->IsActive();
}

void HeroMagnifier::onHandleMagnify() {
  HOTFIX(this);
  Switch(true, seconds_);
}

void HeroMagnifier::onHandleRetreat() {
  HOTFIX(this);
  Switch(false, seconds_);
}

void HeroMagnifier::Reset() {
  HOTFIX(this);
  Switch(false, 0);
}
