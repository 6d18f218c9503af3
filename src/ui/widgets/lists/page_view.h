// Makes the sideways scroll view on its node rest on whole pages, and turn at most one for a drag.
#pragma once

#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class ScrollView;

class PageView final : public Component, public WheelHandler {
 public:
  // Fewer than two change nothing. The window builds the pages itself.
  void SetPageViewNum(int num);
  int GetPageViewCount() const { return pageViewCount; }
  int CurrentPage() const { return currentPageIndex; }

  // Takes the first page as the current one, without moving or reporting.
  void SetIndex() { currentPageIndex = 0; }
  // Jumps there, without reporting.
  void SetIndexByOpen(int index);
  // Takes that page as the current one and reports it, without moving.
  void SetPageIndex(int index);

  void Describe(Fields& fields) override;

  // During a drag it also tells, in each frame, the page that is most in view.
  Signal<int> OnPageChanged;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnWheel(const PointerEvent& event) override;
  void OnBeginDrag();
  void OnEndDrag();
  void TurnTo(int page);
  void Settle();

  ScrollView& View() const;
  float PositionOf(int page) const;
  // The current page, or its neighbour on the side where the page nearest to `position` is.
  int PageTowards(float position) const;

  int pageViewCount = 5;
  bool has_pages_ = false;
  int currentPageIndex = 0;
  float smooting = 1;  // Settling lasts 1 / this many seconds.
  float startDragHorizontal = 0;
  double StartDragTime = 0;
  Tween settling_;
};
