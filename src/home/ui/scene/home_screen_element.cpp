#include "home/ui/scene/home_screen_element.h"

#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/base/clock.h"
#include "script/hot_fix.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr float kClickDistance = 10;
constexpr float kMoveDistance = 2;

// In real time, from when a dialog closed until a press counts again. A clock that starts anew,
// with a new engine, is past it.
double quiet_from = 0;
double quiet_until = 0;

float Travel(const PointerEvent& event) {
  return glm::distance(event.position, event.press_position);
}

}  // namespace

void HomeScreenElement::IgnorePressesFor(double seconds) {
  HOTFIX(nullptr, seconds);
  quiet_from = Clock::RealTime();
  quiet_until = quiet_from + seconds;
}

void HomeScreenElement::OnPointerDown(const PointerEvent& event) {
  HOTFIX(this, event);
  if (const double now = Clock::RealTime(); now >= quiet_from && now < quiet_until) {
    pressed_ = false;
    return;
  }
  pressed_ = true;
  dragging_ = false;
  down_time_ = Clock::RealTime();
  ScreenMoveCtl::isElementOperate() = true;
  if (!IsGuideRunning()) WindowManager::HideWindow(WindowType::Window_BuildingOperate);
  if (IsDownEvent()) NotifyImmediate(ApplicationCMD::SCREEN_DOWN_EVENT);
  long_press_.Stop();
  if (OnLongPress) long_press_ = StartRoutine(WatchForLongPress());
}

void HomeScreenElement::OnPointerUp(const PointerEvent& event) {
  HOTFIX(this, event);
  const bool is_click = std::exchange(pressed_, false) && OnClick &&
                        (!dragging_ || Travel(event) < kClickDistance) &&
                        Clock::RealTime() - down_time_ <= CheckClickTime;
  if (!is_click) return;
  ScreenMoveCtl::isClickElement() = true;
  OnClick();
}

void HomeScreenElement::OnDrag(const PointerEvent& event) {
  HOTFIX(this, event);
  if (pressed_ && Travel(event) > kMoveDistance) NotifyImmediate(ApplicationCMD::HOME_SCREEN_MOVE);
}

Routine HomeScreenElement::WatchForLongPress() {
  co_await RealSeconds(CheckLongPressTime);
  if (!pressed_ || dragging_) co_return;
  pressed_ = false;
  ScreenMoveCtl::isElementOperate() = false;
  OnLongPress();
}

void HomeScreenElement::OnBeginDrag(const PointerEvent& event) {
  HOTFIX(this, event);
  dragging_ = true;
}
