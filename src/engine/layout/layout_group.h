// Components that place their node's children: in a row, a column or a grid.
//
// A child is left alone when it is inactive, is stretched over the whole group like a background,
// or has a LayoutElement that says so. One that code has moved keeps its place in the order and
// the position it was given, until it is put back or to zero.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/alignment.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/fitters.h"

class LayoutGroup : public LayoutComponent, public Measurable {
 public:
  static bool TakesPart(const Node& child);

  const Insets& Padding() const { return padding_; }
  void SetPadding(const Insets& padding);
  Align Alignment() const { return align_; }
  void SetAlignment(Align align);

  // For the layout pass.
  std::vector<Node*> Members() const;
  virtual void Arrange(std::span<Node* const> members, Axis axis) = 0;
  float Measure(Axis axis) const final;

  void Describe(Fields& fields) override;

 protected:
  explicit LayoutGroup(Align align) : align_(align) {}

  virtual float MeasureMembers(std::span<Node* const> members, Axis axis) const = 0;

  // The group's size less its padding.
  float Room(Axis axis) const;
  // How far from the left or top of that room the alignment puts something of this size.
  float AlignedOffset(Axis axis, float size) const;
  // `offset` is from the left or top of the room.
  void Place(Node& member, Axis axis, float offset, float size) const;

 private:
  float PaddingAlong(Axis axis) const;

  void OnRectChanged() override { InvalidateLayout(GetNode()); }
  void OnChildrenChanged() override { InvalidateLayout(GetNode()); }
  void OnChildRectChanged() override { InvalidateLayout(GetNode()); }

  Insets padding_;
  Align align_;
  bool reverse_ = false;
};

class LineLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);

  void Arrange(std::span<Node* const> members, Axis axis) override;
  void Describe(Fields& fields) override;

 protected:
  LineLayout(Axis direction, Align align, bool stretch)
      : LayoutGroup(align), direction_(direction), stretch_(stretch) {}

 private:
  float MeasureMembers(std::span<Node* const> members, Axis axis) const override;
  float FlexOf(const Node& member) const;
  bool Stretches(const Node& member, Axis axis) const;
  float Gaps(size_t member_count) const;
  std::vector<float> ShareOut(std::span<Node* const> members) const;
  void ArrangeAlong(std::span<Node* const> members);
  void ArrangeAcross(std::span<Node* const> members, Axis axis);

  Axis direction_;
  float spacing_ = 0;
  bool stretch_;         // Members of automatic size fill the line's breadth.
  bool expand_ = false;  // All members share the line's length equally.
};

class Row final : public LineLayout {
 public:
  Row() : LineLayout(kHorizontal, Align::kCenter, /*stretch=*/false) {}
};

class Column final : public LineLayout {
 public:
  Column() : LineLayout(kVertical, Align::kTop, /*stretch=*/true) {}
};

// Equal cells, filled row by row; or column by column when the number of rows is fixed.
class Grid final : public LayoutGroup {
 public:
  Grid() : LayoutGroup(Align::kTop) {}

  Vec2 CellSize() const { return cell_; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  // With neither fixed, there are as many columns as fit. 0 is not fixed.
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  int Rows() const { return rows_; }
  void SetRows(int rows);
  // The fixed number of columns, or else as many as the width has room for.
  int ColumnsThatFit() const;

  void Arrange(std::span<Node* const> members, Axis axis) override;
  void Describe(Fields& fields) override;

 private:
  float MeasureMembers(std::span<Node* const> members, Axis axis) const override;
  bool FillsByColumn() const { return columns_ <= 0 && rows_ > 0; }
  // The number of columns or of rows in use.
  int CountAlong(Axis axis, int member_count) const;
  float Extent(Axis axis, int cells) const;

  Vec2 cell_{100, 100};
  Vec2 spacing_{};
  int columns_ = 0;
  int rows_ = 0;
  // A last line that is not full sits in the middle of its line, rather than at its start.
  bool center_last_line_ = false;
};
