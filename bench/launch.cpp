#include "bench/launch.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/figures.h"
#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/system/app_folders.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"

extern char** environ;  // NOLINT: POSIX declares it nowhere.

namespace {

constexpr double kMegabyte = 1 << 20;

struct Moment {
  double processor_seconds = 0;
  double resident_megabytes = 0;
};

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Since the process began, and all its threads: the sandbox's too.
Moment Now() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return {.processor_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
          .resident_megabytes = static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / kMegabyte};
}

struct Launch {
  Moment at_home;
  Moment drawn;
  double peak_megabytes = 0;
};

Launch LaunchInAProcessOfItsOwn() {
  const TempDir scratch;
  const std::string figures_file = (scratch / "figures").string();
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string option(kLaunchAlone);
  std::string file = figures_file;
  char* const arguments[] = {self.data(), option.data(), file.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    throw std::runtime_error("cannot start " + self);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the launch failed");
  }
  Launch launch;
  std::ifstream figures(figures_file);
  figures >> launch.at_home.processor_seconds >> launch.at_home.resident_megabytes >>
      launch.drawn.processor_seconds >> launch.drawn.resident_megabytes;
  if (!figures) throw std::runtime_error("the launch measured nothing");
  // In kilobytes.
  launch.peak_megabytes = static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
  return launch;
}

// With the sandbox's servers, in a process of its own.
void LaunchToHomeCity(benchmark::State& state) {
  for (auto _ : state) {
    try {
      const Launch launch = LaunchInAProcessOfItsOwn();
      Figure(state, "home_cpu_s", launch.at_home.processor_seconds,
             "processor time from launch to the home city, nothing drawn (s)", 1);
      Figure(state, "home_resident_MB", launch.at_home.resident_megabytes,
             "resident memory there (MB)", 150);
      Figure(state, "drawn_cpu_s", launch.drawn.processor_seconds,
             "the same, with the city drawn once in software and saved (s)", 1);
      Figure(state, "drawn_resident_MB", launch.drawn.resident_megabytes,
             "resident memory then (MB)", 150);
      Figure(state, "peak_MB", launch.peak_megabytes, "the most it was resident (MB)", 150);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  }
}

BENCHMARK(LaunchToHomeCity)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int LaunchAlone(const char* figures_file) {
  Moment at_home;
  Moment drawn;
  {
    const TempDir data;
    Service<AppFolders>().SetData(data.Path());
    Driver player;
    player.LogIn();
    at_home = Now();
    if (!Service<Engine>().SaveScreenshot(data / "home.png")) return 1;
    drawn = Now();
  }
  ShutDownServices();
  std::ofstream(figures_file) << fmt::format("{} {} {} {}\n", at_home.processor_seconds,
                                             at_home.resident_megabytes, drawn.processor_seconds,
                                             drawn.resident_megabytes);
  return 0;
}
