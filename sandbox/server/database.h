// The SQLite file behind the world: named values, each belonging to an owner.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace sandbox {

// Every method throws std::runtime_error with the library's reason. Writes go to the file on a
// thread of their own, in order, so that the disk never holds the servers' loop; dropping the
// object waits for them.
class Database {
 public:
  struct Row {
    int64_t owner;
    std::string name;
    std::string bytes;
  };

  // In memory for an empty path. A file is locked against a second server.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  // Before the first Write.
  std::vector<Row> ReadAll();
  // All of them or none. A failure on the way to the file is logged.
  void Write(std::vector<Row> rows);

 private:
  class Statement;

  void WriteNow(const std::vector<Row>& rows);
  void WriteInOrder();
  void Execute(const char* sql);
  void Check(int result) const;

  std::string name_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::vector<Row>> waiting_;
  bool closing_ = false;
  std::thread writer_;
};

}  // namespace sandbox
