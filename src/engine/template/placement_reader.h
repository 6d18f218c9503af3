// The attributes that place a node in its parent.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

struct Markup;

// A width or height that is left to layout.
inline constexpr std::string_view kAutomaticSize = "auto";

bool IsPlacementAttribute(std::string_view name);

// Throws ContentError.
Placement ReadPlacement(const Markup& element);
