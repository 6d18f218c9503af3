/*
 * Computes the start bar's position from the start-up state, whose number is the percentage at
 * which its stage ends. StartWindow calls Advance once per update and draws the value, which only
 * Reset moves back.
 */
#include "app/start_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "config/global_constants.h"
#include "core/shown_numbers.h"
#include "engine/engine.h"
#include "script/hot_fix.h"

namespace {

// Where the stages begin and end, in percent.
constexpr std::array kStepList = {0, 60, 65, 70, 80, 95, 96, 97, 100};
constexpr float kPercent = 0.01F;
constexpr float kTableUpdateShare = 0.15F;
constexpr float kSecondsPerStage = 10;

constexpr std::int64_t KB = 1024;
constexpr std::int64_t MB = KB * KB;
constexpr std::int64_t GB = MB * KB;

}  // namespace

StartProgress::StartProgress(float frame_seconds)
    : fast_step_(frame_seconds > 0 ? frame_seconds : 1.0F / Engine::kDefaultFrameRate) {}

bool StartProgress::Advance(InitializeState state, float tables) {
  HOTFIX_RETURN(this, state, tables);
  const auto stage_end = std::ranges::find(kStepList, static_cast<int>(state));
  if (stage_end == kStepList.begin() || stage_end == kStepList.end()) return false;
  const int stage_start = *std::prev(stage_end);
  const float from = static_cast<float>(stage_start) * kPercent;
  float reach = static_cast<float>(*stage_end) * kPercent;
  if (state == InitializeState::StartUpdateExcelData) reach += tables * kTableUpdateShare;
  if (current_progress_ >= reach) return false;

  float step = fast_step_;
  if (state != InitializeState::LobbyLoginSucceed) {
    const bool behind = std::nearbyint(current_progress_ * 100) < static_cast<float>(stage_start);
    step = behind ? std::min(fast_step_, from - current_progress_)
                  : (reach - from) / (kSecondsPerStage / fast_step_);
  }
  current_progress_ = std::min(reach, current_progress_ + step);
  return true;
}

// Tries the largest unit first, so 1536 bytes skip GB and MB and give "1.50KB".
std::string GetSizeShow(std::int64_t bytes) {
  for (const auto& [unit, name] : {std::pair{GB, "GB"}, {MB, "MB"}, {KB, "KB"}}) {
    if (bytes < unit) continue;
    return FormatShown("{0:F2}{1}", static_cast<float>(bytes) / static_cast<float>(unit), name);
  }
  return fmt::format("{}B", bytes);
}

void StartProgress::Reset() {
  HOTFIX(this);
  current_progress_ = 0;
}
