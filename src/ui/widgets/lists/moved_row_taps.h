// A row of a list that is filled again while it stands open, as when a claim takes an entry out and
// the rows below move up, may be given another entry under the player's finger. For a moment such a
// row takes no tap: one that comes so soon, or began on the entry that was there, was meant for
// that entry. A row that moved while a window stood over the list, as the claim's reward does, is
// first seen when that window closes, and its moment counts from then; a window opened and closed
// after the move, over a row seen already, does not hold it again.
#pragma once

#include <cstdint>
#include <vector>

class MovedRowTaps {
 public:
  // Longer than the gap between the taps of a quick double tap.
  static constexpr double kStillFor = 0.5;

  // A button of the row is pressed while it shows the entry `shown` (never 0).
  void Pressed(int64_t shown) { pressed_on_ = shown; }
  // The open list has just given the row another entry than it showed.
  void Moved();
  // Whether a tap on the row, which now shows `shown`, is taken. The press is forgotten.
  bool Takes(int64_t shown);

 private:
  static constexpr double kNever = -1e9;
  // In real time.
  double SeenAt() const;

  double moved_at_ = kNever;       // In real time; forgotten once a tap is taken.
  int64_t pressed_on_ = 0;         // 0: none seen since the last tap.
  std::vector<int> over_at_move_;  // The windows open or opening at the move.
};
