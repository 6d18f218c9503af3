// Composite formatting with the numbers written as a language writes them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/format.h"

// "1,234.5" and "50%", or "1.234,5" and "50 %". Whole numbers are grouped where a pattern asks for
// it ("N0", "#,##0"), and in a plain "{0}" from `group_from` digits on; "{0:D}" keeps the digits
// bare, as an id or a year wants.
struct NumberStyle {
  char decimal_mark = '.';
  char group_mark = ',';
  // Digits of a whole part from which a plain placeholder marks its thousands; 0 for never.
  std::size_t group_from = 0;
  // What follows a number written as a percentage ("P1").
  std::string_view percent = "%";
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args,
                       const NumberStyle& numbers);
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> args,
                                         const NumberStyle& numbers);
