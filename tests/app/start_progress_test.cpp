/*
 * Runs the start-up bar for a given time in one fixed state and compares the value it reaches,
 * then checks how byte counts are written out.
 */
#include "app/start_progress.h"

#include <gtest/gtest.h>

#include "config/global_constants.h"

namespace {

using enum InitializeState;

constexpr int kFramesPerSecond = 50;

// A fresh bar advances in steps of 1/50 s, so 0.4 seconds make 20 calls. The state never changes
// during a run.
float After(double seconds, InitializeState state, float tables = 0) {
  StartProgress bar(1.0F / kFramesPerSecond);
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) bar.Advance(state, tables);
  return bar.Value();
}

TEST(StartProgress, HurriesToTheCurrentStageAndCreepsThroughIt) {
  const struct {
    double seconds;
    InitializeState state;
    float tables;
    float expected;
  } kCases[] = {
      {5, None, 0, 0.3F},
      {0.4, UpdateComplete, 0, 0.4F},
      {0.8, UpdateComplete, 0, 0.8F},
      {5.8, UpdateComplete, 0, 0.875F},
      {60, SDKInitSucceed, 0, 0.65F},
      {60, StartUpdateExcelData, 0.5F, 0.875F},
      {60, StartUpdateRes, 0.5F, 0.7F},
      {1.1, LobbyLoginSucceed, 0, 1},
      {5, InitializeState{0}, 0, 0},
      {5, InitializeState{42}, 0, 0},
  };
  for (const auto& [seconds, state, tables, expected] : kCases) {
    // While the bar hurries it gains 0.02 a frame (0.4 after 20 frames, 0.8 after 40), so this
    // tolerance notices a single frame too many.
    EXPECT_NEAR(After(seconds, state, tables), expected, 0.002) << static_cast<int>(state);
  }
}

TEST(StartProgress, SizesAreShownInTheLargestUnitThatFits) {
  // The unit is chosen before rounding: 1048575 bytes are still below 1MB, and round to 1024.00KB.
  const std::pair<int64_t, std::string> kCases[] = {{1023, "1023B"},
                                                    {1024, "1.00KB"},
                                                    {1048575, "1024.00KB"},
                                                    {1048576, "1.00MB"},
                                                    {5LL << 30, "5.00GB"}};
  for (const auto& [bytes, text] : kCases) EXPECT_EQ(GetSizeShow(bytes), text);
}

}  // namespace
