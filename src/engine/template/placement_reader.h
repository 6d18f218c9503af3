// The attributes that place a node in its parent.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

struct Markup;

bool IsPlacementAttribute(std::string_view name);

// Throws ContentError.
Placement ReadPlacement(const Markup& element);
