/*
 * Looks names up in a table generated from the enum's own list, so positions match enumerator
 * values.
 */
#include "assets/icons/icon_type.h"

#include <iterator>

std::string_view NameOf(IconType type) {
  static constexpr std::string_view kNames[] = {
#define ICON_TYPE(name) #name,
#include "assets/icons/icon_types.inc"
#undef ICON_TYPE
  };
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "";
}
