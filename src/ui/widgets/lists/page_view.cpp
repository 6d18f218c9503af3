/*
 * Turns drags, wheel notches and direct calls into a page index and eases the scroll view's
 * horizontal fraction to that page. Drag and wheel both end in TurnTo, which stores and reports
 * the page before Settle starts the tween. Neither turns a page until SetPageViewNum has accepted
 * a count.
 */
#include "ui/widgets/lists/page_view.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/fields.h"

namespace {

// A drag counts for this many times its length again.
constexpr float kFlickReach = 3;
constexpr float kDragReach = 2.3F;
constexpr float kLongestFlick = 0.4F;

}  // namespace

void PageView::SetPageViewNum(int num) {
  // Two pages at least keep the divisor in PositionOf at 1 or more.
  if (num < 2) return;
  pageViewCount = num;
  has_pages_ = true;
}

void PageView::SetIndexByOpen(int index) {
  if (!has_pages_ || index == currentPageIndex) return;
  currentPageIndex = std::clamp(index, 0, pageViewCount - 1);
  View().SetFraction(kHorizontal, PositionOf(currentPageIndex));
  // The pages may not all have been built yet.
  Settle();
}

void PageView::SetPageIndex(int index) {
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged.EmitAs("page", index);
}

void PageView::OnCreate() {
  View().on_drag_begun.Add(this, &PageView::OnBeginDrag);
  View().on_drag_ended.Add(this, &PageView::OnEndDrag);
}

void PageView::OnUpdate() {
  if (has_pages_ && View().IsDragging()) {
    OnPageChanged.EmitAs("page", PageTowards(View().Fraction(kHorizontal)));
  }
}

void PageView::OnWheel(const PointerEvent& event) {
  if (!has_pages_) return;
  // Notches of x 0 and y 1 give -1, the page before.
  const int step = event.wheel_notches.x - event.wheel_notches.y > 0 ? 1 : -1;
  TurnTo(std::clamp(currentPageIndex + step, 0, pageViewCount - 1));
}

void PageView::OnBeginDrag() {
  // A tween still running would pull against the finger.
  settling_.Kill();
  StartDragTime = Clock::Time();
  startDragHorizontal = View().Fraction(kHorizontal);
}

void PageView::OnEndDrag() {
  if (!has_pages_ || !IsRunning()) return;
  const float position = View().Fraction(kHorizontal);
  const float reach = Clock::Time() - StartDragTime < kLongestFlick ? kFlickReach : kDragReach;
  // With five pages, a drag from 0 to 0.035 counts as 0.14 when quick, which turns to page 1, but
  // as 0.1155 when slow, which falls back to page 0.
  TurnTo(PageTowards(position + (position - startDragHorizontal) * reach));
}

void PageView::TurnTo(int page) {
  SetPageIndex(page);
  // Handlers of the signal run inside SetPageIndex and may destroy this component. An unchanged
  // page settles too, so a short drag springs back.
  if (IsAlive()) Settle();
}

void PageView::Settle() {
  const auto approach = [this, target = PositionOf(currentPageIndex)](float share) {
    // Each step starts from the fraction reached so far, so the linear share still slows down near
    // the target and lands on it at 1.
    View().SetFraction(kHorizontal, std::lerp(View().Fraction(kHorizontal), target, share));
  };
  View().StopMoving();
  settling_.Kill();
  settling_ = Tween::Value(0, 1, 1 / smooting, {this, approach}).SetEase(Ease::kLinear);
}

ScrollView& PageView::View() const { return *GetNode().Require<ScrollView>(); }

float PageView::PositionOf(int page) const {
  return static_cast<float>(page) / static_cast<float>(pageViewCount - 1);
}

int PageView::PageTowards(float position) const {
  const int last = pageViewCount - 1;
  // A tie goes to the lower page: 0.375 of five pages is 1.5, and the result is 1.
  const int nearest = CeilToInt(position * static_cast<float>(last) - 0.5F);
  return std::clamp(std::clamp(nearest, currentPageIndex - 1, currentPageIndex + 1), 0, last);
}

void PageView::Describe(Fields& fields) { fields("settle-rate", smooting); }
