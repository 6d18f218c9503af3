// What the player did, as plain data. The backend, or a test, hands these to Input::Feed().
#pragma once

#include <string>
#include <variant>

#include "engine/base/geometry.h"

// Fingers have ids of 0 and up.
inline constexpr int kMousePointer = -1;

enum class PointerButton { kPrimary, kSecondary, kMiddle };

struct PointerInput {
  // kCancel ends a press without a click: the system took the finger, or the window lost focus.
  enum Action { kDown, kMove, kUp, kCancel };

  Action action = kMove;
  Vec2 position{};  // In screen space (see graphics/screen.h).
  int pointer = kMousePointer;
  PointerButton button = PointerButton::kPrimary;
};

struct WheelInput {
  Vec2 position{};
  Vec2 notches{};  // y is positive away from the player.
};

// The backend turns shortcuts into their meaning: Ctrl+V arrives as kPaste.
enum class Key {
  kBack,  // Escape.
  kEnter,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kSelectAll,
  kCopy,
  kCut,
  kPaste,
};

struct KeyInput {
  Key key = Key::kBack;
};

struct TextInput {
  std::string text;  // UTF-8.
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;
