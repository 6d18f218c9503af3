/*
 * Splits the text at its first x and reads both sides through one lambda, with each rejection
 * thrown by `fail`, which quotes the whole text and the reason.
 */
#include "engine/backend/window_pixels.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

WindowPixels WindowPixels::Parse(std::string_view text) {
  const auto fail = [text](std::string_view why) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a window size: {}; write it as WIDTHxHEIGHT in pixels, such "
                    "as 720x960",
                    text, why));
  };
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) fail("it has no x between width and height");
  WindowPixels size;
  const auto read = [&](std::string_view digits, int& side, std::string_view name) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, side);
    // A stop before the end means stray characters, as in "720x960x2", whose second side reads as
    // "960x2".
    if (digits.empty() || error == std::errc::invalid_argument || stop != end) {
      fail(fmt::format("its {} is not a whole number", name));
    }
    // A minus sign parses, so "-5x960" is turned down here, for its range. `fail` throws, so Parse
    // returns just sizes that passed both checks.
    if (error == std::errc::result_out_of_range || side < kSmallestWindowSide ||
        side > kLargestWindowSide) {
      fail(fmt::format("its {} is not from {} to {}", name, kSmallestWindowSide,
                       kLargestWindowSide));
    }
  };
  read(text.substr(0, cross), size.width, "width");
  read(text.substr(cross + 1), size.height, "height");
  return size;
}
