/*
 * Rolls a number frame by frame: StartPlay fixes the target and the signed count of steps,
 * OnUpdate adds a share of them through Advance, and the result goes to StepFunc and the label.
 * CurNumber keeps the present value between plays, so a new play goes on from wherever the last
 * one stands. ScrollNumberChangeAnim works on the same state, either rolling or jumping straight
 * to the value, and shows the difference on a second label.
 */
#include "ui/widgets/text/scroll_number_anim.h"

#include <algorithm>

#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace {

constexpr Color kRiseColor = Color::FromBytes(130, 203, 133);
constexpr Color kFallColor = Color::FromBytes(254, 97, 97);

}  // namespace

void ScrollNumberAnim::Begin(double start_number, double end_number, float seconds,
                             std::string str_ext, Action play_end, Callback<void(double)> step,
                             bool is_update_text) {
  // StartPlay measures the way from CurNumber, so this comes first; it also turns IsUpdateText on,
  // so the caller's choice has to be stored after it.
  CurNumber = start_number;
  StartPlay(end_number, seconds);
  StrExt = std::move(str_ext);
  PlayEnd = std::move(play_end);
  StepFunc = std::move(step);
  IsUpdateText = is_update_text;
}

void ScrollNumberAnim::StartPlay(double end_number, float seconds) {
  IsUpdateText = IsStart = true;
  EndNumber = end_number;
  SubNumber = (end_number - CurNumber) * std::max(NumberDecimal, 1);
  PlayTime = seconds;
}

void ScrollNumberAnim::OnUpdate() {
  if (!IsStart || Clock::TimeScale() == 0) return;
  const bool ended = Advance();
  if (ended) {
    CurNumber = EndNumber;
    // Cleared before PlayEnd, which may start another play: IsStart is then true again, and the
    // component is kept below instead of destroyed.
    IsStart = false;
    PlayEnd();
  }
  // The end is heard first: the last step and the label then show the final number.
  StepFunc(CurNumber);
  if (IsUpdateText) Write(FormatNumber(CurNumber));
  if (ended && IsEndDestory && !IsStart) Destroy();
}

bool ScrollNumberAnim::Advance() {
  if (SubNumber == 0 || PlayTime <= 0) return true;
  // From 0 to 100 in 2 seconds, at one step per unit, a frame of 0.1 seconds adds 5. A frame of
  // 0.01 would add half a step, which is raised to 1, so short frames can end the play early.
  const double steps = std::max(std::trunc(std::abs(SubNumber) / PlayTime * Clock::Delta()), 1.0);
  CurNumber += std::copysign(steps, SubNumber) / std::max(NumberDecimal, 1);
  return SubNumber > 0 ? CurNumber >= EndNumber : CurNumber <= EndNumber;
}

std::string ScrollNumberAnim::FormatNumber(double number) const {
  return NumberModFn ? NumberModFn(number) : FormatShown("{0}", number);
}

void ScrollNumberAnim::Write(const std::string& number) {
  GetNode().Require<Label>()->SetText(StrStart + number + StrExt);
}

void ScrollNumberAnim::Describe(Fields& fields) {
  fields("steps", NumberDecimal);
  fields("prefix", StrStart);
  fields("suffix", StrExt);
  fields("one-shot", IsEndDestory);
}

void ScrollNumberChangeAnim::StartPlayAnim(double end_number, float seconds) {
  Roll(end_number, seconds, &ScrollNumberChangeAnim::SetCurNumber);
}

void ScrollNumberChangeAnim::StartPlayAnimPercent(double end_number, float seconds) {
  Roll(end_number, seconds, &ScrollNumberChangeAnim::SetCurNumPercent);
}

void ScrollNumberChangeAnim::Roll(double end_number, float seconds,
                                  void (ScrollNumberChangeAnim::*jump)(double)) {
  const double change = end_number - CurNumber;
  if (change == 0) return;
  if (!GetNode().IsActiveInTree()) {
    (this->*jump)(end_number);
    return ChangeEnd();
  }
  IsEndDestory = false;
  StartPlay(end_number, seconds);
  if (!Text_Change) return;
  const std::string number = FormatNumber(change);
  Text_Change->SetText(change > 0 ? "+" + number : StrStart + number + StrExt);
  Text_Change->SetTint(change > 0 ? kRiseColor : kFallColor);
  Text_Change->GetNode().SetActive(true);
}

void ScrollNumberChangeAnim::SetCurNumber(double value) {
  RestAt(value);
  Write(FormatNumber(value));
}

void ScrollNumberChangeAnim::SetCurNumPercent(double value) {
  RestAt(value);
  const double percent = value * 100;
  Write(NumberModFn ? NumberModFn(percent) + "%" : ShownPercent(percent, 1));
}

// Clears IsStart so that the next frame does not roll on over the value about to be written;
// PlayEnd is not called for a play cut off here.
void ScrollNumberChangeAnim::RestAt(double value) {
  IsEndDestory = IsStart = false;
  CurNumber = EndNumber = value;
}

void ScrollNumberChangeAnim::ChangeEnd() {
  if (Text_Change) Text_Change->GetNode().SetActive(false);
}

void ScrollNumberChangeAnim::Describe(Fields& fields) {
  ScrollNumberAnim::Describe(fields);
  fields.Optional("Text_Change", Text_Change);
}
