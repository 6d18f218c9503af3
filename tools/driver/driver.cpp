// The client's life and its time.
#include "tools/driver/driver.h"

#include <fmt/format.h>

#include "app/start_up.h"
#include "assets/loading/resources_manager.h"
#include "config/settings_file.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/http/http_client.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"
#include "net/msg_handler.h"
#include "platform/sdk_manager.h"
#include "player/model/sc_common_handler.h"
#include "protocol/catalogue.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/sandbox.h"
#include "ui/framework/window_manager.h"

namespace {

using namespace std::chrono_literals;

// Used once a wait has lasted kFinelyPlayedSeconds, so that long waits take fewer frames.
constexpr double kLongFrame = 0.25;
// A wait's first seconds are played frame by frame.
constexpr double kFinelyPlayedSeconds = 2;
// An event that is posted while another is delivered takes this many frames to arrive, and one
// more.
constexpr int kQuietFrames = 4;
// Settle stops after this many seconds even if the game is still busy.
constexpr double kLongestSettling = 3;
constexpr double kLongestLogin = 60;

// Every machine plays the same game.
void StandardiseDevice(const std::string& language) {
  setenv("TZ", "UTC", 1);
  tzset();
  Device& device = Service<Device>();
  device.language = language;
  device.country = "US";
  device.processor_count = 8;
  device.processor_mhz = 3000;
  device.memory_mb = 8192;
}

// Windows that are active but not open yet are listed and marked, as a wait may have run out on
// one of them.
std::string DescribeWindows(const WindowNavigator& navigator) {
  std::vector<std::string> names;
  for (const int id : navigator.ActiveWindows()) {
    names.push_back(fmt::format("{} {}{}", id, navigator.GetWindowData(id)->ResourcePath,
                                navigator.IsOpen(id) ? "" : " (not open yet)"));
  }
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// The server is made once and outlives the client's launches, so its state is kept through
// Restart. language_ must be declared after server_: members are initialised in declaration order,
// and it moves from the string that the server's options copy.
Driver::Driver(const std::filesystem::path& database, std::string language)
    : data_folder_(Service<AppFolders>().Data()),
      server_(std::make_unique<sandbox::Sandbox>(
          sandbox::Options{.database = database, .language = language})),
      sdk_(std::make_shared<sandbox::DesktopSdk>()),
      language_(std::move(language)) {}

Driver::~Driver() { Quit(); }

void Driver::Launch() {
  if (running_) Fail("the client is running already");
  // What is set on the services below has to come after this, and before Main::Launch starts the
  // client.
  ShutDownServices();
  running_ = true;
  Service<AppFolders>().SetData(data_folder_);
  // Game time goes on from where the last Quit left it.
  Clock::SetUnixMillis(calendar_);
  Random::Seed(1);
  StandardiseDevice(language_);
  Main::UsePackagedContent();
  server_->PointClientHere();
  // Listening starts before the client does, so that its first messages are noted too.
  MsgHandler::OnHandled().Add({Owner::Forever(), this, &Driver::Note});
  if (!settings_.empty()) ApplySettings(settings_);
  on_launch.Emit();
  SDKManager::Instance().Start(sdk_);
  if (window_) Service<Engine>().Open({.width = window_->width, .height = window_->height});
  Main::Launch();
  WaitUntil([this] { return IsOpen(WindowType::WINDOW_START); }, "the start window");
}

void Driver::LogIn() {
  if (!running_) Launch();
  WaitUntil(
      [this] {
        // Both windows being gone is not enough; IsSCInit must hold as well before the home screen
        // is awaited.
        return !IsOpen(WindowType::WINDOW_START) && !IsOpen(WindowType::WINDOW_LOGIN) &&
               SCCommonHandler::IsSCInit();
      },
      "the login", kLongestLogin);
  WaitForScreen(ScreenType::HOME_SCREEN);
  BeginAction();
}

void Driver::Quit() {
  // Clearing the flag here makes a second Quit, such as the destructor's, do nothing.
  if (!std::exchange(running_, false)) return;
  Service<Engine>().Quit("the drive is over");
  // Goes to the engine directly, since Driver::Step would throw now that running_ is false.
  Service<Engine>().Step(kFrame);
  calendar_ = Clock::UnixMillis();
  ShutDownServices();
}

void Driver::Restart() {
  Quit();
  LogIn();
}

void Driver::Give(FunctionRef<void(sandbox::Player&)> edit) {
  BeginAction();
  server_->Edit(edit);
  // Gives the client time to take in the edit before the caller goes on.
  Settle();
}

void Driver::Push(const msg_base& message) {
  BeginAction();
  server_->Push(message);
  Settle();
}

void Driver::Note(int id, const msg_base& message) {
  // The message is only borrowed for this call, so a copy of the same type is kept for
  // WaitForMessage.
  const std::shared_ptr<msg_base> copy(message.New());
  copy->CopyFrom(message);
  received_.push_back(copy);
  quiet_frames_ = 0;
}

bool Driver::AwaitAnswers() {
  // The limit is in real time, because game time stands still while no frame is played. When it
  // passes, the frame goes ahead without the answer.
  const auto deadline = std::chrono::steady_clock::now() + answer_time_;
  HttpClient& http = Service<HttpClient>();
  const bool asked = http.Busy();
  // The sandbox answers some calls, such as a payment's, only once its game server has dealt
  // with them, so it runs meanwhile.
  while (http.Busy() && std::chrono::steady_clock::now() < deadline) {
    http.Wait(5ms);
    http.Poll();
    server_->Poll();
  }
  server_->Settle();
  // Whether the servers did anything is read from their own counts, which only this thread
  // changes: asking whether bytes are in flight would race the client's reading thread, and a
  // frame more or less of settling would make the same seed play another game.
  const int64_t activity = server_->Activity();
  // True if a request was open on entry or the servers' count has moved. When asked is true the
  // exchange is skipped, so a changed count is still noticed by the next call.
  return asked || std::exchange(server_activity_, activity) != activity;
}

// Plays one frame, gathering pending answers first so that the frame can deal with them.
// quiet_frames_ counts frames in a row with neither answers nor loading.
void Driver::Step(double seconds) {
  if (!running_) throw DriverError("the client is not running");
  const bool answered = AwaitAnswers();
  Service<Engine>().Step(seconds);
  quiet_frames_ = answered || ResourcesManager::Instance().IsLoading() ? 0 : quiet_frames_ + 1;
}

bool Driver::PlayUntil(FunctionRef<bool()> condition, double seconds) {
  // The condition is tested before the time, so one that holds already costs no frame, and one
  // that comes true in the last frame still counts.
  for (double played = 0; !condition();) {
    if (played >= seconds) return false;
    const double frame = played < kFinelyPlayedSeconds ? kFrame : kLongFrame;
    // The last frame is cut to the time left, but not below kFrame, so a wait can run over
    // slightly.
    Step(std::clamp(seconds - played, kFrame, frame));
    // Adds the time the clock reports, not the time asked for.
    played += Clock::RealDelta();
  }
  return true;
}

void Driver::Wait(double seconds) {
  // The condition never holds, so running out of time is the normal end and the result is ignored.
  PlayUntil([] { return false; }, seconds);
}

void Driver::Settle() {
  // Earlier quiet frames do not count; kQuietFrames new ones are needed. Running out of time here
  // is no error, unlike in WaitUntil.
  quiet_frames_ = 0;
  PlayUntil([this] { return quiet_frames_ >= kQuietFrames; }, kLongestSettling);
}

void Driver::WaitUntil(FunctionRef<bool()> condition, std::string_view what, double seconds) {
  if (!PlayUntil(condition, seconds)) Fail(fmt::format("waited {} s for {}", seconds, what));
}

void Driver::WaitForWindow(int id) {
  // An open window may still be loading or awaiting answers, which is why Settle follows.
  WaitUntil([&] { return IsOpen(id); }, fmt::format("window {}", id));
  Settle();
}

void Driver::WaitForScreen(int id) {
  WaitUntil([&] { return ScreenManager::IsOpen(id); }, fmt::format("screen {}", id));
  Settle();
}

Driver::Received Driver::WaitForMessage(int id) {
  // Searches from the oldest message. It is run anew for each use, because frames played in
  // between can add to received_ and invalidate an iterator.
  const auto find = [&] {
    return std::ranges::find(received_, id, [](const Received& each) { return MsgId(*each); });
  };
  WaitUntil([&] { return find() != received_.end(); }, MsgName(id));
  // The message may have arrived before the call. The pointer is copied before the entry is
  // erased, and a second wait for the same id gets the next one.
  const Received message = *find();
  received_.erase(find());
  Settle();
  return message;
}

void Driver::Fail(std::string_view what) const {
  // Adds the screens and windows active at that moment, so the error shows where the client was
  // stuck.
  throw DriverError(fmt::format("{}\n  screen: {}\n  windows: {}", what,
                                DescribeWindows(ScreenManager::Navigator()),
                                DescribeWindows(WindowManager::Navigator())));
}
