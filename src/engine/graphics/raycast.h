// What is under a point of canvas space.
#pragma once

#include <vector>

#include "engine/scene/node.h"

// The nodes whose graphics are hit, topmost first.
std::vector<Ref<Node>> RaycastAll(Vec2 point);

// The topmost of them; empty if there is none.
Ref<Node> Raycast(Vec2 point);
