// The real program, started as a player starts it: in a window of its own, with the sandbox in
// its process and software drawing. It is timed by the wall clock until it says that the home
// city is on screen, and then watched while the city sits there.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "bench/figures.h"
#include "tests/support/temp_dir.h"

extern char** environ;  // NOLINT: POSIX declares it nowhere.

namespace {

using std::chrono::steady_clock;

constexpr double kMegabyte = 1 << 20;
constexpr std::string_view kOnScreen = "The home city is on screen";
// The start window's bar runs to its end by one frame's time a frame once the login is done.
constexpr std::string_view kBarRun = "bar ran ";
// The bar moves by one frame's time a frame, so it takes a second to fill however soon the
// login is done: a launch cannot be shorter, and the launch less the bar's run is what is held
// to the target.
constexpr std::string_view kTheBar = "the start bar fills in a second of frames";
constexpr auto kLongestLaunch = std::chrono::seconds(30);
constexpr auto kWatched = std::chrono::seconds(3);
constexpr double kLaunchTarget = 0.8;
constexpr double kLaunchWithoutTheBarTarget = 0.5;
constexpr double kSteadyMegabytes = 120;
constexpr double kMostMegabytes = 150;

double SecondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

// A field of /proc/PID/status, such as VmRSS or VmHWM, in megabytes.
double StatusMegabytes(pid_t pid, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field) || line[field.size()] != ':') continue;
    return std::stod(line.substr(field.size() + 1)) * 1024 / kMegabyte;
  }
  throw std::runtime_error(fmt::format("the program's status has no {}", field));
}

// Of all its threads, in seconds.
double ProcessorSeconds(pid_t pid) {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid));
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The name, in parentheses, may hold spaces; the times are the 12th and 13th fields after it.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 11; ++i) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The program with its output in a pipe. Ends it on destruction.
class Program {
 public:
  explicit Program(const std::filesystem::path& data) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bannerhold").string();
    std::string option = "--data-dir";
    std::string folder = data.string();
    char* const arguments[] = {const_cast<char*>(program.c_str()), option.data(), folder.data(),
                               nullptr};
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    started_ = steady_clock::now();
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    output_ = output[0];
    if (failed != 0) {
      close(output_);
      throw std::runtime_error("cannot start " + program);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  ~Program() {
    kill(pid_, SIGTERM);
    int status = 0;
    const steady_clock::time_point end = steady_clock::now() + kLongestQuit;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (steady_clock::now() > end) kill(pid_, SIGKILL);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(output_);
  }

  pid_t Pid() const { return pid_; }
  steady_clock::time_point Started() const { return started_; }

  // Reads what it prints until a line holds `text`, and gives what follows `text` on that line;
  // nothing when it ended or the time ran out.
  std::optional<std::string> WaitForLine(std::string_view text, steady_clock::duration longest) {
    const steady_clock::time_point end = steady_clock::now() + longest;
    for (;;) {
      if (const size_t found = printed_.find(text); found != std::string::npos) {
        const size_t line_end = printed_.find('\n', found);
        if (line_end == std::string::npos && ReadSome(kRestOfALine)) continue;
        std::string rest = printed_.substr(found + text.size(), line_end - found - text.size());
        printed_.erase(0, line_end);
        return rest;
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return std::nullopt;
    }
  }

  // Keeps the pipe from filling up while the program is only watched.
  void Drain(steady_clock::duration during) {
    const steady_clock::time_point end = steady_clock::now() + during;
    while (steady_clock::now() < end) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - steady_clock::now());
      if (!ReadSome(static_cast<int>(left.count()))) std::this_thread::sleep_until(end);
    }
    if (printed_.size() > kKept) printed_.erase(0, printed_.size() - kKept);
  }

  const std::string& Printed() const { return printed_; }

 private:
  static constexpr size_t kKept = 1 << 16;
  static constexpr int kRestOfALine = 100;  // ms
  static constexpr auto kLongestQuit = std::chrono::seconds(5);

  bool ReadSome(int milliseconds) {
    pollfd ready{.fd = output_, .events = POLLIN};
    if (poll(&ready, 1, milliseconds) <= 0) return false;
    char buffer[4096];
    const ssize_t read_count = read(output_, buffer, sizeof buffer);
    if (read_count <= 0) return false;
    printed_.append(buffer, static_cast<size_t>(read_count));
    return true;
  }

  pid_t pid_ = 0;
  int output_ = -1;
  steady_clock::time_point started_;
  std::string printed_;
};

void LaunchInAWindow(benchmark::State& state) {
  if (!UseARealWindow(state)) return;
  for (auto _ : state) {
    const TempDir data;
    Program program(data.Path());
    const std::optional<std::string> line = program.WaitForLine(kOnScreen, kLongestLaunch);
    const size_t bar = line ? line->find(kBarRun) : std::string::npos;
    if (bar == std::string::npos) {
      const std::string why = "the city never came on screen:\n" + program.Printed();
      state.SkipWithError(why.c_str());
      return;
    }
    const double launch = SecondsSince(program.Started());
    Figure(state, "launch_s", launch, "from launch to the home city on screen, in a window (s)",
           kLaunchTarget, std::string(kTheBar));
    Figure(state, "launch_without_bar_s", launch - std::stod(line->substr(bar + kBarRun.size())),
           "the same, less the start bar's run after the login (s)", kLaunchWithoutTheBarTarget);
    Figure(state, "home_MB", StatusMegabytes(program.Pid(), "VmRSS"), "resident memory then (MB)",
           kSteadyMegabytes);
    // The city settles: the guide, the walkers and the first pop-ups come.
    program.Drain(std::chrono::seconds(2));
    const double before = ProcessorSeconds(program.Pid());
    const steady_clock::time_point watched = steady_clock::now();
    program.Drain(kWatched);
    Figure(state, "home_cores", (ProcessorSeconds(program.Pid()) - before) / SecondsSince(watched),
           "the home city with its walkers, left alone (cores)", 1.0 / 3);
    Figure(state, "home_steady_MB", StatusMegabytes(program.Pid(), "VmRSS"),
           "resident memory there, steady (MB)", kSteadyMegabytes);
    Figure(state, "peak_MB", StatusMegabytes(program.Pid(), "VmHWM"),
           "the most it was resident (MB)", kMostMegabytes);
  }
}

BENCHMARK(LaunchInAWindow)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
