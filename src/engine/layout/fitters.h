// Components that have a say in the size of their own node.
#pragma once

#include <optional>

#include "engine/layout/layout.h"

// Asks for layout whenever it starts or stops applying.
class LayoutComponent : public Component {
 protected:
  // Includes the parent, whose group may gain or lose this node.
  void Invalidate();
  void OnEnable() override { Invalidate(); }
  void OnDisable() override { Invalidate(); }
};

// Tells the group above how to treat this node. A negative size counts as not given.
class LayoutElement final : public LayoutComponent {
 public:
  static constexpr float kNotGiven = -1;

  bool IsIgnored() const { return ignored_; }
  void SetIgnored(bool ignored);

  float PreferredWidth() const { return preferred_.x; }
  void SetPreferredWidth(float width) { Change(preferred_.x, width); }
  float PreferredHeight() const { return preferred_.y; }
  void SetPreferredHeight(float height) { Change(preferred_.y, height); }
  void SetMinWidth(float width) { Change(min_.x, width); }
  void SetMinHeight(float height) { Change(min_.y, height); }
  float MaxWidth() const { return max_.x; }
  void SetMaxWidth(float width) { Change(max_.x, width); }
  void SetMaxHeight(float height) { Change(max_.y, height); }

  // Its share of the room that the other members of a row or column leave.
  float Flex() const { return flex_; }
  void SetFlex(float flex) { Change(flex_, flex); }

  std::optional<float> Preferred(Axis axis) const;
  float Limit(Axis axis, float size) const;

  void Describe(Fields& fields) override;

 private:
  void Change(float& member, float value);

  bool ignored_ = false;
  Vec2 preferred_{kNotGiven};
  Vec2 min_{kNotGiven};
  Vec2 max_{kNotGiven};
  float flex_ = 0;
};

// Keeps its node as large as its text or its group's members, whatever size it is given.
class FitContent final : public LayoutComponent {
 public:
  enum class Axes { kBoth, kWidth, kHeight };

  bool Fits(Axis axis) const;
  void SetAxes(Axes axes);

  void Describe(Fields& fields) override;

 private:
  void OnRectChanged() override { InvalidateLayout(GetNode()); }

  Axes axes_ = Axes::kBoth;
};

// Keeps its node's width and height in a ratio.
class AspectFit final : public Component {
 public:
  enum class Mode { kInsideParent, kCoverParent, kHeightFromWidth, kWidthFromHeight };

  // Width divided by height.
  void SetRatio(float ratio);
  void SetMode(Mode mode);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { Fit(); }
  void OnRectChanged() override { Fit(); }
  void OnParentChanged() override { Fit(); }
  void Fit();

  Mode mode_ = Mode::kInsideParent;
  float ratio_ = 1;
  bool fitting_ = false;
};
