// Breaks styled characters into lines and makes them fit a box. Distances are in canvas units,
// with y running down from the top of the first line.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// In font sizes. Fixed, so that mixing scripts never changes a line's height, and chosen so that
// capitals sit in the middle of the line. A picture among the letters fills the height of a line
// of its size, from below the descenders to above the accents, as the font's own emoji do.
inline constexpr float kTextLineHeight = 1.2F;
inline constexpr float kTextAscent = 0.96F;

// What happens to a text that is too large for its box.
enum class TextOverflow {
  kShrink,    // It gets smaller, and is cut only when it would become unreadable.
  kEllipsis,  // It is cut, and ends in "…".
  kVisible,   // It spills over.
};

struct TextBox {
  float width = kUnbounded;
  float height = kUnbounded;
  float font_size = 0;
  float line_spacing = 0;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::kVisible;

  bool operator==(const TextBox&) const = default;
};

struct PlacedChar : StyledChar {
  Glyph glyph;
  float kerning = 0;  // Towards the next character, for a font size of 1.
  float size = 0;
  float x = 0;  // From the start of its line.
  float advance = 0;
};

struct TextLine {
  float Baseline() const;
  float Height() const;

  size_t begin = 0;  // Its characters, with the blanks or the line feed that end it.
  size_t end = 0;
  float width = 0;  // Without those.
  float top = 0;
  float size = 0;  // Of its largest character.
};

struct TextLayout {
  std::span<const PlacedChar> CharsOf(const TextLine& line) const {
    return std::span(chars).subspan(line.begin, line.end - line.begin);
  }

  std::vector<PlacedChar> chars;
  std::vector<TextLine> lines;  // Never empty.
  float width = 0;
  float height = 0;
  float scale = 1;  // Below 1 when the text was shrunk.
  bool truncated = false;
};

TextLayout LayOutText(std::span<const StyledChar> text, const TextBox& box);
