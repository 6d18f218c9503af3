// Opens the game's window. Unless a backend is given, the sandbox runs beside it in this process.
#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include "app/start_up.h"
#include "app/start_window.h"
#include "config/settings_file.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/http/curl_library.h"
#include "engine/system/app_folders.h"
#include "engine/text/fonts.h"
#include "platform/sdk_manager.h"
#include "sandbox/in_process.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kLargestHeapBlock = 1 << 20;

sandbox::Options SandboxOptions() {
  return {.database = Service<AppFolders>().Data() / "sandbox.db",
          .first_tutorial = true,
          .recommend_alliances = true,
          .chat_regulars = true};
}

// Says once when the home city is first shown in the window: what a player waits for at launch.
void ReportTheCityOnScreen(std::chrono::steady_clock::time_point launched) {
  auto reported = std::make_shared<bool>(false);
  Service<Engine>().on_presented.Add(Owner::Forever(), [launched, reported] {
    if (*reported || !ScreenManager::IsOpen(ScreenType::HOME_SCREEN)) return;
    *reported = true;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - launched;
    // Whatever the threshold: this is how the start is timed, with the bar's run and without.
    WriteLogUnfiltered(LogLevel::Info,
                       fmt::format("The home city is on screen, {:.3f} s after launch; the start "
                                   "bar ran {:.3f} s of it after the login",
                                   taken.count(), Service<StartBarRun>().seconds.value_or(0)));
  });
}

void Play(const std::string& settings_file, const std::string& data_folder, WindowPixels window,
          std::chrono::steady_clock::time_point launched) {
  Fonts::LoadAhead();
  if (!data_folder.empty()) Service<AppFolders>().SetData(data_folder);
  Main::UsePackagedContent();
  std::future<std::shared_ptr<sandbox::Sandbox>> servers;
  if (settings_file.empty()) {
    servers = sandbox::StartBesideTheClient(SandboxOptions());
  } else {
    ApplySettingsFile(settings_file);
  }
  // The transfer library is loaded once the window is open, which its loading would slow, and the
  // sound device's thread made.
  std::promise<void> threads_made;
  CurlLibrary::LoadAhead(threads_made.get_future().share());
  SDKManager::Instance().Start(std::make_shared<sandbox::DesktopSdk>());
  Engine& engine = Service<Engine>();
  engine.Open(
      {.title = "Bannerhold", .width = window.width, .height = window.height, .headless = false});
  if (servers.valid()) sandbox::PlayAgainst(std::move(servers));
  Mixer::OpenAhead();
  threads_made.set_value();
  ReportTheCityOnScreen(launched);
  Main::Launch();
  engine.Run();
  // No end of the game is silent in its log.
  WriteLogUnfiltered(LogLevel::Info, fmt::format("The game ends: {}", engine.QuitReason()));
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = std::chrono::steady_clock::now();
  // Pictures are decoded into large blocks, on several threads. Past a fixed size such a block is
  // given back to the system when freed, instead of staying in the heap of the thread that
  // decoded it, which the allocator's own moving threshold would allow.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  CLI::App options("Bannerhold, a hero-collecting strategy game.", "bannerhold");
  std::string settings_file;
  std::string data_folder;
  options.add_option("--config", settings_file, "Play on the backend that this JSON file names")
      ->type_name("FILE");
  options.add_option("--data-dir", data_folder, "Default: bannerhold in XDG_DATA_HOME")
      ->type_name("DIR");
  const DisplayOptions defaults;
  std::string window_text = fmt::format("{}x{}", defaults.width, defaults.height);
  options
      .add_option("--window", window_text,
                  "Of the window in pixels; the game takes its shape, from 3:4 to 1:1.93")
      ->type_name("WIDTHxHEIGHT")
      ->capture_default_str()
      ->check(CLI::Validator(
          [](const std::string& text) {
            try {
              WindowPixels::Parse(text);
              return std::string();
            } catch (const std::invalid_argument& error) {
              return std::string(error.what());
            }
          },
          ""));
  CLI11_PARSE(options, argc, argv);

  int status = EXIT_SUCCESS;
  try {
    Play(settings_file, data_folder, WindowPixels::Parse(window_text), launched);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bannerhold: {}\n", error.what());
    status = EXIT_FAILURE;
  }
  ShutDownServices();
  return status;
}
