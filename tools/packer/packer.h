// Turns the authored content into the folder that the client loads and the content server offers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PackResult {
  // Each names its file and line. With any, the output is not a whole release.
  std::vector<std::string> faults;
  int files_made = 0;
};

// `root` holds content/ and sandbox/hot/. Only files whose sources changed since the last run into
// `output` are made, and the same sources always give the same bytes.
PackResult PackContent(const std::filesystem::path& root, const std::filesystem::path& output);
