#include "sandbox/server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "engine/base/log.h"
#include "sandbox/server/own_work.h"

namespace sandbox {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr std::chrono::seconds kRetryAfter{1};
// Of a result code, the part that the extended codes share.
constexpr int kPrimaryResult = 0xff;
// The write-ahead log is copied into the file once it holds this many pages, and cut back to this
// size after, so that a small disk holds the log of a few changes, not the library's 4 MB.
constexpr int kLogPages = 64;
constexpr int kLogBytes = kLogPages * 4096;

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
  std::string Text(int column) const { return Bytes(column); }

 private:
  std::string Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
  }

  Database& database_;
  sqlite3_stmt* handle_ = nullptr;
};

Database::Database(const std::filesystem::path& file)
    : file_(file),
      name_(file.empty() ? ":memory:" : file.string()),
      handle_(nullptr, sqlite3_close) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!file.empty()) KeepToOwner(file);
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(name_.c_str(), &handle);
  handle_.reset(handle);
  Check(result);
  // The library falls back to reading alone; the first write would then fail with a less
  // telling reason, and after the world had been read.
  if (sqlite3_db_readonly(handle, "main") == 1) {
    constexpr char kReason[] = "the file cannot be written";
    throw DatabaseError(FileTrouble::kReadOnly, file, kReason, name_ + ": " + kReason);
  }
  // The world is cached in memory, so a second writer would silently undo this one's changes.
  Execute(fmt::format("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                      "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {};"
                      "PRAGMA journal_size_limit = {};",
                      kLogPages, kLogBytes)
              .c_str());
  Execute(
      "BEGIN EXCLUSIVE;"
      "CREATE TABLE IF NOT EXISTS records (owner INTEGER NOT NULL, name TEXT NOT NULL,"
      "  value BLOB NOT NULL, PRIMARY KEY (owner, name));"
      "COMMIT");
  // Reading every row need not meet damage in the index, which the first save would then meet,
  // with a world already served that can save nothing.
  Statement check(*this, "PRAGMA quick_check(1)");
  if (check.Step() && check.Text(0) != "ok") {
    const std::string reason = sqlite3_errstr(SQLITE_CORRUPT);
    throw DatabaseError(FileTrouble::kDamaged, file, reason,
                        fmt::format("{}: {} ({})", name_, reason, check.Text(0)));
  }
}

std::vector<Database::Row> Database::ReadAll() {
  std::vector<Row> rows;
  Statement select(*this, "SELECT owner, name, value FROM records");
  while (select.Step()) rows.push_back(select.Read());
  return rows;
}

Database::~Database() { Close({}); }

size_t Database::Close(std::chrono::milliseconds patience) {
  {
    const std::scoped_lock lock(mutex_);
    if (!closing_) {
      closing_ = true;
      give_up_at_ = std::chrono::steady_clock::now() + patience;
      if (!failure_.empty() && patience.count() > 0) {
        LogWarning("[sandbox] changes wait to be saved; trying again for up to {} s",
                   std::chrono::ceil<std::chrono::seconds>(patience).count());
      }
    }
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  const std::scoped_lock lock(mutex_);
  return dropped_;
}

void Database::Write(std::vector<Row> rows) {
  if (!rows.empty()) Queue({.rows = std::move(rows)});
}

void Database::WriteAndWait(std::vector<Row> rows) {
  if (rows.empty()) return;
  auto outcome = std::make_shared<std::optional<std::string>>();
  const uint64_t number = Queue({.rows = std::move(rows), .outcome = outcome});
  std::unique_lock lock(mutex_);
  const auto queued = [&] {
    return std::ranges::find(waiting_, number, &Batch::number) != waiting_.end();
  };
  // A write held back ahead of this one would hold it for as long as the disk stays full.
  written_.wait(lock, [&] { return outcome->has_value() || (!failure_.empty() && queued()); });
  if (!outcome->has_value()) {
    std::erase_if(waiting_, [&](const Batch& batch) { return batch.number == number; });
    throw std::runtime_error(failure_);
  }
  if (!outcome->value().empty()) throw std::runtime_error(outcome->value());
}

std::string Database::Failure() const {
  const std::scoped_lock lock(mutex_);
  return failure_;
}

uint64_t Database::Queue(Batch batch) {
  uint64_t number = 0;
  {
    const std::scoped_lock lock(mutex_);
    if (closing_) {
      constexpr char kReason[] = "the file is closed";
      throw DatabaseError(FileTrouble::kOther, file_, kReason, name_ + ": " + kReason);
    }
    number = batch.number = ++batches_;
    waiting_.push_back(std::move(batch));
    if (!writer_.joinable()) writer_ = std::thread(&Database::WriteInOrder, this);
  }
  wake_.notify_one();
  return number;
}

void Database::WriteInOrder() {
  const OwnWork own;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (failure_.empty()) {
      wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    } else if (!closing_) {
      // Closing tries again at once.
      wake_.wait_for(lock, kRetryAfter, [this] { return closing_; });
    } else {
      const auto next = std::min(std::chrono::steady_clock::now() + kRetryAfter, give_up_at_);
      wake_.wait_until(lock, next, [] { return false; });
    }
    if (waiting_.empty()) return;
    Batch batch = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::string error;
    try {
      WriteNow(batch.rows);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    lock.lock();
    if (batch.outcome) {
      *batch.outcome = error;
    } else if (error.empty()) {
      if (!std::exchange(failure_, {}).empty()) LogInfo("[sandbox] changes are saved again");
    } else {
      if (failure_.empty()) {
        LogError("[sandbox] changes cannot be saved, and no more are taken until they are: {}",
                 error);
      }
      failure_ = error;
      waiting_.push_front(std::move(batch));
      if (closing_ && std::chrono::steady_clock::now() >= give_up_at_) {
        for (const Batch& each : waiting_) dropped_ += each.rows.size();
        waiting_.clear();
        LogError(
            "[sandbox] {} not saved, and lost: {}",
            dropped_ == 1 ? std::string("1 change was") : fmt::format("{} changes were", dropped_),
            error);
        return;
      }
    }
    written_.notify_all();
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
  if (result != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(handle_.get());
    throw DatabaseError(TroubleOf(result), file_, reason, name_ + ": " + reason);
  }
}

FileTrouble Database::TroubleOf(int result) const {
  switch (result & kPrimaryResult) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return FileTrouble::kDamaged;
    case SQLITE_READONLY:
    case SQLITE_PERM: return FileTrouble::kReadOnly;
    case SQLITE_FULL: return FileTrouble::kFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileTrouble::kInUse;
    default: break;
  }
  switch (sqlite3_system_errno(handle_.get())) {
    case ENOSPC:
    case EDQUOT: return FileTrouble::kFull;
    case EROFS:
    case EACCES:
    case EPERM: return FileTrouble::kReadOnly;
    default: break;
  }
  // A file that is not there yet cannot be made in a folder that is read-only.
  if ((result & kPrimaryResult) == SQLITE_CANTOPEN && !file_.empty()) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    const std::string folder = file_.parent_path().string();
    int writable = 1;
    if (files->xAccess(files, folder.empty() ? "." : folder.c_str(), SQLITE_ACCESS_READWRITE,
                       &writable) == SQLITE_OK &&
        writable == 0) {
      return FileTrouble::kReadOnly;
    }
  }
  return FileTrouble::kOther;
}

}  // namespace sandbox
