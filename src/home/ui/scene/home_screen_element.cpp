/*
 * Turns pointer events on a scene element into a click, a long press or a drag of the scene. A
 * press sets the state, and the release, the drag and the long-press routine each test it, so
 * clearing pressed_ is how one of them rules out the others.
 */
#include "home/ui/scene/home_screen_element.h"

#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "script/hot_fix.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr float kClickDistance = 10;
constexpr float kMoveDistance = 2;

// In real time, from when a dialog closed until a press counts again. It goes with the services,
// so that a game started anew in the same process, whose clock starts again, has none.
struct QuietPresses {
  double from = 0;
  double until = 0;
};

float Travel(const PointerEvent& event) {
  return glm::distance(event.position, event.press_position);
}

}  // namespace

void HomeScreenElement::IgnorePressesFor(double seconds) {
  HOTFIX(nullptr, seconds);
  QuietPresses& quiet = Service<QuietPresses>();
  // Called at 10.0 with 0.3 seconds, this drops presses from 10.0 up to, but not including, 10.3.
  quiet.from = Clock::RealTime();
  quiet.until = quiet.from + seconds;
}

void HomeScreenElement::OnPointerDown(const PointerEvent& event) {
  HOTFIX(this, event);
  const QuietPresses& quiet = Service<QuietPresses>();
  if (const double now = Clock::RealTime(); now >= quiet.from && now < quiet.until) {
    // With no press on record, the release and drag that follow are ignored too.
    pressed_ = false;
    return;
  }
  pressed_ = true;
  dragging_ = false;
  down_time_ = Clock::RealTime();
  ScreenMoveCtl::isElementOperate() = true;
  if (!IsGuideRunning()) WindowManager::HideWindow(WindowType::Window_BuildingOperate);
  if (IsDownEvent()) NotifyImmediate(ApplicationCMD::SCREEN_DOWN_EVENT);
  // A watch left from an earlier press would otherwise wake during this one and fire too soon.
  long_press_.Stop();
  if (OnLongPress) long_press_ = StartRoutine(WatchForLongPress());
}

void HomeScreenElement::OnPointerUp(const PointerEvent& event) {
  HOTFIX(this, event);
  // The press is used up whether or not it makes a click. A drag released 6 from where it began
  // still clicks, though it has moved the scene; at 10 or more it does not.
  const bool is_click = std::exchange(pressed_, false) && OnClick &&
                        (!dragging_ || Travel(event) < kClickDistance) &&
                        Clock::RealTime() - down_time_ <= CheckClickTime;
  if (!is_click) return;
  // Set before the handler runs, so the handler already finds it true.
  ScreenMoveCtl::isClickElement() = true;
  OnClick();
}

void HomeScreenElement::OnDrag(const PointerEvent& event) {
  HOTFIX(this, event);
  if (pressed_ && Travel(event) > kMoveDistance) NotifyImmediate(ApplicationCMD::HOME_SCREEN_MOVE);
}

Routine HomeScreenElement::WatchForLongPress() {
  co_await RealSeconds(CheckLongPressTime);
  // A release or any begun drag, however short, calls the long press off.
  if (!pressed_ || dragging_) co_return;
  // Cleared so that letting go afterwards is not taken for a click and does not go on dragging the
  // scene.
  pressed_ = false;
  ScreenMoveCtl::isElementOperate() = false;
  OnLongPress();
}

void HomeScreenElement::OnBeginDrag(const PointerEvent& event) {
  HOTFIX(this, event);
  dragging_ = true;
}
