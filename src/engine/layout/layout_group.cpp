/*
 * Measures the members of rows, columns and grids and places them, one axis at a time. Measure
 * adds the padding to what MeasureMembers finds, while Arrange works out sizes and offsets and
 * passes them to Place, which writes them to the members. Arrange reads the group's present size
 * through Room, so that size must be settled on the axis first. The setters only store a value and
 * queue layout.
 */
#include "engine/layout/layout_group.h"

#include <algorithm>
#include <numeric>

#include "engine/graphics/field_types.h"
#include "engine/scene/fields.h"

namespace {

const LayoutElement* ElementOf(const Node& node) {
  const LayoutElement* element = node.Peek<LayoutElement>();
  return element && element->IsEnabled() ? element : nullptr;
}

float WithinLimits(const Node& node, Axis axis, float size) {
  const LayoutElement* element = ElementOf(node);
  return element ? element->Limit(axis, size) : size;
}

bool HasGivenSize(const Node& node, Axis axis) {
  const LayoutElement* element = ElementOf(node);
  return element && element->Preferred(axis);
}

// Whether PreferredSize comes from somewhere other than the size that the node has now.
bool HasOwnPreference(const Node& node, Axis axis) {
  return HasGivenSize(node, axis) || (HasAutomaticSize(node, axis) && ContentSize(node, axis));
}

float Sum(const std::vector<float>& sizes) { return std::reduce(sizes.begin(), sizes.end()); }

}  // namespace

bool LayoutGroup::TakesPart(const Node& child) {
  const LayoutElement* element = ElementOf(child);
  const Vec2 span = child.AnchorMax() - child.AnchorMin();
  // Only a child stretched along both axes is left out; one stretched along a single axis is still
  // a member.
  return child.IsActive() && !(element && element->IsIgnored()) && !(span.x > 0 && span.y > 0);
}

void LayoutGroup::SetPadding(const Insets& padding) {
  padding_ = padding;
  Invalidate();
}

void LayoutGroup::SetAlignment(Align align) {
  align_ = align;
  Invalidate();
}

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members;
  for (const auto& child : GetNode().PeekChildren()) {
    if (TakesPart(*child)) members.push_back(child.get());
  }
  if (reverse_) std::ranges::reverse(members);
  return members;
}

float LayoutGroup::Measure(Axis axis) const {
  return PaddingAlong(axis) + MeasureMembers(Members(), axis);
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding_);
  fields("align", align_);
  fields("reverse", reverse_);
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == kHorizontal ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::Room(Axis axis) const {
  // Padding wider than the group leaves no room, rather than a negative one.
  return std::max(GetNode().Size()[axis] - PaddingAlong(axis), 0.0F);
}

// Negative when the members are larger than the room. With 100 of room and a size of 140, a factor
// of 0.5 gives -20, so they stick out equally on both sides.
float LayoutGroup::AlignedOffset(Axis axis, float size) const {
  return (Room(axis) - size) * SpareRoomBefore(align_)[axis];
}

// Offsets run down from the top while y runs up, so the vertical case subtracts. With the top edge
// at 100, a padding of 10, an offset of 20 and a size of 30, the low edge is at 40, and a pivot of
// 0.5 puts the position at 55.
void LayoutGroup::Place(Node& member, Axis axis, float offset, float size) const {
  const Rect rect = GetNode().LocalRect();
  const float low_edge = axis == kHorizontal ? rect.min.x + padding_.left + offset
                                             : rect.max.y - padding_.top - offset - size;
  member.ArrangeSize(axis, size);
  member.ArrangePosition(axis, low_edge + size * member.Pivot()[axis]);
}

void LineLayout::SetSpacing(float spacing) {
  spacing_ = spacing;
  Invalidate();
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing_);
  fields("stretch", stretch_);
  fields("expand", expand_);
}

// A positive flex of the member's own outranks expand_, so in an expanding line a flex of 3 still
// gets three shares against one.
float LineLayout::FlexOf(const Node& member) const {
  const LayoutElement* element = ElementOf(member);
  if (element && element->Flex() > 0) return element->Flex();
  return expand_ ? 1 : 0;
}

