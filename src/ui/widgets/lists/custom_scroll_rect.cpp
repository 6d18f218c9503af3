/*
 * Adds paging to ScrollView. Drags, the wheel and the page calls all end in TurnTo, which clamps
 * the page, starts the move and reports the change. With paging off, drags and the wheel only
 * scroll.
 */
#include "ui/widgets/lists/custom_scroll_rect.h"

#include <algorithm>

#include "engine/animation/node_tweens.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"

namespace {

constexpr float kTurnSeconds = 0.3F;

}  // namespace

void CustomScrollRect::PageUp() {
  if (Pagable) SetCurrentPage(m_CurrentPage + 1);
}

void CustomScrollRect::PageDown() {
  if (Pagable) SetCurrentPage(m_CurrentPage - 1);
}

void CustomScrollRect::OnWheel(const PointerEvent& event) {
  if (!Pagable) return ScrollView::OnWheel(event);
  // A notch of y = -1 gives 1 and turns forward; a difference of zero turns back.
  SetCurrentPage(m_CurrentPage + (event.wheel_notches.x - event.wheel_notches.y > 0 ? 1 : -1));
}

void CustomScrollRect::OnCreate() {
  ScrollView::OnCreate();
  on_drag_begun.Add(this, &CustomScrollRect::OnDragBegun);
  on_drag_ended.Add(this, &CustomScrollRect::OnDragEnded);
}

void CustomScrollRect::OnDragBegun() {
  // A turn still running would pull the content against the finger.
  turning_.Kill();
  drag_start_offset_ = Offset();
  startTime = Clock::RealTime();
}

void CustomScrollRect::OnDragEnded() {
  if (!Pagable) return;
  const float travel = Offset() - drag_start_offset_;
  // 300 units in 0.1 seconds beat the limit of 150 and count as a flick; in 0.5 seconds the limit
  // is 750.
  const bool flicked = std::abs(travel) > SCROLL_SPEED_THRESHHOLD * (Clock::RealTime() - startTime);
  // Pages are counted from 1 for the rounding, which takes halves to the even one.
  const int nearest = RoundToInt(Offset() / PageLength() + 1) - 1;
  // TurnTo does nothing when the page stays the same, as after a short drag or a flick past the
  // end, so the content is sent back here first. A real change replaces this tween.
  MoveToPage(true);
  SetCurrentPage(flicked ? m_CurrentPage + (travel > 0 ? 1 : -1) : nearest);
}

void CustomScrollRect::TurnTo(int page, bool animated) {
  const int before = std::exchange(m_CurrentPage, std::clamp(page, 0, LastPage()));
  if (before == m_CurrentPage) return;
  MoveToPage(animated);
  // Listeners already see the new CurrentPage.
  onPageChange.EmitAs("page", *this, before < m_CurrentPage);
}

void CustomScrollRect::MoveToPage(bool animated) {
  const Axis axis = PageAxis();
  const Range range = RestRange(axis);
  const float offset = PageLength() * static_cast<float>(m_CurrentPage);
  Vec2 position = Content()->Position();
  // Later pages lie towards smaller x but larger y. The clamp keeps a last page that is only
  // partly filled from scrolling past the content's end.
  position[axis] = range.Clamp(axis == kHorizontal ? range.max - offset : range.min + offset);
  StopMoving();
  turning_.Kill();
  turning_ = TweenPosition(Content(), position, kTurnSeconds);
  if (!animated) turning_.Complete();
}

float CustomScrollRect::PageLength() const {
  // At least 1, as others divide by it.
  return std::max(Viewport()->Size()[PageAxis()], 1.0F);
}

int CustomScrollRect::LastPage() const {
  // Content of 2500 in a viewport of 1000 makes three pages, so this gives 2; empty content gives
  // 0.
  return std::max(CeilToInt(ContentLength(PageAxis()) / PageLength()), 1) - 1;
}

float CustomScrollRect::Offset() const {
  const Range range = RestRange(PageAxis());
  const Vec2 position = Content()->Position();
  return PageAxis() == kHorizontal ? range.max - position.x : position.y - range.min;
}

void CustomScrollRect::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields("paged", Pagable);
}
