// The way an attack travels on the war map: from the attacker's slot over one of the two bridges
// to the defender's, and how long it takes. Positions are those of the map's one frame.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

struct WarBridges {
  Vec2 leftDown, leftUp, rightDown, rightUp;
};

// Seconds from one slot to another, by their numbers 1 to 30: each row of five costs a little.
float GetMoveTime(int startIndex, int endIndex);

// The start, the ends of the bridge on the start's side in the order of crossing, and the end.
// A start in the middle band crosses no bridge.
std::vector<Vec2> SetBridgeMovePath(Vec2 start, Vec2 end, const WarBridges& bridges);
