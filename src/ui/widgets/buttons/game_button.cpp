/*
 * Turns pointer events into press feedback and clicks. A press shrinks the button, a release lets
 * it go, and a click that hits the button at its full size runs ExecuteClickEvent, which code can
 * also call directly. There IsButtonEnable picks the path: a disabled button emits its own signal
 * and nothing more, while an enabled one plays its sound, then emits on_click, then tells the
 * listeners.
 */
#include "ui/widgets/buttons/game_button.h"

#include <algorithm>
#include <utility>

#include "core/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/scene/fields.h"

namespace {

constexpr float kPressedScale = 0.95F;
constexpr float kPressSeconds = 0.06F;

// The first graphic at or below the node that pointers can hit.
Ref<Node> FindFace(Node& button) {
  for (const Ref<Graphic>& graphic : button.GetAllInChildren<Graphic>()) {
    if (graphic->IsRaycastTarget() && graphic->IsRunning()) return graphic->GetNode();
  }
  return nullptr;
}

}  // namespace

GameButton::GameButton() {
  scale_.seconds = kPressSeconds;
  scale_.ease = Ease::kLinear;
}

void GameButton::AddListener(Listener listener) {
  // A listener whose key is already there is logged and dropped; one without a key skips this
  // check and can be added twice.
  if (listener.Key() && MsgListeners.Has(listener.Key())) {
    LogError("Listener is already exist.");
    return;
  }
  MsgListeners.Add(std::move(listener));
}

void GameButton::SetButtonEnable(bool is_button_enable) {
  IsButtonEnable = is_button_enable;
  if (const Ref<Image> image = GetNode().Get<Image>()) grey_.Apply(*image, !is_button_enable);
}

void GameButton::SetMusicIndex(int index) {
  // With the two default sounds, 0 and 1 are taken, while -1 and 2 leave the earlier choice in
  // place.
  if (index >= 0 && index < std::ssize(ClickSoundNames)) PlaySoundNameIndex = index;
}

void GameButton::ExecuteClickEvent() {
  if (!IsButtonEnable) {
    on_disabled_click_.EmitAs("click");
    return;
  }
  if (!ClickSoundNames.empty()) {
    SoundManager::Instance().PlaySound(ClickSoundNames.at(PlaySoundNameIndex));
  }
  on_click.EmitAs("click");
  MsgListeners.EmitAs("click", *this);
}

void GameButton::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  was_pressed_ = true;
  // Remembered for the release, because IsButtonEnable or IsPlayAnim may change while the finger
  // is down.
  shrunk_ = IsButtonEnable && IsPlayAnim;
  if (shrunk_) {
    scale_.EaseTo(Vec2(kPressedScale));
    // The easing starts with the next frame, which on a slow machine may already bring the release:
    // a frame as long as the easing shows the press at once, so that the player sees it was taken.
    if (Clock::RealDelta() >= kPressSeconds) scale_.Finish();
  }
  OnButtonPointerDown();
}

void GameButton::OnPointerUp(const PointerEvent& event) {
  if (!event.IsPrimary()) return;
  if (std::exchange(shrunk_, false)) scale_.Release();
  OnButtonPointerUp();
}

void GameButton::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event) && IsHitAtFullSize(event.position)) ExecuteClickEvent();
}

// The press has shrunk the node to 0.95, so a button 200 wide is 190 wide when the click comes,
// and a tap on its rim would miss. The rest scale is therefore put on for the raycast alone, and
// the present scale is restored before returning so that a running easing is not disturbed.
bool GameButton::IsHitAtFullSize(Vec2 screen_point) const {
  Node& node = GetNode();
  const Vec2 scale = node.Scale();
  node.SetScale(scale_.Rest());
  const std::vector<Ref<Node>> hits = RaycastAll(screen_point);
  node.SetScale(scale);
  return std::ranges::find(hits, FindFace(node)) != hits.end();
}

void GameButton::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("sounds", ClickSoundNames);
  fields("sound-index", PlaySoundNameIndex);
  fields("button-enabled", IsButtonEnable);
  fields("press-scale", IsPlayAnim);
}
