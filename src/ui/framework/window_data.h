// What a navigator knows of one window id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/payload.h"
#include "engine/base/ref.h"
#include "ui/framework/window_registry.h"

class Node;

enum class AlignType {
  Center,
  TopLeft,
  Top,
  TopRight,
  Left,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  None
};

// How a window meets the edges of a notched screen.
enum class NotchFit { kAsLayer, kBottomInset, kFullBleed };

enum class WindowState { kClosed = -1, kLoading = 0, kPreparing = 1, kOpen = 2 };

struct WindowRegistration {
  int Id = 0;
  WindowFactory Create;
  std::string ResourcePath;
  int Level = 1;
  bool HasModal = false;
  bool ModalAutoHide = false;
  bool ManualCloseOnly = false;
  // A dialog without a blocker of its own that still leaves the scene beneath it in view.
  bool IsClear = false;
  // A notice: straight over the screen its blocker is only seen, and a press beside it closes it
  // and goes on to what it lands on.
  bool TapsThrough = false;
  AlignType Align = AlignType::Center;
  NotchFit Notch = NotchFit::kAsLayer;
  // A class of the script layer, whose registration replaces any earlier one.
  bool isHot = false;
  std::string hotClassName;
  // The members, when the id is a group of windows.
  std::vector<int> FullList;
};

struct WindowData : WindowRegistration {
  static constexpr int kUngrouped = 1;

  bool IsOpen() const { return State == WindowState::kOpen; }
  bool IsLoading() const { return State == WindowState::kLoading; }
  bool IsPreparing() const { return State == WindowState::kPreparing; }
  bool IsActive() const { return State != WindowState::kClosed; }

  int LevelGroup = kUngrouped;
  WindowState State = WindowState::kClosed;
  std::shared_ptr<UIWindow> Content;
  // Of the current or the next opening.
  Payload Data;
  Ref<Node> Parent;
  bool OverOthers = false;
  // Whether the current or the next opening comes unasked (see WindowNavigator::Unasked).
  bool Unasked = false;
  // The game time from which the window, shown unasked, takes presses; 0 for at once.
  double TakesPressesFrom = 0;
  // The frame in which it was shown so.
  std::int64_t ShownUnaskedInFrame = 0;
  // When it last closed, in real time; -1 before it ever did.
  double ClosedAt = -1;
  // The group's enabled members, in the order of FullList.
  std::vector<int> OpenList;
};

// What a group's window is opened with when one of its members is asked for.
struct WindowGroupData {
  int SelectedId = 0;
  Payload Data;
};
