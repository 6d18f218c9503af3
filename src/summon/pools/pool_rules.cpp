#include <algorithm>
#include <cmath>

#include "summon/pools/summon_pool_window.h"

namespace pool_rules {

namespace {
constexpr int kTokensPerSummon = 100;
constexpr int kFewestForToggle = 10;
constexpr float kFarthest = 1000;
constexpr float kSmallest = 0.5F;
constexpr float kSlowRelease = 60;
}  // namespace

TokenCount GetTokenSummonCount(const std::vector<int>& allowed, int held, bool multi_on) {
  int a = 1;
  for (const int each : allowed) {
    if (int64_t{each} * kTokensPerSummon > held) break;
    a = each;
  }
  if (a >= kFewestForToggle) return {multi_on ? a : 1, true};
  return {1, false};
}

std::vector<int> ParseTokenCounts(const std::string& value) {
  std::vector<int> counts;
  if (value.find(',', 1) == std::string::npos) return counts;
  size_t start = 0;
  while (start <= value.size()) {
    const size_t end = std::min(value.find(',', start), value.size());
    try {
      counts.push_back(std::stoi(value.substr(start, end - start)));
    } catch (const std::exception&) {
      // A part that is no number is left out, as a mistyped list should not block summoning.
    }
    start = end + 1;
  }
  return counts;
}

BoxProgress BoxOf(int sign_box_times, int per_box) {
  if (per_box <= 0) return {};
  const int boxes = sign_box_times / per_box;
  // A full box waiting to be opened keeps its bar full: the next box starts once it is opened.
  const int into = boxes > 0 ? per_box : sign_box_times % per_box;
  return {into, boxes, static_cast<float>(into) / static_cast<float>(per_box)};
}

int FindPosition(int start, int span, int wanted, const std::function<int(int)>& entry_at) {
  for (int position = start; position < start + span; ++position) {
    if (entry_at(position) == wanted) return position;
  }
  return start;
}

float CardFactor(float distance) {
  return std::clamp(1 - std::abs(distance) / kFarthest, kSmallest, 1.0F);
}

int SnapTargetAfterDrag(float velocity, int nearest, float item_left_x) {
  if (std::abs(velocity) < kSlowRelease) return nearest;
  if (velocity > 0) return item_left_x >= 0 ? nearest - 1 : nearest;
  return item_left_x <= 0 ? nearest + 1 : nearest;
}

}  // namespace pool_rules
