// Plays at random: taps, drags, typing and the back key, and now and then a pause, a cut
// connection, a move of the servers' clock or a restart of the servers or of the game. The same
// seed plays the same game, and whatever goes wrong shows as an error line.
#pragma once

#include <iosfwd>
#include <random>
#include <set>
#include <string>

#include "engine/scene/node.h"

class Driver;

class Monkey {
 public:
  Monkey(Driver& player, unsigned seed) : player_(player), dice_(seed) {}

  void Play(int actions);
  // Where it plays: whenever it finds the city with nothing over it, it taps this button of the
  // city's menu, as a player who came for that place would. Without one it plays in the city.
  void PlayFrom(std::string city_button) { city_button_ = std::move(city_button); }

  // What it did, one action a line.
  const std::string& Diary() const { return diary_; }
  // Also writes each line of the diary there at once, after the number of its action, so that
  // the log lines that an action causes follow it.
  void SayAloud(std::ostream& out) { aloud_ = &out; }
  const std::set<int>& WindowsSeen() const { return windows_seen_; }

 private:
  void Act();
  bool IsBackInTheCity() const;
  void UseControl();
  void Minimise();
  void CutConnection();
  void MoveClock();
  void RestartTheServers();
  void RestartTheGame();
  int Roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }
  Vec2 AnyPoint();
  void Note(std::string_view action);

  Driver& player_;
  // Not the game's, so that a change in the game's own use of chance leaves the actions alone.
  std::mt19937 dice_;
  std::string city_button_;
  std::string diary_;
  std::ostream* aloud_ = nullptr;
  int actions_ = 0;  // played so far, by every call of Play
  std::set<int> windows_seen_;
};
