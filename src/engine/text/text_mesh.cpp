/*
 * Paints a laid-out text into a mesh from back to front: glow, shadow, outline, then the faces of
 * the letters. AddText picks the passes, and TextPainter walks the same characters in each of them
 * with a pen on the baseline, where y runs up. Positions are worked out in canvas units; AddGlyph
 * snaps them to pixels and turns the result back into units.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/service.h"
#include "engine/graphics/sprite.h"
#include "engine/text/glyph_atlas.h"

namespace {

// In font sizes.
constexpr float kCapitalHeight = 0.72F;
constexpr float kUnderlineDrop = 0.1F;
constexpr float kUnderlineThickness = 0.06F;

// Larger glyphs are magnified instead of filling the atlas.
constexpr float kLargestGlyphPixels = 256;
// Small letters are placed to a third of a pixel, or their spacing would look uneven.
constexpr float kSmallGlyphPixels = 32;
constexpr float kPenStepsPerPixel = 3;

float RoundTo(float value, float steps_per_unit) {
  return std::round(value * steps_per_unit) / steps_per_unit;
}

class TextPainter {
 public:
  TextPainter(Mesh& mesh, const PlacedText& text, float pixels_per_unit)
      : mesh_(mesh), text_(text), atlas_(Service<GlyphAtlas>()), pixels_(pixels_per_unit) {
    for (const TextLine& line : text.layout.lines) {
      // One scale serves the whole text, so its largest line decides: at size 512 and 1 pixel per
      // unit it drops to 0.5, which makes 256 pixels.
      pixels_ = std::min(pixels_, kLargestGlyphPixels / line.size);
    }
  }

  // The letters' shapes, grown by `spread`, in one colour.
  void AddSilhouettes(Color color, float spread, Vec2 offset) {
    ForEachChar([&](const PlacedChar& character, const TextLine&, Vec2 pen) {
      // Pictures and coloured glyphs get no outline, shadow or glow.
      if (character.sprite || character.glyph.colored) return;
      AddGlyph(character, pen + offset * text_.layout.scale, color, spread * text_.layout.scale);
    });
  }

  void AddFaces(Color plain_color, const std::optional<TextGradient>& gradient) {
    ForEachChar([&](const PlacedChar& character, const TextLine& line, Vec2 pen) {
      if (character.sprite) return AddSprite(character, pen);
      if (character.glyph.colored) return AddGlyph(character, pen, kWhite, 0);
      const size_t first_vertex = mesh_.Vertices().size();
      const Color color = character.style.color.value_or(plain_color);
      AddGlyph(character, pen, color, 0);
      if (character.style.underline) AddUnderline(character, pen, color);
      if (!gradient || character.style.color) return;
      // The range starts before the glyph was added and so takes in the underline as well.
      for (Vertex& vertex : mesh_.Vertices().subspan(first_vertex)) {
        // This is 0 at the baseline and 1 at the top of the capitals: in a line of size 50 that
        // top is at 36, so 18 gives 0.5. Smaller characters share the gradient, as the line's size
        // is used.
        const float height = (vertex.position.y - pen.y) / (kCapitalHeight * line.size);
        vertex.color = color * Lerp(gradient->bottom, gradient->top, std::clamp(height, 0.F, 1.F));
      }
    });
  }

 private:
  void ForEachChar(FunctionRef<void(const PlacedChar&, const TextLine&, Vec2 pen)> visit) const {
    for (const TextLine& line : text_.layout.lines) {
      const Vec2 start = text_.CornerOf(line) - Vec2(0, line.Baseline() - line.top);
      for (const PlacedChar& character : text_.layout.CharsOf(line)) {
        visit(character, line, start + Vec2(character.x, 0));
      }
    }
  }

  void AddGlyph(const PlacedChar& character, Vec2 pen, Color color, float spread) {
    const float size = character.size * pixels_;
    const bool is_small = size < kSmallGlyphPixels && !character.glyph.colored;
    const float pen_x = pen.x * pixels_;
    const float steps = is_small ? kPenStepsPerPixel : 1;
    // The pen is split into a whole pixel and a shift. In thirds, 10.4 becomes column 10 with a
    // shift of 1/3, and 10.9 becomes column 11 with none; there the rounding yields a negative
    // zero, which abs makes a plain one.
    const float column = std::floor(pen_x + 0.5F / steps);
    const GlyphLook look{.size = std::max(RoundTo(size, is_small ? 2 : 1), 1.0F),
                         .shift = std::abs(RoundTo(pen_x - column, steps)),
                         .spread = RoundTo(spread * pixels_, 4),
                         .italic = character.style.italic};
    const PackedGlyph& packed = atlas_.Get(character.glyph, look);
    const Vec2 size_in_pixels(packed.area.width, packed.area.height);
    const Vec2 corner(column + packed.left,
                      std::round(pen.y * pixels_) + packed.top - size_in_pixels.y);
    mesh_.AddPicture({corner / pixels_, (corner + size_in_pixels) / pixels_}, color, packed.page,
                     packed.area);
  }

  void AddSprite(const PlacedChar& character, Vec2 pen) {
    // Reaches from 0.24 of the size below the baseline to 0.96 above it, the full height of a
    // line: -12 to 48 for size 50.
    const Vec2 corner = pen - Vec2(0, (kTextLineHeight - kTextAscent) * character.size);
    const Vec2 size(character.advance, kTextLineHeight * character.size);
    mesh_.AddPicture({corner, corner + size}, kWhite, character.sprite->texture,
                     character.sprite->region);
  }

  void AddUnderline(const PlacedChar& character, Vec2 pen, Color color) {
    const float top = pen.y - kUnderlineDrop * character.size;
    // At least one pixel thick, or it could vanish under small text.
    const float thickness = std::max(kUnderlineThickness * character.size, 1 / pixels_);
    mesh_.UseTexture(nullptr);
    mesh_.AddQuad({{pen.x, top - thickness}, {pen.x + character.advance, top}}, color);
  }

  Mesh& mesh_;
  const PlacedText& text_;
  GlyphAtlas& atlas_;
  float pixels_;  // Per unit.
};

}  // namespace

Vec2 PlacedText::CornerOf(const TextLine& line) const {
  // Across, each line is aligned by its own width; vertically, the text moves as one block. The
  // spare room is negative where the text spills over.
  const Vec2 before = SpareRoomBefore(align) * (area.Size() - Vec2(line.width, layout.height));
  return {area.min.x + before.x, area.max.y - before.y - line.top};
}

void AddText(Mesh& mesh, const PlacedText& text, Color color, const TextDecoration& decoration,
             float pixels_per_unit) {
  // Written as a negation so that a NaN is turned away as well.
  if (text.layout.chars.empty() || !(pixels_per_unit > 0)) return;
  TextPainter painter(mesh, text, pixels_per_unit);
  // A transparent outline counts as no width, so the glow and the shadow then start from the bare
  // letters.
  const float spread = decoration.outline_color.a > 0 ? decoration.outline_width : 0;
  if (decoration.glow_color.a > 0 && decoration.glow_width > 0) {
    painter.AddSilhouettes(decoration.glow_color, spread + decoration.glow_width, {0, 0});
  }
  if (decoration.shadow_color.a > 0) {
    painter.AddSilhouettes(decoration.shadow_color, spread, decoration.shadow_offset);
  }
  if (spread > 0) painter.AddSilhouettes(decoration.outline_color, spread, {0, 0});
  painter.AddFaces(color, decoration.gradient);
}
