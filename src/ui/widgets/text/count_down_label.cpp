/*
 * Counts down to an end kept in server seconds, so the time left is computed anew from the clock
 * and does not drift. Both ways of starting go through Start, which shows the time at once.
 * Updates rewrite the text only when the second changes, and the one that reaches 0 stops the
 * count and calls the callback.
 */
#include "ui/widgets/text/count_down_label.h"

#include <algorithm>

#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/time_helper.h"

namespace {

int64_t ServerNow() { return PlayerFacts::Instance().server_timestamp(); }

}  // namespace

// Rounded up, so that the server too finds the time over when `on_end` asks it.
void CountDownLabel::CountDownTo(int64_t end_epoch_millis, Action on_end) {
  // 1500 ms becomes 2 s, and 2000 ms stays 2 s.
  Start(end_epoch_millis / 1000 + (end_epoch_millis % 1000 > 0 ? 1 : 0), std::move(on_end));
}

void CountDownLabel::CountDown(int64_t seconds, Action on_end) {
  Start(ServerNow() + SaturateCast<int>(seconds), std::move(on_end));
}

void CountDownLabel::Start(int64_t end, Action on_end) {
  end_ = end;
  on_end_ = std::move(on_end);
  Show();
}

int CountDownLabel::SecondsLeft() const {
  return end_ ? std::max(SaturateCast<int>(*end_ - ServerNow()), 0) : 0;
}

void CountDownLabel::OnEnable() {
  if (end_) Show();
}

void CountDownLabel::OnUpdate() {
  if (!end_) return;
  if (SecondsLeft() != shown_) Show();
  if (shown_ > 0) return;
  // The end and the callback are given up before the call, so on_end may start a new count on this
  // label without its being wiped out afterwards.
  Stop();
  std::exchange(on_end_, nullptr)();
}

void CountDownLabel::Show() {
  shown_ = SecondsLeft();
  std::string text = formatter ? formatter(shown_) : TimeText(shown_);
  if (!formatter && !pattern.empty()) text = Tr(pattern, text);
  GetNode().Require<Label>()->SetText(text);
}

std::string CountDownLabel::TimeText(int seconds) const {
  switch (form) {
    case Form::kClock: return TimeHelper::ToTimeText6(seconds);
    case Form::kMinutes: return TimeHelper::ToTimeText5(seconds);
    case Form::kTwoUnits: return std::string(Trim(TimeHelper::ToTimeText7(seconds)));
    case Form::kShort: break;
  }
  return std::string(Trim(TimeHelper::ToTimeText4(seconds)));
}

void CountDownLabel::Describe(Fields& fields) {
  fields("format", form, {"short", "clock", "minutes", "two-units"});
  fields("pattern", pattern);
}
