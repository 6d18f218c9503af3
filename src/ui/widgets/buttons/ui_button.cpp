/*
 * Tells taps from holds by real time. A press stamps downTime and arms the click; OnUpdate then
 * sends repeats once the press has lasted long enough and disarms the click; LetGo ends the hold
 * on release, exit or disable. With the default times, a press let go after 0.3 seconds is
 * neither: too late for a click at 0.25 and too early for a hold at 0.5.
 */
#include "ui/widgets/buttons/ui_button.h"

#include <utility>

#include "core/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"

namespace {

constexpr float kLongestSlip = 10;

}  // namespace

void UIButton::SetButtOnEnable(bool enable) {
  SetInteractable(enable);
  if (const Ref<Image> image = TargetGraphic().As<Image>()) grey_.Apply(*image, !enable);
}

void UIButton::OnPointerDown(const PointerEvent& event) {
  // Measured from the last accepted press, as a refused one leaves downTime alone. Its lowest
  // starting value lets the first press through.
  may_click_ = event.IsPrimary() && Clock::RealTime() - downTime >= clickIntervalTime;
  if (!may_click_) return;
  isDown = true;
  longPressIndex = 0;
  downTime = Clock::RealTime();
  next_repeat_ = downTime + longPressTriggerTime;
  scale_.Attach(tweenTarget ? tweenTarget : GetNode());
  if (IsScale) scale_.EaseTo(pressed);
  if (IsSoundOn) SoundManager::Instance().PlaySound(kClickSound);
}

void UIButton::OnUpdate() {
  if (!isDown || !IsUsable() || Clock::RealTime() <= next_repeat_) return;
  may_click_ = false;
  // Counted from now and not from the time that was due, so a slow frame gives one repeat instead
  // of a burst to catch up.
  next_repeat_ = Clock::RealTime() + longPressIntervalTime;
  onPress.EmitAs("hold", true, ++longPressIndex);
}

void UIButton::LetGo() {
  // A release that follows an exit finds isDown already false and does nothing more.
  if (!std::exchange(isDown, false)) return;
  if (IsScale) scale_.Release();
  // The closing signal goes out only if at least one repeat did, so a plain tap sends nothing
  // through onPress.
  if (std::exchange(longPressIndex, 0) > 0 && IsUsable()) onPress.EmitAs("hold", false, 0);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
  const bool quick = Clock::RealTime() - downTime <= clickIntervalTime;
  // A slide is still a tap unless it dragged something, and then only a short one.
  const bool steady =
      !event.dragging || glm::distance(event.position, event.press_position) <= kLongestSlip;
  if (!may_click_ || !quick || !steady) return;
  // Answers only when the button's own lock stops the tap; if a canvas group blocks it, the event
  // goes to the base class instead.
  if (!IsInteractable() && event.IsPrimary() && IsRunning() &&
      CanvasGroup::AllowsInteraction(GetNode())) {
    return on_locked_click.EmitAs("click");
  }
  Button::OnPointerClick(event);
}

void UIButton::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("click-time", clickIntervalTime);
  fields("hold-time", longPressTriggerTime);
  fields("repeat-time", longPressIntervalTime);
  fields("sound", IsSoundOn);
  fields("press-scale", IsScale);
  fields("pressed", pressed);
  fields("duration", scale_.seconds);
  fields.Optional("TweenTarget", tweenTarget);
}
