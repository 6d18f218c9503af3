/*
 * Turns error lines in the log into failures of the running test. An error must contain a text
 * announced earlier in that test. At the test's end, required texts that never came fail it too,
 * and the list is emptied.
 */
#include "tests/support/log_check.h"

#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/service.h"

namespace {

class LogCheck final : public testing::EmptyTestEventListener {
 public:
  static LogCheck& Instance() {
    // On the heap because gtest deletes the listeners appended to it.
    static LogCheck& check = *new LogCheck;
    return check;
  }

  void Announce(std::string text, bool required) {
    const std::scoped_lock lock(mutex_);
    announced_.push_back({std::move(text), required});
  }

 private:
  struct Announcement {
    std::string text;
    bool outstanding;
  };

  void OnTestStart(const testing::TestInfo&) override { SetLogThreshold(LogLevel::Warning); }

  void OnTestEnd(const testing::TestInfo&) override {
    // Comes before the lock, since an error logged during shutdown goes through OnLine, which
    // takes the same mutex.
    ShutDownServices();
    const std::scoped_lock lock(mutex_);
    for (const auto& [text, outstanding] : std::exchange(announced_, {})) {
      if (outstanding) ADD_FAILURE() << "no error was logged that contains: " << text;
    }
  }

  void OnLine(LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(mutex_);
    bool announced = false;
    // Goes through the whole list, so one line settles every text it contains.
    for (auto& [text, outstanding] : announced_) {
      if (line.find(text) == std::string_view::npos) continue;
      announced = true;
      outstanding = false;
    }
    if (!announced) ADD_FAILURE() << "unexpected error line: " << line;
  }

  std::mutex mutex_;
  std::vector<Announcement> announced_;
  // Declared last, so the mutex and the list exist before a line can arrive.
  LogSink sink_{[this](LogLevel level, std::string_view line) { OnLine(level, line); }};
};

}  // namespace

void ExpectError(std::string text) { LogCheck::Instance().Announce(std::move(text), true); }

void AllowErrors(std::string text) { LogCheck::Instance().Announce(std::move(text), false); }

testing::TestEventListener* NewLogCheck() { return &LogCheck::Instance(); }
