// Turns a laid-out text into quads whose texels land exactly on screen pixels.
#pragma once

#include <optional>

#include "engine/graphics/alignment.h"
#include "engine/graphics/mesh.h"
#include "engine/text/text_layout.h"

// A text put into a rectangle of its node.
struct PlacedText {
  // The top left corner of a line.
  Vec2 CornerOf(const TextLine& line) const;

  const TextLayout& layout;
  Rect area;
  Align align;
};

struct TextGradient {
  bool operator==(const TextGradient&) const = default;

  Color top;
  Color bottom;
};

struct TextDecoration {
  bool operator==(const TextDecoration&) const = default;

  std::optional<TextGradient> gradient;  // Multiplies the colour, down each line.
  Color outline_color = kClear;
  float outline_width = 3;
  Color shadow_color = kClear;
  Vec2 shadow_offset{0, -3};
  Color glow_color = kClear;  // A halo this much wider than the outline, under it.
  float glow_width = 0;
};

// `color` is for characters without one of their own.
void AddText(Mesh& mesh, const PlacedText& text, Color color, const TextDecoration& decoration,
             float pixels_per_unit);
