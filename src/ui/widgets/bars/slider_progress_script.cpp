/*
 * Moves an experience bar up or down to a new level, with the number and the level label
 * following. PlayNewAnim stores the goal, stops the running animation and lets Play choose between
 * filling, draining and the look of the maximum level. OnFilled and OnDrained move CurChangedLevel
 * by one and continue after a short wait. That counter survives from call to call, so a new goal
 * is approached from the level now shown; Init sets it back to 0.
 */
#include "ui/widgets/bars/slider_progress_script.h"

#include <algorithm>

#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/animation/clip_player.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/engine_util.h"
#include "util/num_helper.h"

namespace {

constexpr int kFramesBetweenSegments = 2;
constexpr float kNumberSeconds = 1;

// The total is 0 at the maximum level, where dividing by it would give no usable share.
float Fraction(int amount, int total) {
  return total == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(total);
}

}  // namespace

void SliderProgressScript::Init() {
  StopAnim();
  Slider_qian->SetValue(Slider->Value());
  SliderFill->SetActive(true);
  CurChangedLevel = ChangeLevel = CurLevelChange = 0;
  IsMaxLevel = IsMax = false;
  known_totals_.clear();
}

void SliderProgressScript::PlayNewAnim(int cur_level_change, int start_exp, int start_total_exp,
                                       int end_exp, int end_total_exp, int cur_level,
                                       std::vector<int> level_totals, bool is_max) {
  // A repeated call at the maximum returns before it disturbs what is shown.
  if (std::exchange(IsMax, is_max) && is_max) return;
  // Counted from the previous call: after a 3, a 5 gives 2 and a 2 gives -1.
  ChangeLevel = cur_level_change - std::exchange(CurLevelChange, cur_level_change);
  CurLevel = cur_level;
  StartExp = start_exp;
  start_fraction_ = Fraction(start_exp, start_total_exp);
  EndExp = end_exp;
  EndTotalExp = is_max ? 0 : end_total_exp;
  AddListHeroConf = std::move(level_totals);
  // The longest list is kept because Drain needs the totals of levels above the new goal, which a
  // shorter list may lack.
  if (AddListHeroConf.size() > known_totals_.size()) known_totals_ = AddListHeroConf;
  // A change of 2 divides the time by 3, which leaves a share for the last, partly filled bar.
  // With no change the divisor is 1.
  oneAnimTime = totalAnimTime / static_cast<float>(std::abs(ChangeLevel) + 1);
  StopAnim();
  Play(true);
}

float SliderProgressScript::EndFraction() const { return Fraction(EndExp, EndTotalExp); }

void SliderProgressScript::Play(bool first) {
  if (CurChangedLevel < SegmentCount()) {
    Fill(first);
  } else if (EndTotalExp == 0) {
    ShowMaxLevel();
  } else {
    Drain();
  }
}

// The first segment of a call goes on from wherever the bar stands.
void SliderProgressScript::Fill(bool first) {
  const int segment = CurChangedLevel;
  // With CurLevelChange at 2, segments 0 and 1 fill to the top and segment 2 stops at EndExp. The
  // list needs an entry for each passed segment, as at() throws without one.
  const bool passed = segment < CurLevelChange;
  const int total = passed ? AddListHeroConf.at(segment) : EndTotalExp;
  IsMaxLevel = false;
  if (!first) Slider_qian->SetValue(segment == 0 ? start_fraction_ : 0);
  RunNumber(segment == 0 ? StartExp : 0, passed ? total : EndExp, total);
  SliderFill->SetActive(segment == 0);
  MoveBar(passed ? 1 : EndFraction(),
          passed ? Action(this, &SliderProgressScript::OnFilled) : nullptr);
}

void SliderProgressScript::OnFilled() {
  ++CurChangedLevel;
  if (CurChangedLevel >= SegmentCount()) return ShowMaxLevel();
  ShowLevel();
  if (Text_AddLevelAnim) Text_AddLevelAnim->Play();
  // The wait is tied to playing_ like the tweens, so that ending the scope also breaks the chain.
  EngineUtil::SetFrameOut(kFramesBetweenSegments, {playing_, [this] { Play(false); }});
}

void SliderProgressScript::Drain() {
  // The maximum look has no amount to drain, so a single step down goes straight to the goal. The
  // flag is cleared in either case.
  if (std::exchange(IsMaxLevel, false) && ChangeLevel == -1) return FallToEnd();
  // A bar at 0 has nothing left to drain, so it starts full again as the level below.
  if (Slider_qian->Value() <= 0) Slider_qian->SetValue(1);
  const int total = known_totals_.at(CurChangedLevel - 1);
  RunNumber(total, 0, total);
  MoveBar(0, {this, &SliderProgressScript::OnDrained});
}

void SliderProgressScript::OnDrained() {
  --CurChangedLevel;
  ShowLevel();
  // Drains level by level until the counter is back within the segments, and leaves the last fall
  // to FallToEnd.
  const auto go_on = [this] { CurChangedLevel >= SegmentCount() ? Drain() : FallToEnd(); };
  EngineUtil::SetFrameOut(kFramesBetweenSegments, {playing_, go_on});
}

void SliderProgressScript::FallToEnd() {
  // Set outright, because Drain can come here without having stepped the counter down.
  CurChangedLevel = CurLevelChange;
  ShowLevel();
  RunNumber(EndTotalExp, EndExp, EndTotalExp);
  SliderFill->SetActive(CurChangedLevel == 0);
  // Coming from the level above, the bar starts full: a goal of 30 out of 120 takes it from 1 to
  // 0.25 while the number runs from 120 to 30.
  Slider_qian->SetValue(1);
  MoveBar(EndFraction(), nullptr);
}

void SliderProgressScript::MoveBar(float to, Action on_arrival) {
  Tween::Value(Slider_qian->Value(), to, oneAnimTime, {Slider_qian.Get(), &::Slider::SetValue})
      .SetEase(Ease::kLinear)
      .EndWith(playing_)
      .OnComplete(std::move(on_arrival));
}

void SliderProgressScript::RunNumber(int from, int to, int total) {
  const auto show = [this, from, to, total](double share) {
    Text_Slider->SetText(FormatShown("{0}/{1}",
                                     NumHelper::WholeNumber(FloorToInt(std::lerp(from, to, share))),
                                     NumHelper::WholeNumber(total)));
  };
  // A number may run longer than its segment, and two runs at once would both write to the label.
  number_.Kill();
  number_ = Tween::Value(0, 1, kNumberSeconds, {this, show}).EndWith(playing_);
}

void SliderProgressScript::ShowLevel() {
  // CurLevel is the level at a counter of 0, so 10 with a counter of 2 reads 12.
  if (Text_Level) Text_Level->SetText(NumHelper::WholeNumber(CurLevel + CurChangedLevel));
}

void SliderProgressScript::ShowMaxLevel() {
  // A number still running would overwrite the text set below.
  number_.Kill();
  IsMaxLevel = true;
  CurChangedLevel = CurLevelChange;
  Slider_qian->SetValue(1);
  ShowLevel();
  Text_Slider->SetText(Tr("UI_Window_HeroLevelUp_13"));
}

void SliderProgressScript::Describe(Fields& fields) {
  fields("Slider", Slider);
  fields("Slider_qian", Slider_qian);
  fields("SliderFill", SliderFill);
  fields("Text_Slider", Text_Slider);
  fields.Optional("Text_Level", Text_Level);
  fields.Optional("Text_AddLevelAnim", Text_AddLevelAnim);
  fields("duration", totalAnimTime);
}
