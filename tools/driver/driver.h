// Plays the real client, headless and on a clock of its own, against a sandbox in this process.
// It acts through real input events. A step that cannot be done throws a DriverError that says what
// was looked for, what was in the way and which windows were open.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/window_pixels.h"
#include "engine/base/payload.h"
#include "engine/base/signal.h"
#include "engine/input/input_event.h"
#include "protocol/messages_fwd.h"
#include "tools/driver/target.h"
#include "ui/framework/window_type.h"

namespace sandbox {
class DesktopSdk;
class Player;
class Sandbox;
}  // namespace sandbox

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  // The calendar begins at noon UTC on Wednesday, 15 January 2025.
  static constexpr std::int64_t kFirstMoment = 1'736'942'400'000;
  static constexpr double kFrame = 1.0 / 60;
  // In game time: how long a step waits for what it needs.
  static constexpr double kPatience = 10;

  // The client's files go to the data folder of AppFolders, as that is now. Without a database
  // the accounts last as long as the driver. `language` is the device's, and that of new
  // accounts, as the servers name it: "en" or "de".
  explicit Driver(const std::filesystem::path& database = {}, std::string language = "en");
  ~Driver();

  // --- The client's life ---

  // JSON as in a --config file. It applies to every later launch.
  void UseSettings(std::string json) { settings_ = std::move(json); }
  // Every later launch opens a headless window of that size, whose shape the canvas takes.
  // Without it none is open until a picture is taken, and the canvas has the design's shape.
  void UseWindow(WindowPixels window) { window_ = window; }
  // Plays until the start window shows.
  void Launch();
  // Launches if need be, and plays on until the home screen shows with no window over it.
  void LogIn();
  // As closing the window does. The data folder and the sandbox stay.
  void Quit();
  void Restart();
  bool IsRunning() const { return running_; }
  // The device's: "en" or "de".
  const std::string& Language() const { return language_; }

  // At each launch, when the services are fresh and no feature has registered yet.
  Signal<> on_launch;

  // --- The other side ---

  sandbox::Sandbox& Server() { return *server_; }
  sandbox::DesktopSdk& Sdk() { return *sdk_; }
  // These two are actions: the client has taken in what was pushed when they return.
  void Give(FunctionRef<void(sandbox::Player&)> edit);
  void Push(const msg_base& message);

  // --- Time. No frame begins before what was sent in the last has been answered. ---

  void Step(double seconds = kFrame);
  // Long waits are played in long frames.
  void Wait(double seconds);
  // Plays until replies, events and loads have had their effects. Every action ends with it.
  void Settle();
  void WaitUntil(FunctionRef<bool()> condition, std::string_view what = "a condition",
                 double seconds = kPatience);
  void WaitForWindow(int id);
  void WaitForScreen(int id);
  // The next message of that kind that was handled since the last action began.
  template <class Message>
  Message WaitFor() {
    return static_cast<const Message&>(*WaitForMessage(Message::_msgid()));
  }
  // In real time: how long a frame waits for HTTP. Shorten it to play on while a reply stalls.
  void SetAnswerTime(std::chrono::milliseconds time) { answer_time_ = time; }

  // --- Actions. Each waits for its target to appear, come to rest and be uncovered. ---

  // These two go straight to the managers, as a button elsewhere would.
  void Open(int window, Payload data = {});
  void OpenScreen(int screen, Payload data = {});
  void Click(const Target& target);
  void ClickAt(Vec2 screen_point);
  void Hold(const Target& target, double seconds);
  // Holds it down while `meanwhile` plays, which may push, give or wait, and lets go there.
  void HoldWhile(const Target& target, FunctionRef<void()> meanwhile);
  // In canvas units, with y up. The pointer rests before it lets go, so nothing is flung.
  void Drag(const Target& target, Vec2 by);
  void DragTo(const Target& target, const Target& destination);
  void DragAt(Vec2 from, Vec2 to);
  // Drags a list towards its end until the target can be clicked.
  void ScrollTo(const Target& list, const Target& target);
  // Replaces what the field holds.
  void Type(const Target& field, std::string text);
  // Replaces what the focused field holds, as a keyboard would without a tap first.
  void TypeWithoutClicking(std::string text);
  void Press(Key key);
  void Back() { Press(Key::kBack); }

  // --- Looking. None of these lets time pass. ---

  // Shown, though perhaps beneath another window.
  bool Sees(const Target& target) const { return Count(target) > 0; }
  int Count(const Target& target) const;
  // Whether any shown label contains it.
  bool SeesText(std::string_view part) const;
  bool CanClick(const Target& target) const;
  bool IsOpen(int window) const;
  int Screen() const;
  Ref<Node> Find(const Target& target) const;
  // The component on that node, or else the first below it.
  template <class T>
  Ref<T> Find(const Target& target) const {
    const Ref<Node> node = Find(target);
    const Ref<T> component = node->GetInChildren<T>();
    return component ? component : node->Require<T>();
  }
  // Of the first active label at or below the target, without mark-up; shown or not.
  std::string TextOf(const Target& target) const;
  std::string Tree() const;
  void Shot(const std::filesystem::path& file) const;

  [[noreturn]] void Fail(std::string_view what) const;

  // Lets go of the messages received since the last action, with their storage, as a benchmark
  // that counts the heap needs; the next action would forget them too.
  void ForgetReceived() { std::vector<Received>().swap(received_); }

 private:
  using Received = std::shared_ptr<const msg_base>;

  // True when there were any.
  bool AwaitAnswers();
  bool PlayUntil(FunctionRef<bool()> condition, double seconds);
  void Note(int id, const msg_base& message);
  Received WaitForMessage(int id);
  Vec2 Reach(const Target& target);
  void Point(PointerInput::Action action, Vec2 screen_point);
  void BeginAction() { received_.clear(); }
  void ReplaceTyped(std::string text);

  std::filesystem::path data_folder_;
  std::unique_ptr<sandbox::Sandbox> server_;
  std::shared_ptr<sandbox::DesktopSdk> sdk_;
  std::string settings_;
  std::optional<WindowPixels> window_;
  std::string language_;
  std::int64_t calendar_ = kFirstMoment;
  std::chrono::milliseconds answer_time_ = std::chrono::seconds(20);
  std::vector<Received> received_;
  int quiet_frames_ = 0;
  int64_t server_activity_ = 0;
  bool running_ = false;
};
