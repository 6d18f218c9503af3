// A folder that reads as if its disk were mounted read-only, for the files that SQLite opens: it
// can open them to read, but not to write, make, remove or lock for writing. This works for root
// too, whom a file's mode does not stop.
#pragma once

#include <filesystem>

class ReadOnlyDisk {
 public:
  // While the object lives.
  explicit ReadOnlyDisk(std::filesystem::path folder);
  ReadOnlyDisk(const ReadOnlyDisk&) = delete;
  ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;
  ~ReadOnlyDisk();
};
