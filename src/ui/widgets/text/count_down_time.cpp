/*
 * Runs a routine that pulses the label once for each number and hides the node after the last.
 * Pulse writes the number, sets the starting scale and queues the tweens.
 */
#include "ui/widgets/text/count_down_time.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/num_helper.h"

namespace {

constexpr int kUrgentSeconds = 3;
constexpr float kCalmPeak = 1.5F;
constexpr float kUrgentPeak = 3;

}  // namespace

Ref<Label> CountDownTime::Text() const { return cdText ? cdText : GetNode().Require<Label>(); }

void CountDownTime::SetTime(int time) {
  times = time;
  Text()->SetText(NumHelper::WholeNumber(times));
}

Routine CountDownTime::Run() {
  // From 2 it shows 2, waits, shows 1, waits, shows 0 and ends without a further wait, leaving
  // times at -1; a new count needs SetTime first.
  for (Pulse(); --times >= 0; Pulse()) co_await Seconds(1);
  SetEnabled(false);
  GetNode().SetActive(false);
}

void CountDownTime::Pulse() {
  SetTime(times);
  const Ref<Node> node = Text()->GetNode();
  const bool urgent = times <= kUrgentSeconds;
  // A pulse lasts 0.3 + 0.4 + 0.3 = 1 second by default, so the one before may still be running.
  KillTweens(node);
  node->SetScale(urgent ? bigFont : Vec2(1));
  Tween::Sequence(node)
      .Then(TweenScale(node, urgent ? kUrgentPeak : kCalmPeak, scaleTime))
      .Wait(intervalTime)
      .Then(TweenScale(node, urgent ? bigFont : normalFont, scaleTime));
}

void CountDownTime::Describe(Fields& fields) {
  fields.Optional("cdText", cdText);
  fields("seconds", times);
  fields("calm-scale", normalFont);
  fields("urgent-scale", bigFont);
  fields("pulse-time", scaleTime);
  fields("hold-time", intervalTime);
}
