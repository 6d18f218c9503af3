// The authored files, and the faults found in them.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/template/markup.h"

struct SourceFile {
  std::string Read() const;
  Markup Parse() const;

  std::filesystem::path path;
  std::string label;  // For messages: "content/templates/Shop/Cell.xml".
  std::string name;   // Below the listed folder, without extension: "Shop/Cell".
};

// Every file with the extension below root/folder, sorted. A missing folder has none.
std::vector<SourceFile> ListSources(const std::filesystem::path& root, const std::string& folder,
                                    std::string_view extension);

// Collects faults from any thread, so that one run reports them all.
class Faults {
 public:
  // Runs the step and records what it throws. True when it threw nothing.
  bool Try(const std::function<void()>& step);
  std::vector<std::string> Messages() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> messages_;
};
