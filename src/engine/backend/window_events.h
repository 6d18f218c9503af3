// Turns what the desktop reports into the engine's plain events.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/input/input_event.h"

class Display;
union SDL_Event;

enum class WindowEvent {
  kCloseRequested,
  kMinimised,
  kRestored,
  kFocusGained,
  kFocusLost,
  kTexturesLost,
  kExposed,  // Shown, uncovered or resized: what it showed must be painted again.
};

class WindowEvents {
 public:
  using Event = std::variant<InputEvent, WindowEvent>;

  explicit WindowEvents(const Display& display) : display_(display) {}

  // The next event; nothing once the queue is empty.
  std::optional<Event> Poll();
  // Returns early when there is something to poll.
  void Wait(std::chrono::milliseconds longest);

  // Typed text only arrives while this is on, as it also brings up the input method.
  void AcceptText(bool accept);

 private:
  std::optional<Event> Translate(const SDL_Event& event);
  PointerInput TranslateFinger(const SDL_Event& event);

  const Display& display_;
  Vec2 mouse_{};
  // The desktop's ids of the fingers that are down; a finger's place here is its pointer id.
  std::vector<std::optional<std::int64_t>> fingers_;
};
