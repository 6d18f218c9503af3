/*
 * Finds the default folders from the environment and the program's own location; the setters store
 * absolute paths, so a later change of working directory does not move them.
 */
#include "engine/system/app_folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path UserDataHome() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute()) return data_home;
  const char* home = std::getenv("HOME");
  return (home && *home ? fs::path(home) : fs::current_path()) / ".local/share";
}

// A program at /opt/game/bin/client gives /opt/game/bin, and the constructor goes one folder up to
// reach /opt/game/content.
fs::path ProgramFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace

AppFolders::AppFolders()
    : data_(UserDataHome() / "bannerhold"), content_(ProgramFolder().parent_path() / "content") {}

const fs::path& AppFolders::Data() const {
  std::error_code reported_by_first_write;
  // Repeated on each call, since an existing folder is no error.
  fs::create_directories(data_, reported_by_first_write);
  return data_;
}

void AppFolders::SetData(const fs::path& folder) { data_ = fs::absolute(folder); }

void AppFolders::SetContent(const fs::path& folder) { content_ = fs::absolute(folder); }
