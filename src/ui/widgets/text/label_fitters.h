// Components that fit the label on their node to its text or to the language.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class Label;
class Node;

// Draws labels of one kind side by side (the cells of a list or grid, the heads of a row, the
// marks of one kind of card) at one size: each at its own size times the scale of the one that
// had to shrink most to fit its place, so that a long name does not stand smaller than the rest.
// A label remembers its own size, so a set can be fitted again when its texts change; a size that
// the label's owner set since is taken as its own.
void FitLabelsAlike(std::span<const Ref<Label>> labels);
// The same for the labels of that name under `container`, at any depth, that show within it, as
// they are laid out: cells just added to a grid are measured in the places the grid gives them.
void FitLabelsAlike(Node& container, std::string_view name);
// The same for the cells of a list that recycles them, whose labels show only some of its texts
// at a time: the scale is that of the one of `texts` that shrinks most in the first label, so
// that a name scrolled into view is drawn at the size of the rest. The labels are of one shape.
void FitLabelsAlike(std::span<const Ref<Label>> labels, std::span<const std::string> texts);
// The same at a scale found before: a list measures its texts once, when it is filled, and draws
// each cell at that scale as it fills it.
void FitLabelsAlike(std::span<const Ref<Label>> labels, float scale);
// The same for labels that shrink to their width (`ShrinkToWidth`): each is drawn at the share of
// the one that shrank most, and one that would not fit even at the floor is cut at that size.
void FitShrunkAlike(std::span<const Ref<Label>> labels);
// That scale: of the one of `texts` that shrinks most in `label`, at its own size. The label is
// left as it was.
float AlikeScale(Label& label, std::span<const std::string> texts);

// The size of a label fitted alike with others, as it was before and as it was drawn.
class AlikeSize final : public Component {
 public:
  void Describe(Fields& fields) override;

  float own = 0;
  float drawn = 0;
};

// The spacings are in hundredths of the font size.
class LanguageRichTextLineSpacing final : public Component {
 public:
  void UpdateText();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  float chineseLineSpacing = -10;
  float japaneseLineSpacing = -10;  // Also for Russian.
  float otherLineSpacing = -30;
};

// Has layout give the node the width of its text, or of "Text_Level", up to a limit.
class TextCustomPreferredSize final : public Component {
 public:
  void SetPreferredWidth();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { SetPreferredWidth(); }
  void OnStart() override;

  Ref<Label> Text_Level;
  float PreferredWidth = 660;
};

// Gives a short number a width by its count of characters.
class MedalNumAutoSize final : public Component {
 public:
  void ReSize();
};

// Makes a one-line text fit its node's width: its font gets smaller, down to "floor" times the
// label's own size. A text that does not fit even then keeps the label's own size, or that of the
// others of its kind, and is cut.
class ShrinkToWidth final : public Component {
 public:
  void Fit();
  // The label's own size, which it shrinks from; 0 before it first fits.
  float FullSize() const { return full_size_; }
  // The share of its own size that the text takes to fit: 1 when it fits, and when it would not
  // fit even at the floor.
  float NeededScale();
  // Draws the label at no more than this share of its own size, so that it stands at the size of
  // others of its kind beside it.
  void DrawAtMost(float scale);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnLateUpdate() override { Fit(); }

  float lowest_scale_ = 0.8F;
  float full_size_ = 0;
  float needed_scale_ = 1;
  float most_scale_ = 1;
  std::string fitted_text_;
  float fitted_width_ = -1;
};
