/*
 * Finds the authored files below a content folder, reads them on demand, and gathers what the
 * packing steps throw, so that one bad file does not stop the rest.
 */
#include "tools/packer/sources.h"

#include <algorithm>

#include "engine/storage/files.h"

std::string SourceFile::Read() const { return ReadFile(path); }

Markup SourceFile::Parse() const { return ParseMarkup(Read(), label); }

std::vector<SourceFile> ListSources(const std::filesystem::path& root, const std::string& folder,
                                    std::string_view extension) {
  std::vector<SourceFile> files;
  const std::filesystem::path base = root / folder;
  if (!std::filesystem::is_directory(base)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    const std::string below = entry.path().lexically_relative(base).generic_string();
    files.push_back(
        {entry.path(), folder + "/" + below, below.substr(0, below.size() - extension.size())});
  }
  // Directories are walked in no fixed order. Sorting by label keeps inputs that are joined from
  // several files the same from run to run.
  std::ranges::sort(files, {}, &SourceFile::label);
  return files;
}

bool Faults::Try(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    const std::scoped_lock lock(mutex_);
    // A set keeps a repeated message once and gives them in sorted order, whichever thread failed
    // first.
    messages_.insert(error.what());
    return false;
  }
}

std::vector<std::string> Faults::Messages() const {
  const std::scoped_lock lock(mutex_);
  return {messages_.begin(), messages_.end()};
}
