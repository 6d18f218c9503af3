/*
 * Makes a uniquely named folder with mkdtemp, which overwrites the X's in place, and later deletes
 * it, ignoring errors.
 */
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "bannerhold-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
