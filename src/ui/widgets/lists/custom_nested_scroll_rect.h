// A scroll view inside another of its kind that scrolls the other way. A drag that starts across
// the inner one's direction goes to the outer one.
#pragma once

#include "engine/controls/scroll_view.h"

class CustomNestedScrollRect final : public ScrollView {
 public:
  // In the place of the nearest one above it.
  void SetParentScrollRect(Ref<ScrollView> parent);
  // Puts the content back where it was created.
  void RestPosition();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  // True when the event was the outer view's.
  bool HandOver(PointerEvent::Kind kind, const PointerEvent& event);

  Ref<ScrollView> m_Parent;
  Vec2 content_default_{};
  Axis m_BeginDragDirection = kHorizontal;
};
