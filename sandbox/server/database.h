// The SQLite file behind the world: named values, each belonging to an owner.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace sandbox {

// Every method throws std::runtime_error with the library's reason.
class Database {
 public:
  struct Row {
    int64_t owner;
    std::string name;
    std::string bytes;
  };

  // In memory for an empty path. A file is locked against a second server.
  explicit Database(const std::filesystem::path& file);

  std::vector<Row> ReadAll();
  // All of them or none.
  void Write(std::span<const Row> rows);

 private:
  class Statement;

  void Execute(const char* sql);
  void Check(int result) const;

  std::string name_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace sandbox
