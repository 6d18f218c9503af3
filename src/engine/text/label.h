// Shows a text, with the mark-up of rich_text.h. Unless told otherwise it wraps at its node's
// width and shrinks to fit; a side of no length sets no limit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/layout/layout.h"
#include "engine/text/text_mesh.h"

class Label : public Graphic, public Measurable {
 public:
  Label() { SetRaycastTarget(false); }

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // As the player reads it: without mark-up, and uncut.
  std::string PlainText() const;
  // Off for what players type.
  bool IsRich() const { return rich_; }
  void SetRich(bool rich) { Change(rich_, rich); }
  // The pictures that <sprite> tags can name.
  void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites) { Change(sprites_, sprites); }

  float FontSize() const { return font_size_; }
  void SetFontSize(float size) { Change(font_size_, size); }
  bool IsBold() const { return style_.bold; }
  void SetBold(bool bold) { Change(style_.bold, bold); }
  void SetItalic(bool italic) { Change(style_.italic, italic); }
  void SetLineSpacing(float spacing) { Change(line_spacing_, spacing); }
  Align Alignment() const { return align_; }
  void SetAlignment(Align align) { Change(align_, align); }
  bool Wraps() const { return wrap_; }
  void SetWrap(bool wrap) { Change(wrap_, wrap); }
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow) { Change(overflow_, overflow); }

  // The outline and the shadow show once they have a colour.
  const TextDecoration& Decoration() const { return decoration_; }
  void SetOutlineColor(Color color) { Change(decoration_.outline_color, color); }
  void SetOutlineWidth(float width) { Change(decoration_.outline_width, width); }
  void SetShadowColor(Color color) { Change(decoration_.shadow_color, color); }
  void SetGradient(Color top, Color bottom) { Change(decoration_.gradient, {{top, bottom}}); }
  void ClearGradient() { Change(decoration_.gradient, {}); }
  void SetGlow(Color color, float width);
  // Takes the letters' look from a lettering material (kLetteringShader): "_FaceTop" and
  // "_FaceBottom" for the face's gradient, "_OutlineColor" and "_OutlineWidth", "_GlowColor" and
  // "_GlowWidth". What it leaves out is taken away. The label keeps its own copy of the settings.
  void SetLettering(const Material& lettering);

  // The room that the text needs at its full size: unwrapped, and wrapped at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Both, were it wrapped at that width.
  Vec2 PreferredSize(float width) const;
  float Measure(Axis axis) const override;

  // The lines as they are shown, with how far they were shrunk and whether they were cut.
  const TextLayout& Shown() const;
  int LineCount() const { return static_cast<int>(Shown().lines.size()); }

  // For text fields. Offsets are in bytes of Text(), points in the node's own space.
  Rect CaretRect(size_t offset) const;  // Of no width.
  size_t OffsetAt(Vec2 point) const;    // That of the nearest place for a caret.

  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  bool IsPixelExact() const override { return true; }
  void OnEnable() override { InvalidateLayout(GetNode()); }
  void OnDisable() override { InvalidateLayout(GetNode()); }
  void OnRectChanged() override { InvalidateLayout(GetNode()); }

 private:
  // A result, with the box that it was worked out for.
  template <class T>
  using Cached = std::optional<std::pair<TextBox, T>>;

  template <class T>
  void Change(T& member, std::type_identity_t<T> value) {
    if (member == value) return;
    member = std::move(value);
    Forget();
    InvalidateLayout(GetNode());
  }
  void Forget();
  const std::vector<StyledChar>& Chars() const;
  TextBox FreeBox(float width) const;
  PlacedText Placed() const { return {Shown(), GetNode().LocalRect(), align_}; }

  std::string text_;
  bool rich_ = true;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  float font_size_ = 36;
  TextStyle style_;
  float line_spacing_ = 0;
  Align align_ = Align::kCenter;
  bool wrap_ = true;
  TextOverflow overflow_ = TextOverflow::kShrink;
  TextDecoration decoration_;

  mutable std::optional<std::vector<StyledChar>> chars_;
  mutable Cached<TextLayout> shown_;
  mutable Cached<Vec2> unwrapped_size_;
  mutable Cached<Vec2> wrapped_size_;
};
