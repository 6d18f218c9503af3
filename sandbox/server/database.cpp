#include "sandbox/server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "sandbox/server/own_work.h"

namespace sandbox {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// The accounts hold password hashes: the file is its owner's alone, and so are
// the journal files, which take its mode. A file made before this is narrowed too.
void KeepToOwner(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (descriptor < 0) return;  // The open that follows says why.
  ::fchmod(descriptor, kOwnerOnly);
  ::close(descriptor);
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    std::error_code ignored;
    std::filesystem::path beside = file;
    beside += journal;
    if (std::filesystem::exists(beside, ignored)) {
      std::filesystem::permissions(
          beside, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
          ignored);
    }
  }
}

}  // namespace

class Database::Statement {
 public:
  Statement(Database& database, const char* sql) : database_(database) {
    database.Check(sqlite3_prepare_v2(database.handle_.get(), sql, -1, &handle_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  // False after the last row.
  bool Step() {
    const int result = sqlite3_step(handle_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) database_.Check(result);
    return result == SQLITE_ROW;
  }

  void Bind(const Row& row) {
    sqlite3_reset(handle_);
    sqlite3_bind_int64(handle_, 1, row.owner);
    sqlite3_bind_text64(handle_, 2, row.name.data(), row.name.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_blob64(handle_, 3, row.bytes.data(), row.bytes.size(), SQLITE_STATIC);
  }

  Row Read() const { return {sqlite3_column_int64(handle_, 0), Bytes(1), Bytes(2)}; }

 private:
  std::string Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
  }

  Database& database_;
  sqlite3_stmt* handle_ = nullptr;
};

Database::Database(const std::filesystem::path& file)
    : name_(file.empty() ? ":memory:" : file.string()), handle_(nullptr, sqlite3_close) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!file.empty()) KeepToOwner(file);
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(name_.c_str(), &handle);
  handle_.reset(handle);
  Check(result);
  // The world is cached in memory, so a second writer would silently undo this one's changes.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "BEGIN EXCLUSIVE;"
      "CREATE TABLE IF NOT EXISTS records (owner INTEGER NOT NULL, name TEXT NOT NULL,"
      "  value BLOB NOT NULL, PRIMARY KEY (owner, name));"
      "COMMIT");
}

std::vector<Database::Row> Database::ReadAll() {
  std::vector<Row> rows;
  Statement select(*this, "SELECT owner, name, value FROM records");
  while (select.Step()) rows.push_back(select.Read());
  return rows;
}

Database::~Database() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
}

void Database::Write(std::vector<Row> rows) {
  if (rows.empty()) return;
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(rows));
    if (!writer_.joinable()) writer_ = std::thread(&Database::WriteInOrder, this);
  }
  wake_.notify_one();
}

void Database::WriteInOrder() {
  const OwnWork own;
  for (;;) {
    std::vector<Row> rows;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      rows = std::move(waiting_.front());
      waiting_.pop_front();
    }
    try {
      WriteNow(rows);
    } catch (const std::exception& error) {
      LogError("[sandbox] {} changes were not saved: {}", rows.size(), error.what());
    }
  }
}

void Database::WriteNow(const std::vector<Row>& rows) {
  Execute("BEGIN");
  try {
    Statement insert(*this, "INSERT OR REPLACE INTO records VALUES (?, ?, ?)");
    for (const Row& row : rows) {
      insert.Bind(row);
      insert.Step();
    }
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(name_ + ": " + sqlite3_errmsg(handle_.get()));
}

}  // namespace sandbox
