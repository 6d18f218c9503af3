/*
 * Chooses one action after another by dice and carries it out through the Driver. Play taps the
 * city button when the city is bare, and otherwise leaves the choice to Act. All chance comes from
 * Roll, so the number and order of the rolls decide what a seed plays: one more roll anywhere
 * changes every action after it. Note is called before the action it names, so when a step throws,
 * the diary already tells which one it was.
 */
#include "tools/driver/monkey.h"

#include <chrono>
#include <ostream>

#include "engine/engine.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "sandbox/server/sandbox.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

// Entries that fields may stumble over: a negative number, one too large for 32 bits, a lone
// space, format and quote characters, mark-up, characters beyond ASCII and an overlong line.
constexpr std::string_view kTexts[] = {
    "Aldric",
    "0",
    "-1",
    "99999999999",
    " ",
    "{0}%s'\"\\",
    "<size=900><color=red>",
    "城堡🏰",
    "An entry that is a good deal longer than any field was ever meant to hold"};

// Asks only whether a node is active and has a handler. Whether a press can reach it is left to
// PointToPress, which UseControl calls just for the nodes it draws.
std::vector<Ref<Node>> NodesThatTakePresses() {
  std::vector<Ref<Node>> nodes;
  Service<Scene>().Root().Walk([&](Node& node) {
    if (node.IsActiveInTree() && node.Peek<PressHandler>()) nodes.emplace_back(&node);
  });
  return nodes;
}

}  // namespace

void Monkey::Play(int actions) {
  for (int action = 0; action < actions; ++action) {
    ++actions_;
    if (IsBackInTheCity()) {
      Note("click " + city_button_);
      player_.Click(city_button_);
    } else {
      Act();
    }
    // Taken after the action, so a window that opens and closes within a single action is not
    // counted.
    const std::vector<int>& windows = WindowManager::Navigator().ActiveWindows();
    windows_seen_.insert(windows.begin(), windows.end());
    // A client that is quitting would play none of the actions that are left.
    if (Service<Engine>().IsQuitting()) RestartTheGame();
  }
}

// Of a hundred rolls 68 use a control, 8 each tap a point, drag or go back, and 4 wait. The values
// 96 to 98 stand for one disturbance each, and 99 is split evenly between the two restarts.
void Monkey::Act() {
  const int percent = Roll(100);
  if (percent < 68) return UseControl();
  if (percent < 76) {
    const Vec2 point = AnyPoint();
    Note(fmt::format("click at {} {}", point.x, point.y));
    return player_.ClickAt(point);
  }
  if (percent < 84) {
    // Two statements, not two arguments of one call: C++ leaves the order of arguments open, and
    // the same seed could then swap the ends of the drag.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag from {} {} to {} {}", from.x, from.y, to.x, to.y));
    return player_.DragAt(from, to);
  }
  if (percent < 92) {
    Note("back");
    return player_.Back();
  }
  if (percent < 96) {
    const int seconds = 1 + Roll(10);
    Note(fmt::format("wait {}", seconds));
    return player_.Wait(seconds);
  }
  switch (percent) {
    case 96: return Minimise();
    case 97: return CutConnection();
    case 98: return MoveClock();
    default: return Roll(2) == 0 ? RestartTheServers() : RestartTheGame();
  }
}

bool Monkey::IsBackInTheCity() const {
  return !city_button_.empty() && player_.Screen() == ScreenType::HOME_SCREEN &&
         WindowManager::Navigator().ActiveWindows().empty() && player_.CanClick(city_button_);
}

// Draws controls without putting them back until one can be pressed, so the loop ends after as
// many draws as there are nodes. If none can be pressed it lets a second pass, which is not noted
// in the diary.
void Monkey::UseControl() {
  std::vector<Ref<Node>> nodes = NodesThatTakePresses();
  std::optional<Vec2> point;
  {
    // Lives only in this block, so that it has ended before the click plays frames and changes the
    // scene.
    const HitTestBatch unchanging_scene;
    while (!nodes.empty()) {
      const auto node = nodes.begin() + Roll(static_cast<int>(nodes.size()));
      if ((point = PointToPress(**node))) {
        Note("click " + (*node)->Path());
        break;
      }
      nodes.erase(node);
    }
  }
  if (!point) return player_.Wait(1);
  player_.ClickAt(*point);
  if (!Service<Input>().WantsText()) return;
  // Reached only when the click left a field with the focus. Unlike Driver::Type, this selects
  // nothing first, so the text joins what the field holds.
  const std::string text(kTexts[Roll(std::size(kTexts))]);
  Note("type " + text);
  Service<Input>().Feed(TextInput{text});
  player_.Press(Key::kEnter);
}

void Monkey::Minimise() {
  Note("minimise and restore");
  Service<Engine>().SetPaused(true);
  player_.Wait(1);
  Service<Engine>().SetPaused(false);
  player_.Settle();
}

void Monkey::CutConnection() {
  Note("cut the connection");
  player_.Server().Game().Cut();
  player_.Settle();
}

// As when the servers' clock is set, or the phone sleeps for a while: timers run out at once.
void Monkey::MoveClock() {
  const int minutes = 1 + Roll(180);
  Note(fmt::format("move the clock by {} minutes", minutes));
  player_.Server().MoveClock(std::chrono::minutes(minutes));
  player_.Wait(2);
}

// The servers forget every session and end every connection. Whoever cannot get back in by
// themselves starts the game again, as a player would.
void Monkey::RestartTheServers() {
  Note("restart the servers");
  player_.Server().ForgetSessions();
  player_.Server().Game().Cut();
  player_.Server().Chat().Cut();
  player_.Wait(3);
  if (player_.IsOpen(WindowType::WINDOW_LOGIN) || player_.IsOpen(WindowType::WINDOW_START)) {
    RestartTheGame();
  }
}

void Monkey::RestartTheGame() {
  Note("restart the game");
  player_.Restart();
}

Vec2 Monkey::AnyPoint() {
  const glm::ivec2 screen(ScreenSize());
  // Values in braces are evaluated from left to right, so x is rolled before y on every compiler.
  // On a screen 1280 wide x runs from 0 to 1279.
  return {Roll(screen.x), Roll(screen.y)};
}

// An action may write several lines under one number, such as a click and the typing that follows
// it.
void Monkey::Note(std::string_view action) {
  diary_.append(action).push_back('\n');
  if (aloud_) *aloud_ << fmt::format("{:>6} {}", actions_, action) << std::endl;
}
