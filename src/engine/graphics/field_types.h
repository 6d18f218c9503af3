// How templates spell the values that drawing and layout components take.
#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/alignment.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

// "all", "horizontal vertical" or "left top right bottom".
bool ParseField(std::string_view text, Insets& value);
// "center", "left", "top-right"...
bool ParseField(std::string_view text, Align& value);
// The name of a shader.
bool ParseField(std::string_view text, std::shared_ptr<Material>& value);
