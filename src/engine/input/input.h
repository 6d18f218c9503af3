// The door for all input, Service<Input>(), and its state for code that asks frame by frame.
// Components usually implement the handlers of pointer_event.h instead.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/input/input_event.h"

struct Touch {
  enum Phase { kBegan, kMoved, kStill, kEnded, kCancelled };

  bool IsOver() const { return phase == kEnded || phase == kCancelled; }

  int id = 0;
  Phase phase = kBegan;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
};

class Input {
 public:
  void Feed(InputEvent event) { queue_.push_back(std::move(event)); }

  // Once a frame, before the updates: takes in what was fed and sends the events. A press and its
  // release never share a frame, so that code that asks sees both; the later one waits. So does
  // all that comes after the Back key, which the updates act on.
  void Dispatch();
  bool HasQueuedEvents() const { return !queue_.empty(); }

  // The primary pointer is the mouse with its first button, or the first finger.
  Vec2 PointerPosition() const { return position_; }
  bool PointerHeld() const { return held_; }
  bool PointerWentDown() const { return went_down_; }
  bool PointerWentUp() const { return went_up_; }

  // Oldest first. A finger is still listed in the frame in which it is lifted.
  std::span<const Touch> Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // How much further apart the first two fingers are than in the last frame.
  float Pinch() const;

  Vec2 WheelNotches() const { return wheel_; }
  bool BackPressed() const { return back_pressed_; }
  // When a pointer last went down or the Back key was last pressed, in real time; -1 before any.
  double LastPressAt() const { return pressed_at_; }

  // Whether a text field has the keyboard.
  bool WantsText() const;

 private:
  void BeginFrame();
  bool MustWait(const InputEvent& event) const;
  void Take(const PointerInput& input);
  void Take(const WheelInput& input);
  void Take(const KeyInput& input);
  void Take(const TextInput& input);
  void TrackPrimary(const PointerInput& input);
  void TrackFinger(const PointerInput& input);

  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<int> switched_;  // The pointers that went down or up in this frame.
  int primary_ = kMousePointer;
  Vec2 position_{};
  Vec2 wheel_{};
  bool held_ = false;
  bool went_down_ = false;
  bool went_up_ = false;
  bool back_pressed_ = false;
  double pressed_at_ = -1;
};
