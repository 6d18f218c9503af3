// Components that fit the label on their node to its text or to the language.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;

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
// label's own size. A text that does not fit even then keeps the label's own size and is cut.
class ShrinkToWidth final : public Component {
 public:
  void Fit();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnLateUpdate() override { Fit(); }

  float lowest_scale_ = 0.8F;
  float full_size_ = 0;
  std::string fitted_text_;
  float fitted_width_ = -1;
};