// Along the line only flex stretches a member. Across it, a given size or a FitContent for that
// axis comes before stretching.
bool LineLayout::Stretches(const Node& member, Axis axis) const {
  if (axis == direction_) return FlexOf(member) > 0;
  const FitContent* fitter = member.Peek<FitContent>();
  return stretch_ && HasAutomaticSize(member, axis) && !HasGivenSize(member, axis) &&
         !(fitter && fitter->Fits(axis));
}

float LineLayout::Gaps(size_t member_count) const {
  return member_count > 1 ? spacing_ * static_cast<float>(member_count - 1) : 0;
}

float LineLayout::MeasureMembers(std::span<Node* const> members, Axis axis) const {
  float total = axis == direction_ ? Gaps(members.size()) : 0;
  for (const Node* member : members) {
    // A size that the group handed out must not feed back into the group's own.
    const bool is_ours = (Stretches(*member, axis) && !HasOwnPreference(*member, axis)) ||
                         member->AnchorMin()[axis] != member->AnchorMax()[axis];
    // A size of 0 within the limits is the minimum, or 0 without one. Counting the present size
    // instead would keep a group that fits its content from ever shrinking again.
    const float size = is_ours ? WithinLimits(*member, axis, 0) : PreferredSize(*member, axis);
    total = axis == direction_ ? total + size : std::max(total, size);
  }
  return total;
}

void LineLayout::Arrange(std::span<Node* const> members, Axis axis) {
  axis == direction_ ? ArrangeAlong(members) : ArrangeAcross(members, axis);
}

// Members with flex start at 0 and split the spare room by weight: 300 of room beside a fixed 100
// gives flexes of 1 and 3 sizes of 50 and 150. When room is lacking, yielding members lose in
// proportion to their size: 90 and 30 in a room of 100 become 75 and 25.
std::vector<float> LineLayout::ShareOut(std::span<Node* const> members) const {
  std::vector<float> sizes;
  std::vector<float> flexes;
  std::vector<float> yields;  // A row that is too short takes room from its texts.
  for (const Node* member : members) {
    const float flex = flexes.emplace_back(FlexOf(*member));
    const float size = sizes.emplace_back(flex > 0 ? 0 : PreferredSize(*member, direction_));
    // Given sizes hold even in a row that is too short, and the members of a column do not yield
    // at all.
    const bool yields_room = direction_ == kHorizontal && !HasGivenSize(*member, direction_) &&
                             HasOwnPreference(*member, direction_);
    yields.push_back(yields_room ? size : 0);
  }
  const float spare = Room(direction_) - Gaps(members.size()) - Sum(sizes);
  const std::vector<float>& weights = spare > 0 ? flexes : yields;
  const float total_weight = Sum(weights);
  for (size_t i = 0; i < members.size(); ++i) {
    // The test also keeps a total weight of 0 out of the division.
    if (weights[i] > 0) sizes[i] = std::max(sizes[i] + spare * weights[i] / total_weight, 0.0F);
    // What a limit adds or cuts off is not shared out again, so the sizes may miss the room;
    // ArrangeAlong aligns by their actual sum.
    sizes[i] = WithinLimits(*members[i], direction_, sizes[i]);
  }
  return sizes;
}

void LineLayout::ArrangeAlong(std::span<Node* const> members) {
  const std::vector<float> sizes = ShareOut(members);
  float offset = AlignedOffset(direction_, Sum(sizes) + Gaps(members.size()));
  for (size_t i = 0; i < members.size(); ++i) {
    Place(*members[i], direction_, offset, sizes[i]);
    offset += sizes[i] + spacing_;
  }
}

