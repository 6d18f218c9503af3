// Plays a text script against the real client, with no display.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/service.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/drive_script.h"
#include "tools/driver/driver.h"
#include "tools/driver/error_lines.h"

// Returns 1 if any error line was logged from the making of `errors` to the end of the shutdown,
// else 0.
int main(int argc, char** argv) {
  CLI::App options("Plays a script against the real client, with no display.", "bannerhold-drive");
  std::string file;
  std::string data_folder;
  options.add_option("FILE", file, "The script, or - for standard input")->required();
  options.add_option("--data-dir", data_folder, "Keep the game here; by default it is thrown away");
  bool diary = false;
  options.add_flag("--diary", diary, "Print what the monkey does as it does it");
  std::string language = "en";
  options.add_option("--language", language, "Of the device and of new accounts: en or de");
  options.footer(std::string(kDriveScriptHelp));
  CLI11_PARSE(options, argc, argv);

  // Set before the driver is made, so that SDL finds the dummy drivers when it starts. The last
  // argument replaces values already in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ErrorLines errors;
  try {
    const std::string script =
        file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : ReadFile(file);
    // Declared before the driver and so destroyed after it: the folder outlives the client that
    // writes there.
    const TempDir scratch;
    AppFolders& folders = Service<AppFolders>();
    // Has to precede the driver, which takes the data folder as it is when it is made.
    folders.SetData(data_folder.empty() ? scratch.Path().string() : data_folder);
    Driver player(folders.Data() / "sandbox.db", language);
    PlayScript(player, script, file, std::cout, diary ? &std::cout : nullptr);
  } catch (const std::exception& error) {
    // Turns a failed step into an error line, which is what makes the exit status 1.
    LogError("{}", error.what());
  }
  ShutDownServices();
  return errors.Take().empty() ? 0 : 1;
}
