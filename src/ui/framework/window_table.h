// The template and presentation of every native window and screen.
#pragma once

#include <span>
#include <string_view>

struct WindowRow {
  enum Flags : unsigned {
    kModal = 1 << 0,     // the blocker beneath it takes the taps beside it, also under a page
    kAutoHide = 1 << 1,  // a tap on the blocker closes it
    kPopUp = kModal | kAutoHide,
    kManualCloseOnly = 1 << 2,  // no other window's opening closes it
    kUnaligned = 1 << 3,
    kBottomInset = 1 << 4,  // on a notched screen, stays clear of the bottom edge too
    kFullBleed = 1 << 5,    // on a notched screen, reaches under the notch
    // A dialog that belongs to the scene beneath, as a building's ring of buttons does: it dims
    // nothing, and a tap beside it reaches the scene.
    kClear = 1 << 6,
    // A pop-up that reports what the player just did. Straight over the city a press beside it
    // closes it, as a tap on its blocker would, and also goes on to what it lands on there.
    kTapThrough = 1 << 7,
  };

  bool Has(Flags flag) const { return (flags & flag) != 0; }

  int id;
  std::string_view path;
  int level = 1;  // Opening a window closes those of the same or a higher level.
  unsigned flags = 0;
};

std::span<const WindowRow> WindowTable();
std::span<const WindowRow> ScreenTable();
