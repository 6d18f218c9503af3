/*
 * Keeps a table of the content positions that centre each card and eases the content towards one
 * of them. InitPageArray fills the table; a drag's end or a call to show a card picks the target
 * through CenterOn, and OnUpdate does the moving and scaling. ShiftingValue is added to the target
 * in CenterOn, and a drag's end clears it.
 */
#include "ui/widgets/lists/scroll_view_center_on_child.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/controls/scroll_view.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"

namespace {

constexpr int kShrinkingSteps = 3;
constexpr float kShowDelay = 0.3F;

}  // namespace

void ScrollViewCenterOnChild::OnCreate() {
  ScrollRect = GetNode().Get<ScrollView>();
  if (!ScrollRect) return LogError("CenterOnChild: No ScrollRect");
  ScrollRect->on_drag_begun.Add(this, &ScrollViewCenterOnChild::OnBeginDrag);
  ScrollRect->on_drag_ended.Add(this, &ScrollViewCenterOnChild::OnEndDrag);
}

Ref<Node> ScrollViewCenterOnChild::Content() const { return ScrollRect->Content(); }

void ScrollViewCenterOnChild::InitPageArray() {
  if (!ScrollRect) return;
  ScrollRect->SetEdges(ScrollView::Edges::kOpen);
  PageArray.assign(Content()->ChildCount(), 0);
  if (PageArray.empty()) return;
  m_fGridSpacing = Content()->Require<Row>()->Spacing();
  const int middle = PageCount() / 2;
  // With an even number the middle of the row is a gap, and this card lies half a card and half a
  // gap to its right.
  if (PageCount() % 2 == 0) PageArray[middle] = -(CellWidth / 2) - m_fGridSpacing / 2;
  // Earlier cards need the content further right. Five cards of width 200 with spacing 10 and the
  // default shrink give 360, 195, 0, -195, -360.
  for (int i = middle - 1; i >= 0; --i) PageArray[i] = PageArray[i + 1] + StepLength(middle - i);
  for (int i = middle + 1; i < PageCount(); ++i) {
    PageArray[i] = PageArray[i - 1] - StepLength(i - middle);
  }
}

void ScrollViewCenterOnChild::InitPosition(float position) {
  // The target is left alone, so OnUpdate eases from here to whatever was last centred.
  Content()->SetPosition({PageArray.at(0) + position, Content()->Position().y});
}

void ScrollViewCenterOnChild::SetPosition(int index, float position) {
  TargetPagePosition = PageArray.at(index) + position;
}

void ScrollViewCenterOnChild::SetShowIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  // This must precede CenterOn, which overwrites the CurrentPage it reads and uses the
  // ShiftingValue it sets.
  ShiftTowards(index);
  OnBeginDrag();
  CenterOn(PageCount() / 2);
}

void ScrollViewCenterOnChild::ShiftTowards(int index) {
  const int growth = CellMaxWidth / 2 - CellWidth / 2;
  // Takes the extra half width off again to get back the whole cards shifted so far. With widths
  // 200 and 240, a shift of 220 is (220 - 20) / 200 = 1 card.
  const int shifted = CheckedDivide(ShiftingValue - growth * glm::sign(ShiftingValue), CellWidth);
  const int cards = shifted + index - CurrentPage;
  // Beyond the limit the earlier shift stays in force.
  if (std::abs(cards) <= TouchPoint / 2) {
    ShiftingValue = cards * CellWidth + growth * glm::sign(cards);
  }
  if ((index == 0 && ShiftingValue > 0) || (index == PageCount() - 1 && ShiftingValue < 0)) {
    ShiftingValue = 0;
  }
}

Routine ScrollViewCenterOnChild::SetShowIndexSecond(int index) {
  co_await Seconds(kShowDelay);
  // The index is looked up after the wait, in the table as it is by then.
  CenterOn(index);
}

void ScrollViewCenterOnChild::CenterOn(int index) {
  SetPosition(index, static_cast<float>(ShiftingValue));
  CurrentPage = index;
  OnCenter.EmitAs("carousel", Content()->ChildAt(index));
}

void ScrollViewCenterOnChild::OnBeginDrag() {
  // The table may be empty or have become shorter than CurrentPage.
  if (CurrentPage < PageCount()) OnCenterBegin.EmitAs("carousel", Content()->ChildAt(CurrentPage));
}

void ScrollViewCenterOnChild::OnEndDrag() {
  if (PageArray.empty()) return;
  ShiftingValue = 0;
  // Left-over speed would work against the easing in OnUpdate.
  ScrollRect->StopMoving();
  const float x = Content()->Position().x;
  // In the table above, x = -120 is 75 from card 3 and 120 from card 2, so card 3 wins. A tie goes
  // to the earlier card.
  const auto nearest =
      std::ranges::min_element(PageArray, {}, [x](float page) { return std::abs(page - x); });
  CenterOn(static_cast<int>(nearest - PageArray.begin()));
}

void ScrollViewCenterOnChild::OnUpdate() {
  if (!ScrollRect) return;
  Vec2 position = Content()->Position();
  if (!ScrollRect->IsDragging()) {
    // The cap keeps a long frame from overshooting: at rate 8, half a second would give a share of
    // 4.
    const float share = std::min(ScrollSpeed * Clock::Delta(), 1.0F);
    position.x = std::lerp(position.x, TargetPagePosition, share);
    Content()->SetPosition(position);
  }
  // Children may have been added or removed since the cards were measured.
  for (int i = 0; i < std::min(PageCount(), Content()->ChildCount()); ++i) {
    const float scale = ScaleAt(std::abs(PageArray[i] - position.x));
    Content()->ChildAt(i)->SetScale(std::max(scale, m_fMinScale));
  }
}

float ScrollViewCenterOnChild::StepLength(int steps) const {
  // Adds the scales of the two neighbours. For step 2 that is 0.85 + 0.7 = 1.55, so cards of 200
  // with spacing 10 are 165 apart.
  const float both_scales = 2 - m_fScaleSpeed * static_cast<float>(2 * steps - 1);
  return both_scales * static_cast<float>(CellWidth / 2) + m_fGridSpacing;
}

float ScrollViewCenterOnChild::ScaleAt(float distance) const {
  for (int step = 1; step <= kShrinkingSteps; ++step) {
    const float length = StepLength(step);
    // With those cards, a distance of 277.5 uses up the 195 of step 1 and half of step 2, so the
    // scale is 1 - 0.15 * 1.5 = 0.775. A length of 0 never gets here as a divisor, since no
    // distance is below it.
    if (distance < length) return 1 - m_fScaleSpeed * (step - 1 + distance / length);
    distance -= length;
  }
  return m_fMinScale;
}

void ScrollViewCenterOnChild::Describe(Fields& fields) {
  fields("settle-rate", ScrollSpeed);
  fields("card-width", CellWidth);
  fields("centred-width", CellMaxWidth);
  fields("touch-points", TouchPoint);
  fields("shrink", m_fScaleSpeed);
  fields("min-scale", m_fMinScale);
}
