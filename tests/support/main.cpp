#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "tests/support/log_check.h"
#include "tests/support/temp_dir.h"

namespace {

// Gives each test an empty data folder, which stays the same when it restarts the client.
class DataFolderPerTest final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    setenv("XDG_DATA_HOME", folder_.emplace().Path().c_str(), 1);
  }

  std::optional<TempDir> folder_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new DataFolderPerTest);
  listeners.Append(NewLogCheck());
  return RUN_ALL_TESTS();
}
