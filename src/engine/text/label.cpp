/*
 * Works out a label's sizes, shown lines, caret places and mesh from its text and settings, on
 * demand. Chars() parses the text, LayOutText() fits the characters to a box from FreeBox(), and
 * Placed() joins the lines to the node's rectangle for drawing and carets. The characters and
 * layouts are cached: a changed setting drops them through Forget(), and a changed node size shows
 * up as a different box.
 */
#include "engine/text/label.h"

#include <utf8.h>

#include <algorithm>

#include "engine/graphics/field_types.h"
#include "engine/graphics/material.h"
#include "engine/scene/fields.h"

// "TOP, BOTTOM" or "TOP BOTTOM"; "none" takes a style's gradient away.
bool ParseField(std::string_view text, std::optional<TextGradient>& value) {
  value.reset();
  if (text == "none") return true;
  const size_t gap = text.find_first_of(", ");
  return gap != text.npos && ParseField(text.substr(0, gap), value.emplace().top) &&
         ParseField(Trim(text.substr(gap + 1)), value->bottom);
}

namespace {

float LimitOf(float length) { return length > 0 ? length : kUnbounded; }

}  // namespace

void Label::SetGlow(Color color, float width) {
  Change(decoration_.glow_color, color);
  Change(decoration_.glow_width, width);
}

void Label::SetLettering(const Material& lettering) {
  const auto color = [&](std::string_view name) {
    return lettering.HasProperty(name) ? lettering.GetColor(name) : kClear;
  };
  // Starting from a copy keeps the shadow, which nothing here sets, and lets one Change() at the
  // end cover it all. A missing outline width also keeps its present value.
  TextDecoration look = decoration_;
  look.gradient.reset();
  if (lettering.HasProperty("_FaceTop") && lettering.HasProperty("_FaceBottom")) {
    look.gradient = TextGradient{color("_FaceTop"), color("_FaceBottom")};
  }
  look.outline_color = color("_OutlineColor");
  look.outline_width = lettering.GetFloat("_OutlineWidth", look.outline_width);
  look.glow_color = color("_GlowColor");
  look.glow_width = lettering.GetFloat("_GlowWidth");
  Change(decoration_, look);
}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  Change(text_, std::string(text));
  // A short text moved in keeps the room of the longer one before it: a label holds what its
  // text needs, not what the longest it ever showed did.
  text_.shrink_to_fit();
}

std::string Label::PlainText() const {
  std::string plain;
  for (const StyledChar& character : Chars()) {
    if (!character.sprite) utf8::append(character.code, std::back_inserter(plain));
  }
  return plain;
}

float Label::PreferredWidth() const { return PreferredSize(kUnbounded).x; }

float Label::PreferredHeight() const { return PreferredSize(GetNode().Size().x).y; }

Vec2 Label::PreferredSize(float width) const {
  const TextBox box = FreeBox(width);
  // With a slot for each, asking for the width and then the height does not throw the other away.
  // A width of 0 becomes kUnbounded and uses the first.
  Cached<Vec2>& cached = box.width == kUnbounded ? unwrapped_size_ : wrapped_size_;
  if (!cached || cached->first != box) {
    const TextLayout layout = LayOutText(Chars(), box);
    cached.emplace(box, Vec2(layout.width, layout.height));
  }
  return cached->second;
}

float Label::Measure(Axis axis) const {
  return axis == kHorizontal ? PreferredWidth() : PreferredHeight();
}

// Only this box carries the node's height and the overflow mode. The reference lasts until the
// caches are dropped or a later call finds another box.
const TextLayout& Label::Shown() const {
  TextBox box = FreeBox(GetNode().Size().x);
  box.height = LimitOf(GetNode().Size().y);
  box.overflow = overflow_;
  if (!shown_ || shown_->first != box) shown_.emplace(box, LayOutText(Chars(), box));
  return shown_->second;
}

Rect Label::CaretRect(size_t offset) const {
  const PlacedText text = Placed();
  const std::vector<PlacedChar>& chars = text.layout.chars;
  // The first character at or after the offset, so an offset inside a tag moves on past it.
  const size_t index =
      std::ranges::lower_bound(chars, offset, {}, &PlacedChar::offset) - chars.begin();
  const std::vector<TextLine>& lines = text.layout.lines;
  // The last line that begins at or before the index: with lines beginning at 0 and 5, index 4 is
  // on the first and index 5 on the second.
  const TextLine& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &TextLine::begin));

  Vec2 top = text.CornerOf(line);
  if (index > line.begin) top.x += chars[index - 1].x + chars[index - 1].advance;
  return {top - Vec2(0, line.Height()), top};
}

size_t Label::OffsetAt(Vec2 point) const {
  const PlacedText text = Placed();
  const std::vector<TextLine>& lines = text.layout.lines;
  // The first line whose bottom is below the point. Leaving the last line out of the search makes
  // it the answer for points further down.
  const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) {
    return point.y > text.CornerOf(each).y - each.Height();
  });
  const std::span<const PlacedChar> chars = text.layout.CharsOf(*line);
  const float x = point.x - text.CornerOf(*line).x;
  for (const PlacedChar& character : chars) {
    // A character's middle decides: with x 10 and advance 20, 19 gives its offset and 21 goes on.
    if (x < character.x + character.advance / 2) return character.offset;
  }
  // On an earlier line, the place after the last character belongs to the next line's start, so
  // the caret stays before that character.
  return line == lines.end() - 1 ? text_.size() : chars.back().offset;
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text_);
  fields("rich", rich_);
  fields("sprites", sprites_);
  fields("font-size", font_size_);
  fields("bold", style_.bold);
  fields("italic", style_.italic);
  fields("line-spacing", line_spacing_);
  fields("align", align_);
  fields("wrap", wrap_);
  fields("overflow", overflow_, {"shrink", "ellipsis", "visible"});
  fields("gradient", decoration_.gradient);
  fields("outline", decoration_.outline_color);
  fields("outline-width", decoration_.outline_width);
  fields("shadow", decoration_.shadow_color);
  fields("shadow-offset", decoration_.shadow_offset);
  fields("glow", decoration_.glow_color);
  fields("glow-width", decoration_.glow_width);
  // The fields get the members themselves, past Change(), so the caches are dropped here.
  Forget();
}

void Label::BuildMesh(Mesh& mesh) {
  AddText(mesh, Placed(), MeshColor(), decoration_, PixelsPerUnit());
}

void Label::Forget() {
  // The characters point to sprites without owning them, so they must not outlast a change of
  // sprites_.
  chars_.reset();
  shown_.reset();
  unwrapped_size_.reset();
  wrapped_size_.reset();
  InvalidateMesh();
}

const std::vector<StyledChar>& Label::Chars() const {
  if (!chars_)
    chars_ = rich_ ? ParseRichText(text_, style_, sprites_) : ParsePlainText(text_, style_);
  return *chars_;
}

TextBox Label::FreeBox(float width) const {
  return {.width = LimitOf(width),
          .font_size = font_size_,
          .line_spacing = line_spacing_,
          .wrap = wrap_};
}