void LineLayout::ArrangeAcross(std::span<Node* const> members, Axis axis) {
  for (Node* member : members) {
    float size = Stretches(*member, axis) ? WithinLimits(*member, axis, Room(axis))
                                          : PreferredSize(*member, axis);
    // Content is held to the breadth of the group, so a text that prefers 260 in a room of 200
    // gets 200. A larger minimum still wins, and a fixed size may stick out.
    if (HasAutomaticSize(*member, axis) && ContentSize(*member, axis)) {
      size = std::min(size, WithinLimits(*member, axis, Room(axis)));
    }
    Place(*member, axis, AlignedOffset(axis, size), size);
  }
}

void Grid::SetCellSize(Vec2 size) {
  cell_ = size;
  Invalidate();
}

void Grid::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  Invalidate();
}

void Grid::SetColumns(int columns) {
  columns_ = columns;
  Invalidate();
}

void Grid::SetRows(int rows) {
  rows_ = rows;
  Invalidate();
}

void Grid::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cell", cell_);
  fields("spacing", spacing_);
  fields("columns", columns_);
  fields("rows", rows_);
  fields("center-last-line", center_last_line_);
}

int Grid::ColumnsThatFit() const {
  constexpr float kSlack = 0.01F;
  if (columns_ > 0) return columns_;
  // The room is widened by one gap because the last column has none after it: 320 with cells of
  // 100 and gaps of 10 is 330 / 110, so 3. The slack keeps a rounding error from costing a column.
  // A narrow room may give 0.
  return FloorToInt((Room(kHorizontal) + spacing_.x + kSlack) / (cell_.x + spacing_.x));
}

// Seven members at three to a line make 3 along the lines and 3 lines, the last holding one. A
// line has at least one cell, even where none fits, and no members give 0 both ways.
int Grid::CountAlong(Axis axis, int member_count) const {
  const int limit = FillsByColumn() ? rows_ : ColumnsThatFit();
  const int per_line = std::clamp(limit, 1, std::max(member_count, 1));
  const bool is_along_lines = FillsByColumn() == (axis == kVertical);
  return is_along_lines ? std::min(per_line, member_count)
                        : (member_count + per_line - 1) / per_line;
}

// There is a gap between cells but none after the last: 3 cells of 100 with gaps of 10 take 320.
float Grid::Extent(Axis axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (cell_[axis] + spacing_[axis]) - spacing_[axis]
                   : 0;
}

float Grid::MeasureMembers(std::span<Node* const> members, Axis axis) const {
  const int count = static_cast<int>(members.size());
  // Counting the columns that fit now would tie the wanted width to the present one, so a free
  // grid asks for all its cells side by side. Its height then follows from the width it really
  // gets.
  const bool wants_one_row = axis == kHorizontal && columns_ <= 0 && rows_ <= 0;
  return Extent(axis, wants_one_row ? count : CountAlong(axis, count));
}

void Grid::Arrange(std::span<Node* const> members, Axis axis) {
  const int count = static_cast<int>(members.size());
  // With no members per_line would be 0, and the divisions below would fail.
  if (count == 0) return;
  const Axis line_axis = FillsByColumn() ? kVertical : kHorizontal;
  const int per_line = CountAlong(line_axis, count);
  const float start = AlignedOffset(axis, Extent(axis, CountAlong(axis, count)));
  // The cells that the last line leaves empty, split on either side of it when it is centred.
  const int last_line = (count - 1) / per_line;
  // With 7 members at 3 to a line, 2 cells stay empty; at 100 wide with gaps of 10 the shift is 2
  // * 110 / 2 = 110, which puts the single member in the middle column.
  const int short_by = (last_line + 1) * per_line - count;
  const float centring = center_last_line_ && axis == line_axis
                             ? static_cast<float>(short_by) * (cell_[axis] + spacing_[axis]) / 2
                             : 0;
  for (int i = 0; i < count; ++i) {
    const auto cell = static_cast<float>(axis == line_axis ? i % per_line : i / per_line);
    const float shift = i / per_line == last_line ? centring : 0;
    Place(*members[i], axis, start + shift + cell * (cell_[axis] + spacing_[axis]), cell_[axis]);
  }
}
