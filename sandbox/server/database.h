// The SQLite file behind the world: named values, each belonging to an owner.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;

namespace sandbox {

// What keeps a file from being used, as far as its owner can do something about it.
enum class FileTrouble { kDamaged, kReadOnly, kFull, kInUse, kOther };

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(FileTrouble trouble, std::filesystem::path file, std::string reason,
                const std::string& what)
      : std::runtime_error(what),
        trouble(trouble),
        file(std::move(file)),
        reason(std::move(reason)) {}

  FileTrouble trouble;
  std::filesystem::path file;  // Empty in memory.
  std::string reason;          // In the library's few words: "file is not a database".
};

// Every method throws DatabaseError with the library's reason. Writes go to the file on a
// thread of their own, in order, so that the disk never holds the servers' loop; dropping the
// object waits for them. A write that fails (a full disk, say) is kept and tried again every
// second, and the writes after it wait behind it, so that the file never holds a change without
// the ones before it.
class Database {
 public:
  struct Row {
    int64_t owner;
    std::string name;
    std::string bytes;
  };

  // In memory for an empty path. A file is locked against a second server. One that can be read
  // but not written is refused, before anything is read from it.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  // Before the first Write.
  std::vector<Row> ReadAll();
  // All of them or none. A failure on the way to the file is logged, and the rows are kept.
  void Write(std::vector<Row> rows);
  // The same, but returns once they are in the file, after all that was written before them.
  // Throws, and drops them, when they cannot be.
  void WriteAndWait(std::vector<Row> rows);
  // Why a write is held back; empty while every write has gone through.
  std::string Failure() const;
  // Takes no more writes, and waits for those queued. One that fails is tried again each second
  // until `patience` has passed; then it is dropped with those behind it. Returns how many changes
  // were dropped so, none when everything is in the file. Dropping the object closes it with no
  // patience.
  size_t Close(std::chrono::milliseconds patience);

 private:
  class Statement;
  struct Batch {
    std::vector<Row> rows;
    uint64_t number = 0;
    // For one that is waited for: empty when written, else why it was not.
    std::shared_ptr<std::optional<std::string>> outcome;
  };

  // Its number.
  uint64_t Queue(Batch batch);
  void WriteNow(const std::vector<Row>& rows);
  void WriteInOrder();
  void Execute(const char* sql);
  void Check(int result) const;
  FileTrouble TroubleOf(int result) const;

  std::filesystem::path file_;
  std::string name_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::deque<Batch> waiting_;
  uint64_t batches_ = 0;
  std::string failure_;
  bool closing_ = false;
  std::chrono::steady_clock::time_point give_up_at_;
  size_t dropped_ = 0;
  std::thread writer_;
};

}  // namespace sandbox
