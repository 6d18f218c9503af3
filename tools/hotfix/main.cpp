// Lists the methods of the game's logic that lack the hot-fix line, or inserts it:
//   hotfix [--fix] [SRC]
// Run `./run format` after --fix.

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/hotfix/hot_fix_scan.h"

int main(int argc, char** argv) {
  bool fix = false;
  std::filesystem::path root = "src";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fix") == 0) {
      fix = true;
    } else {
      root = argv[i];
    }
  }
  const auto read = [](const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  };
  if (fix) {
    // First the parameters named only in comments, so that the hook can pass them.
    for (bool again = true; again;) {
      // A pass that changes nothing ends the loop. Each pass scans the whole tree anew, because an
      // edit shifts the offsets held by the methods found before it.
      again = false;
      std::map<std::string, std::vector<hot_fix_scan::Method>> by_file;
      for (hot_fix_scan::Method& method : hot_fix_scan::ScanTree(root)) {
        by_file[method.file].push_back(std::move(method));
      }
      for (const auto& [file, methods] : by_file) {
        // The scanned names are joined to the parent of `root`: for the default `src` that parent
        // is empty, so the path is `file` as it stands.
        const std::filesystem::path path = root.parent_path() / file;
        std::string text = read(path);
        // Runs at most once per file and pass, since `methods` describes the text before the
        // change. `again` brings the next pass.
        while (hot_fix_scan::NameParameters(text, methods)) {
          again = true;
          std::ofstream(path, std::ios::binary) << text;
          break;
        }
      }
    }
  }
  std::map<std::string, std::vector<hot_fix_scan::Method>> by_file;
  int missing = 0;
  for (hot_fix_scan::Method& method : hot_fix_scan::ScanTree(root)) {
    if (!method.Hooked()) {
      ++missing;
      if (!fix) fmt::print("{}:{}: {}\n", method.file, method.line, method.Problem());
    }
    // Comes last, as the move empties `method`. Hooked methods are kept too, so `Fix` sees all the
    // scanned methods of a file.
    by_file[method.file].push_back(std::move(method));
  }
  // The exit code lets a script fail on a single missing line.
  if (!fix) return missing == 0 ? 0 : 1;
  int changed = 0;
  for (const auto& [file, methods] : by_file) {
    const std::filesystem::path path = root.parent_path() / file;
    std::string text = read(path);
    // An unchanged file is not written.
    if (!hot_fix_scan::Fix(text, methods)) continue;
    std::ofstream(path, std::ios::binary) << text;
    ++changed;
  }
  // Counts files, not methods: a header with three operations to move adds one.
  const auto to_move = std::ranges::count_if(by_file, [](const auto& file) {
    return std::ranges::any_of(file.second, &hot_fix_scan::Method::MustMove);
  });
  fmt::print("{} methods in {} files\n", missing, changed);
  if (to_move > 0)
    fmt::print("{} headers hold operations to move to their source files\n", to_move);
  return 0;
}
