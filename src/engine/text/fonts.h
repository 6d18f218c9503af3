// The system's fonts as one typeface: Latin first, then Chinese, Japanese and Korean, then colour
// emoji. Reached through Service<Fonts>().
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"

// A character as one of the fonts draws it.
struct Glyph {
  uint32_t index = 0;
  uint8_t face = 0;
  bool colored = false;  // A picture in its own colours.
  float advance = 0;     // For a font size of 1.

  auto operator<=>(const Glyph&) const = default;
};

// How a glyph is turned into pixels. All lengths are in pixels.
struct GlyphLook {
  float size = 0;
  float shift = 0;   // The fraction of a pixel by which the pen is right of the grid.
  float spread = 0;  // Grows the shape on every side, which makes its outline.
  bool italic = false;

  auto operator<=>(const GlyphLook&) const = default;
};

struct GlyphImage {
  Bitmap pixels;  // White unless the glyph is coloured.
  int left = 0;   // From the pen to the left edge.
  int top = 0;    // From the baseline up to the top edge.
};

class Fonts {
 public:
  // Throws when the system has no font at all.
  Fonts();
  ~Fonts();

  // Begins to find and open the fonts on a thread of their own: reading the system's font settings
  // and files takes some ten milliseconds. The first use then waits only for what is left.
  static void LoadAhead();

  // A character that no font has gives the empty box.
  Glyph Find(char32_t code, bool bold);
  // The one picture of a character or a sequence, such as a figure with a skin tone.
  std::optional<Glyph> FindEmoji(std::string_view utf8) const;
  // What to add to the advance of `left` when `right` follows it, for a font size of 1.
  float Kerning(char32_t left, char32_t right, bool bold);
  GlyphImage Rasterise(const Glyph& glyph, const GlyphLook& look);

 private:
  class Faces;
  struct Ahead;

  // Those loaded ahead, or else found now.
  static std::unique_ptr<Faces> TakeFaces();

  std::unique_ptr<Faces> faces_;
  // The characters met last, one to a slot, as the pairs below: a text may bring any character,
  // and a chat line from anybody, so that one kept for each would add to the heap without end.
  struct FoundGlyph {
    uint32_t key = kNoCharacter;
    Glyph glyph;
  };
  static constexpr uint32_t kNoCharacter = ~uint32_t{0};  // No character and weight give it.
  static constexpr int kFoundBits = 11;
  std::vector<FoundGlyph> found_ = std::vector<FoundGlyph>(std::size_t{1} << kFoundBits);
  // The pairs met last, one to a slot: a text that shows new pairs, such as a clock, reuses the
  // slots instead of adding to the heap.
  struct KernedPair {
    uint64_t key = 0;  // None is ever 0.
    float kerning = 0;
  };
  static constexpr int kKerningBits = 11;
  std::vector<KernedPair> kerning_ = std::vector<KernedPair>(std::size_t{1} << kKerningBits);
};
