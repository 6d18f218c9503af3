// Ways of making a caption, an icon and a price fit the button that they are on.
#pragma once

#include <string>

#include "engine/scene/node.h"

class Label;

// Chooses its node's width by the length of the first label below it, whenever it is shown.
class UIButtonResize final : public Component {
  void OnCreate() override;
  void OnEnable() override;

  Ref<Label> mText;
};

// Shrinks both texts to one font size, and the icon with them.
class AdaptiveCostButton final : public Component {
 public:
  void Init(std::string desc, std::string cost);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Ref<Label> Text_Desc;
  Ref<Label> Text_Cost;
  Ref<Node> Rect_Icon;
  float TotalWidth = 300;
  float widthFontRate = 2;
  int MaxFontSize = 53;
  std::string desc_;
  std::string cost_;
};

// Scales the whole row, "Rect_Root".
class AdaptiveCostButton1 final : public Component {
 public:
  void Init();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override { Init(); }

  Ref<Node> Rect_Root;
  Ref<Label> Text_Desc;
  Ref<Label> Text_Cost;
  Ref<Node> Rect_Icon;
  float Spacing = 6;
  float WordWidth = 276;
};

// On a row of "Image_Icon" and "Text_Price": scales it down when it is wider than its parent.
class UILayoutResize final : public Component {
 public:
  void ForceRebuildLayout();

  void Describe(Fields& fields) override;

 private:
  Ref<Node> m_Text;
  Ref<Node> m_ImageRect;
};
