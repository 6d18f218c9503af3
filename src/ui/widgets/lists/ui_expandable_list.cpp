/*
 * Slides a scroll view open and shut by changing its size along one axis and moving its middle, so
 * that one edge stays put. Expand and Contract hand a target size to MoveTo, whose tween feeds
 * SetSize. The open size is worked out afresh from the constraint whenever it is asked for.
 */
#include "ui/widgets/lists/ui_expandable_list.h"

#include <algorithm>

#include "engine/controls/scroll_view.h"
#include "engine/graphics/field_types.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"
#include "util/math_util.h"

void UIExpandableList::OnCreate() {
  m_scrollRect = GetNode().GetInChildren<ScrollView>();
  m_gridLayout = GetNode().GetInChildren<Grid>();
  // Must be read before ResetToMin, which sets the size on the opening axis to 0; the fixed open
  // size would otherwise be 0 too.
  m_initSize = m_scrollRect->GetNode().Size();
  AlignGrid();
  ResetToMin();
}

// The items keep to the edge that moves.
void UIExpandableList::AlignGrid() {
  constexpr Align kSides[] = {Align::kLeft, Align::kRight, Align::kTop, Align::kBottom};
  const Align side = kSides[static_cast<int>(m_direction)];
  const Axis axis = OpeningAxis();
  if (SpareRoomBefore(m_gridLayout->Alignment())[axis] != SpareRoomBefore(side)[axis]) {
    m_gridLayout->SetAlignment(side);
  }
}

void UIExpandableList::Expand(float time, Action on_finish) {
  MoveTo(GetMaxSize(), time, std::move(on_finish));
}

void UIExpandableList::Contract(float time, Action on_finish) {
  MoveTo(0, time, std::move(on_finish));
}

void UIExpandableList::MoveTo(float size, float time, Action on_finish) {
  if (time > 0) m_duration = time;
  // Starting from the present size lets a move that is cut short turn round without a jump. It
  // still takes the full duration, however little is left to go.
  m_sizeFrom = GetCurSize();
  m_sizeTo = size;
  move_.Kill();
  move_ = Tween::Value(m_sizeFrom, m_sizeTo, m_duration, {this, &UIExpandableList::SetSize});
  move_.SetEase(Ease::kLinear).OnComplete(std::move(on_finish));
  if (m_ignoreTimeScale) move_.IgnoreTimeScale();
}

void UIExpandableList::SetSize(float size) {
  // Middles for left, right, up and down, in the order of Direction. Opening right with size 200
  // and a left boundary of 10 gives 110, so the view spans 10 to 210 and its left edge stays at
  // 10.
  const float middles[] = {-size / 2 - m_boundary.right, size / 2 + m_boundary.left,
                           size / 2 + m_boundary.bottom, -size / 2 - m_boundary.top};
  Node& view = m_scrollRect->GetNode();
  Vec2 sizes = view.Size();
  Vec2 position = view.LocalPosition();
  sizes[OpeningAxis()] = size;
  position[OpeningAxis()] = middles[static_cast<int>(m_direction)];
  view.SetSize(sizes);
  view.SetLocalPosition(position);
}

bool UIExpandableList::IsExpanded() const {
  return !move_.IsActive() && Utility::IsEqual(GetCurSize(), GetMaxSize());
}

float UIExpandableList::GetCurSize() const { return m_scrollRect->GetNode().Size()[OpeningAxis()]; }

float UIExpandableList::GetMaxSize() const {
  if (m_constraint == Constraint::Contain) return GetContainerSize();
  return m_constraint == Constraint::Adaptive ? GetAdaptiveSize() : GetInitSize();
}

float UIExpandableList::GetContainerSize() const {
  if (!m_container) return 0;
  const Vec2 margins(m_boundary.left + m_boundary.right, m_boundary.top + m_boundary.bottom);
  return (m_container->Size() - margins)[OpeningAxis()];
}

float UIExpandableList::GetAdaptiveSize() const {
  const Axis axis = OpeningAxis();
  float size = GetInitSize();
  if (m_gridLayout->Columns() > 0 || m_gridLayout->Rows() > 0) {
    const float gap = m_gridLayout->Spacing()[axis];
    const float pitch = m_gridLayout->CellSize()[axis] + gap;
    // Four cells of 80 with gaps of 10 take 90 * 4 - 10 = 350. No cells would give -10, hence the
    // floor of 0.
    size = std::max(pitch * static_cast<float>(CellsAlongAxis()) - gap, 0.0F);
    const Ref<Node> viewport = m_scrollRect->Viewport();
    if (viewport.Get() != &m_scrollRect->GetNode()) size -= viewport->SizeDelta()[axis];
  }
  return m_container ? std::min(size, GetContainerSize()) : size;
}

int UIExpandableList::CellsAlongAxis() const {
  const glm::ivec2 fixed(m_gridLayout->Columns(), m_gridLayout->Rows());
  if (fixed[OpeningAxis()] > 0) return fixed[OpeningAxis()];
  // GetAdaptiveSize calls this only with a positive column or row count, so the divisor is not 0
  // here. Seven items in 3 columns, opening down, give (7 + 3 - 1) / 3 = 3 rows.
  const int across = fixed[1 - OpeningAxis()];
  return (m_gridLayout->GetNode().ChildCount() + across - 1) / across;
}

Axis UIExpandableList::OpeningAxis() const {
  return m_direction == Direction::Left || m_direction == Direction::Right ? kHorizontal
                                                                           : kVertical;
}

void UIExpandableList::Describe(Fields& fields) {
  fields("opens", m_direction, {"left", "right", "up", "down"});
  fields("open-size", m_constraint, {"fixed", "adaptive", "contain"});
  fields("real-time", m_ignoreTimeScale);
  fields("duration", m_duration);
  fields("boundary", m_boundary);
  fields.Optional("Container", m_container);
}
