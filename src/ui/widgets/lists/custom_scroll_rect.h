// A scroll view that can rest on whole pages, each as long as its viewport.
#pragma once

#include "engine/animation/tween.h"
#include "engine/controls/scroll_view.h"

class CustomScrollRect final : public ScrollView {
 public:
  // In canvas units per second. A faster drag turns the page, however short it was.
  static constexpr float SCROLL_SPEED_THRESHHOLD = 1500;

  int CurrentPage() const { return m_CurrentPage; }
  void SetCurrentPage(int page) { TurnTo(page, true); }
  // Without the animation.
  void SetCurrentPageFixed(int page) { TurnTo(page, false); }
  // To the next page, and to the previous one.
  void PageUp();
  void PageDown();

  void Describe(Fields& fields) override;
  void OnWheel(const PointerEvent& event) override;

  bool Pagable = false;
  Signal<CustomScrollRect&, bool /*forward*/> onPageChange;

 private:
  void OnCreate() override;
  void OnDragBegun();
  void OnDragEnded();
  void TurnTo(int page, bool animated);
  void MoveToPage(bool animated);

  Axis PageAxis() const { return Scrolls(kHorizontal) ? kHorizontal : kVertical; }
  float PageLength() const;
  int LastPage() const;
  // How far the content is scrolled from the first page.
  float Offset() const;

  int m_CurrentPage = 0;
  float drag_start_offset_ = 0;
  double startTime = 0;
  Tween turning_;
};
