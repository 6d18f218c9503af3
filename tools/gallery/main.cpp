// Takes a picture of every window, each in a new game.
#include <CLI/CLI.hpp>

#include "engine/base/service.h"
#include "engine/system/app_folders.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/error_lines.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/index_page.h"

namespace {

// "1201" also asks for "1201-empty".
bool Asks(const std::string& name, const GalleryEntry& entry) {
  // The dash keeps "120" from asking for "1201".
  return entry.name == name || entry.name.starts_with(name + "-");
}

// The error lines that an entry allows are left out of `failed`; any other fails the run.
void Photograph(const GalleryEntry& entry, const std::filesystem::path& folder,
                const std::string& language, std::optional<WindowPixels> window, ErrorLines& errors,
                std::vector<std::string>& failed) {
  // Declared first, so it is destroyed only after ShutDownServices() has run.
  const TempDir data;
  Service<AppFolders>().SetData(data.Path());
  const std::filesystem::path picture = folder / (entry.name + ".png");
  // Without this, a picture from an earlier run would pass for this one's at exists() below, and
  // would stay in the index page after a failure.
  remove(picture);
  for (const std::string& problem : Exhibit(entry, picture, language, window))
    LogError("{} ({}): {}", entry.name, language, problem);
  ShutDownServices();
  if (exists(picture)) fmt::print("{}\n", picture.string());
  // Taken after the shutdown, so that errors logged while the services close count against this
  // entry too.
  for (std::string& line : errors.Take()) {
    // A line is allowed if it contains one of the texts anywhere; with no texts, each line fails.
    if (std::ranges::none_of(entry.allowed, [&](const std::string& text) {
          return line.find(text) != std::string::npos;
        })) {
      failed.push_back(std::move(line));
    }
  }
}

void PhotographAll(const std::vector<std::string>& names, const std::filesystem::path& folder,
                   const std::string& language, std::optional<WindowPixels> window,
                   ErrorLines& errors, std::vector<std::string>& failed) {
  const Gallery gallery = Gallery::Complete();
  // A misspelt name stops the run before the first picture is taken; main() catches and logs the
  // exception.
  for (const std::string& name : names) {
    if (std::ranges::none_of(gallery.Entries(), [&](const auto& it) { return Asks(name, it); })) {
      throw std::invalid_argument("The gallery has no entry " + name);
    }
  }
  for (const GalleryEntry& entry : gallery.Entries()) {
    // Looping over entries, not names, photographs an entry once even if both "1201" and
    // "1201-empty" ask for it.
    if (names.empty() || std::ranges::any_of(names, [&](auto& it) { return Asks(it, entry); })) {
      Photograph(entry, folder, language, window, errors, failed);
    }
  }
  WriteIndexPage(gallery, folder);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App options("Takes a picture of every window, with sample data.", "bannerhold-gallery");
  std::string folder;
  std::vector<std::string> names;
  options.add_option("--out", folder, "The folder for the pictures and index.html")->required();
  std::string language = "en";
  options.add_option("--language", language, "Of the device and the account: en or de")
      ->check(CLI::IsMember({"en", "de"}));
  options.add_option("ID", names, "Only these, such as 1102, screen-3 or theme");
  std::string window_text;
  options.add_option("--window", window_text, "In pixels, such as 720x960: draws in its shape")
      ->type_name("WIDTHxHEIGHT");
  // Returns from main() by itself on --help or a bad option.
  CLI11_PARSE(options, argc, argv);
  std::optional<WindowPixels> window;
  try {
    if (!window_text.empty()) window = WindowPixels::Parse(window_text);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "--window: {}\n", error.what());
    return 2;
  }

  // Set before any picture is taken: the dummy drivers need no display or sound device, and the 1
  // replaces values already in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ErrorLines errors;
  std::vector<std::string> failed;
  try {
    PhotographAll(names, folder, language, window, errors, failed);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
  // Photograph() has sorted the lines it took by its entry's allowed texts; what is left here,
  // such as the exception logged above, fails the run whatever it says.
  return failed.empty() && errors.Take().empty() ? 0 : 1;
}
