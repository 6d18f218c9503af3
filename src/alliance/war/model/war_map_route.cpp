/*
 * Prices an attack's march by the rows at both ends plus one bridge, and lays its path over the
 * bridge picked by x.
 */
#include "alliance/war/model/war_map_route.h"

namespace {

constexpr int kSlotsPerRow = 5;
constexpr float kRowSeconds = 0.3F;
constexpr float kBridgeSeconds = 1.2F;
constexpr float kBand = 20;  // Within this of the middle a position counts as on it.

int Rows(int index) { return (index + kSlotsPerRow - 1) / kSlotsPerRow; }

}  // namespace

float GetMoveTime(int startIndex, int endIndex) {
  return kRowSeconds * static_cast<float>(Rows(startIndex)) + kBridgeSeconds +
         kRowSeconds * static_cast<float>(Rows(endIndex));
}

std::vector<Vec2> SetBridgeMovePath(Vec2 start, Vec2 end, const WarBridges& bridges) {
  std::vector<Vec2> path{start};
  // A start within the band leaves the choice to the end; without an end to the right, the left
  // bridge is taken.
  const bool right = start.x > kBand || (start.x >= -kBand && end.x > kBand);
  const Vec2 down = right ? bridges.rightDown : bridges.leftDown;
  const Vec2 up = right ? bridges.rightUp : bridges.leftUp;
  if (start.y > kBand) {
    path.insert(path.end(), {up, down});
  } else if (start.y < -kBand) {
    path.insert(path.end(), {down, up});
  }
  path.push_back(end);
  return path;
}
