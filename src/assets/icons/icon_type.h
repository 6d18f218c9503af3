// The kinds of icon. Each names one dictionary of sprites.
#pragma once

#include <string_view>

enum class IconType {
#define ICON_TYPE(name) name,
#include "assets/icons/icon_types.inc"
#undef ICON_TYPE
};

// The enumerator's name; empty for a number that names no kind.
std::string_view NameOf(IconType type);
