// The packer's output. It remembers what each file was made from, and makes only what changed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class Faults;

class OutputFolder {
 public:
  using Maker = std::function<std::string()>;
  struct File {
    std::string inputs_md5;
    std::string md5;
    size_t size = 0;
  };

  // Everything is made anew when `tool_revision` is not the one of the last run.
  OutputFolder(std::filesystem::path root, std::string tool_revision);

  // Wants a file that is a function of `inputs` alone. `make` may run on another thread.
  void Plan(const std::string& path, std::string_view inputs, Maker make);
  void PlanBytes(const std::string& path, std::string bytes);
  void MakePlanned(Faults& faults);

  // The wanted files that exist and whose paths start with `prefix`, by the rest of their paths.
  std::map<std::string, File> FilesBelow(std::string_view prefix) const;
  int MadeCount() const { return made_count_; }

  // Deletes the files of earlier runs that are no longer wanted.
  void RemoveUnwanted();
  void SaveRecord() const;

 private:
  struct Job {
    std::string path;
    std::string inputs_md5;
    Maker make;
  };

  std::filesystem::path root_;
  std::string tool_revision_;
  std::map<std::string, File> files_;
  std::set<std::string> wanted_;
  std::vector<Job> jobs_;
  int made_count_ = 0;
};
