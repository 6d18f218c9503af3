/*
 * Sends each drag or wheel event either to the base ScrollView or to an outer view, by the axis on
 * which the last drag began.
 */
#include "ui/widgets/lists/custom_nested_scroll_rect.h"

void CustomNestedScrollRect::SetParentScrollRect(Ref<ScrollView> parent) {
  // An empty parent is ignored and the earlier one kept.
  if (parent) m_Parent = std::move(parent);
}

void CustomNestedScrollRect::RestPosition() {
  if (Content()) Content()->SetPosition(content_default_);
}

void CustomNestedScrollRect::OnCreate() {
  ScrollView::OnCreate();
  if (Content()) content_default_ = Content()->Position();
}

bool CustomNestedScrollRect::HandOver(PointerEvent::Kind kind, const PointerEvent& event) {
  // The search starts at the parent node, so that the view does not find itself; the result is
  // kept for later events.
  if (!m_Parent) m_Parent = GetNode().Parent()->GetInParents<CustomNestedScrollRect>();
  if (!m_Parent || Scrolls(m_BeginDragDirection)) return false;
  Deliver(m_Parent->GetNode(), kind, event);
  return true;
}

void CustomNestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
  // Fixed until the next drag begins, so a whole drag goes to one view even if the finger turns.
  // Wheel events use this axis too.
  m_BeginDragDirection = sideways ? kHorizontal : kVertical;
  if (!HandOver(PointerEvent::kBeginDrag, event)) ScrollView::OnBeginDrag(event);
}

void CustomNestedScrollRect::OnDrag(const PointerEvent& event) {
  if (!HandOver(PointerEvent::kDrag, event)) ScrollView::OnDrag(event);
}

void CustomNestedScrollRect::OnEndDrag(const PointerEvent& event) {
  if (!HandOver(PointerEvent::kEndDrag, event)) ScrollView::OnEndDrag(event);
}

void CustomNestedScrollRect::OnWheel(const PointerEvent& event) {
  if (!HandOver(PointerEvent::kWheel, event)) ScrollView::OnWheel(event);
}
