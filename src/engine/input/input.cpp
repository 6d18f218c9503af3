/*
 * Empties the queue of fed events once a frame, keeps the state that polling code reads, and
 * passes each event to the EventRouter. Dispatch clears the last frame's marks, then takes events
 * in order until one must wait. Each Take updates the state before it routes, so a handler that
 * asks Input sees its event already counted.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/input/event_router.h"

void Input::Dispatch() {
  BeginFrame();
  while (!queue_.empty() && !MustWait(queue_.front())) {
    const InputEvent event = std::move(queue_.front());
    // Removed before it is taken, since handlers may feed further events; these join the same
    // loop.
    queue_.pop_front();
    std::visit([this](const auto& input) { Take(input); }, event);
  }
}

float Input::Pinch() const {
  if (touches_.size() < 2) return 0;
  const Vec2 span = touches_[1].position - touches_[0].position;
  const Vec2 growth = touches_[1].delta - touches_[0].delta;
  // span - growth is the span of the last frame: fingers now 120 apart, of which 20 is new, give
  // 120 - 100 = 20.
  return glm::length(span) - glm::length(span - growth);
}

bool Input::WantsText() const { return Service<EventRouter>().WantsText(); }

void Input::BeginFrame() {
  // Must precede the reset below, which would turn lifted fingers back into resting ones.
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch = {touch.id, Touch::kStill, touch.position};
  switched_.clear();
  wheel_ = {};
  went_down_ = went_up_ = back_pressed_ = false;
}

bool Input::MustWait(const InputEvent& event) const {
  // The updates of this frame act on the Back key, and may close what the pointer would reach
  // next: what came after it is taken once they have.
  if (back_pressed_) return true;
  const auto* input = std::get_if<PointerInput>(&event);
  // A tap fed at once is split: kDown is taken now, while kUp and all behind it stay queued for
  // the next frame.
  return input && input->action != PointerInput::kMove &&
         std::ranges::count(switched_, input->pointer) > 0;
}

void Input::Take(const PointerInput& input) {
  if (input.action != PointerInput::kMove) switched_.push_back(input.pointer);
  if (input.action == PointerInput::kDown) pressed_at_ = Clock::RealTime();
  if (input.pointer != kMousePointer) TrackFinger(input);
  TrackPrimary(input);
  Service<EventRouter>().Route(input);
}

void Input::Take(const WheelInput& input) {
  wheel_ += input.notches;
  Service<EventRouter>().Route(input);
}

void Input::Take(const KeyInput& input) {
  if (input.key == Key::kBack) {
    back_pressed_ = true;
    pressed_at_ = Clock::RealTime();
  }
  Service<EventRouter>().Route(input);
}

void Input::Take(const TextInput& input) { Service<EventRouter>().Route(input); }

void Input::TrackPrimary(const PointerInput& input) {
  // While one pointer is held, others change nothing here; otherwise whichever reports last sets
  // the position.
  if (held_ && input.pointer != primary_) return;
  position_ = input.position;
  if (input.action == PointerInput::kMove || input.button != PointerButton::kPrimary) return;
  if (input.action == PointerInput::kDown) {
    primary_ = input.pointer;
    held_ = went_down_ = true;
  } else if (held_) {
    // A cancelled press also counts as going up.
    held_ = false;
    went_up_ = true;
  }
}

void Input::TrackFinger(const PointerInput& input) {
  const auto touch = std::ranges::find(touches_, input.pointer, &Touch::id);
  if (touch == touches_.end()) {
    if (input.action == PointerInput::kDown) {
      touches_.push_back({input.pointer, Touch::kBegan, input.position});
    }
    return;
  }
  // Summed, as several moves may arrive in one frame.
  touch->delta += input.position - touch->position;
  touch->position = input.position;
  if (input.action == PointerInput::kUp) {
    touch->phase = Touch::kEnded;
  } else if (input.action == PointerInput::kCancel) {
    touch->phase = Touch::kCancelled;
  } else if (touch->phase == Touch::kStill) {
    // A finger that lands and moves in one frame stays kBegan, though its delta grows.
    touch->phase = Touch::kMoved;
  }
}
