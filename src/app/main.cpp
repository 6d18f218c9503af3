// Opens the game's window. Unless a backend is given, the sandbox runs beside it in this process.
#include <CLI/CLI.hpp>

#include "app/start_up.h"
#include "config/settings_file.h"
#include "engine/base/guard.h"
#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/system/app_folders.h"

namespace {

void Play(const std::string& settings_file, const std::string& data_folder) {
  if (!data_folder.empty()) Service<AppFolders>().SetData(data_folder);
  Main::UsePackagedContent();
  if (!settings_file.empty()) ApplySettingsFile(settings_file);
  // TODO(net): start the sandbox.
  Engine& engine = Service<Engine>();
  engine.Open({.title = "Bannerhold", .headless = false});
  Main::Launch();
  engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App options("Bannerhold, a hero-collecting strategy game.", "bannerhold");
  std::string settings_file;
  std::string data_folder;
  options.add_option("--config", settings_file, "Play on the backend that this JSON file names")
      ->type_name("FILE");
  options.add_option("--data-dir", data_folder, "Default: bannerhold in XDG_DATA_HOME")
      ->type_name("DIR");
  CLI11_PARSE(options, argc, argv);

  const bool played = Guarded("bannerhold", [&] { Play(settings_file, data_folder); });
  ShutDownServices();
  return played ? 0 : 1;
}
