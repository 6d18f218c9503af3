#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/log_check.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(NewLogCheck());
  return RUN_ALL_TESTS();
}
