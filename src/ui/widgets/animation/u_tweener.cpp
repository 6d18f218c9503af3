/*
 * Runs lists of tweens and turns elapsed time into the percentage that a tween samples. OnTick
 * takes off the delay, divides by the duration and sends the result through the curve, if there is
 * one, to Sample. A group ignores that percentage and hands its own time and direction to its
 * members instead.
 */
#include "ui/widgets/animation/u_tweener.h"

Ref<UTweener> UTweener::MaxTweener(List tweeners) {
  const auto last = std::ranges::max_element(
      tweeners, {}, [](const Ref<UTweener>& each) { return each->m_delay + each->m_duration; });
  return last == tweeners.end() ? nullptr : *last;
}

void UTweener::PlayTweener(List tweeners, bool reset_to_beginning) {
  for (const Ref<UTweener>& tweener : tweeners) tweener->Play(reset_to_beginning);
}

void UTweener::StopTweener(List tweeners) {
  for (const Ref<UTweener>& tweener : tweeners) {
    tweener->Stop();
    tweener->ResetToEnd();
  }
}

void UTweener::Play(bool reset) {
  if (reset) ResetToBeginning();
  AutoRun::Play();
}

void UTweener::PlayForward() {
  m_reverse = false;
  Play();
}

void UTweener::PlayBackward() {
  m_reverse = true;
  Play();
}

void UTweener::OnTick() {
  if (GetTime() < m_delay) return;
  // With a delay of 0.5 and a duration of 2, a time of 1.5 gives 0.5. A duration of 0 counts as
  // complete instead of dividing by zero.
  const float percent = m_duration > 0 ? (GetTime() - m_delay) / m_duration : 1;
  Sample(curve.Empty() ? percent : curve.Evaluate(percent));
}

void UTweener::Describe(Fields& fields) {
  AutoRun::Describe(fields);
  fields("curve", curve);
}

void UTweenGroup::Sample(float percent) {
  for (const Ref<UTweener>& member : TweenrList) {
    if (!member || !member->GetNode().IsActive()) continue;
    member->SetTime(GetTime());
    member->SetBackward(GetBackward());
  }
}

void UTweenGroup::Describe(Fields& fields) {
  UTweener::Describe(fields);
  fields.Optional("TweenrList", TweenrList);
}
