/*
 * Plays a queue of bar segments one after another. Both forms of Play stop the current run, fill
 * the queue and start its first segment. EndSegment then removes the finished one, updates the
 * level and starts the next from an empty bar, until the queue runs out. The tweens of bar and
 * number both end with playing_, so Stop halts them together.
 */
#include "ui/widgets/bars/slider_progress.h"

#include "core/shown_numbers.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/format.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/num_helper.h"

namespace {

constexpr float kPlainSegmentSeconds = 0.2F;
constexpr float kPopScale = 1.5F;
constexpr float kPopSeconds = 0.2F;

}  // namespace

void SliderProgress::Play(const std::vector<int>& start_path, const std::vector<int>& end_path,
                          const std::vector<int>& level_path, int start_difference) {
  Stop();
  for (size_t i = 0; i < std::min(start_path.size(), end_path.size()); ++i) {
    // A level without a positive total counts as full, and PlaySegment then leaves the number
    // alone.
    const float fraction = end_path[i] > 0 ? static_cast<float>(start_path[i]) / end_path[i] : 1;
    segments_.push_back({fraction, start_path[i], end_path[i]});
  }
  if (segments_.empty()) return;
  m_LevelPath.assign(level_path.begin(), level_path.end());
  m_StartDifference = start_difference;
  m_Duration = TotalAnimTime / static_cast<float>(start_path.size());
  PlaySegment();
}

void SliderProgress::Play(const std::vector<float>& path) {
  Stop();
  for (const float fraction : path) segments_.push_back({fraction});
  m_Duration = kPlainSegmentSeconds;
  if (!segments_.empty()) PlaySegment();
}

void SliderProgress::Stop() {
  playing_.End();
  pop_.Complete();
  segments_.clear();
  m_LevelPath.clear();
}

void SliderProgress::PlaySegment() {
  const Segment& segment = segments_.front();
  if (segment.total > 0) CountUp(segment);
  Tween::Value(Slider->Value(), segment.fraction, m_Duration, {Slider.Get(), &::Slider::SetValue})
      .EndWith(playing_)
      .OnComplete({this, &SliderProgress::EndSegment});
}

// The tween runs over the share done, so that the last number is exact however large it is. It
// starts from the figure that the bar stands for, out of the level's total: a run that changes
// nothing keeps its number. The bar's fraction is a float, so the figure is rounded, not cut.
void SliderProgress::CountUp(const Segment& segment) {
  const double goal = segment.amount;
  // A bar at 0.25 of a total of 200 starts the number at 50. With a start difference of 30 and a
  // goal of 80 it also starts at 50, wherever the bar stands.
  const double start = m_StartDifference < 1 ? std::round(double{Slider->Value()} * segment.total)
                                             : goal - m_StartDifference;
  // The total is captured by value, since the segment is destroyed when it leaves the queue.
  const auto show = [this, start, goal, total = segment.total](float share) {
    const int amount = FloorToInt(std::lerp(start, goal, double{share}));
    Text_Value->SetText(
        FormatShown("{0}/{1}", NumHelper::WholeNumber(amount), NumHelper::WholeNumber(total)));
  };
  Tween::Value(0, 1, m_Duration, {this, show}).EndWith(playing_);
}

void SliderProgress::EndSegment() {
  // Removed before anything else, because PlaySegment reads the front of the queue.
  segments_.pop_front();
  PopLevel();
  if (segments_.empty()) return;
  // Reached only if another segment follows, so the last one keeps its fill.
  Slider->SetValue(0);
  PlaySegment();
}

void SliderProgress::PopLevel() {
  // Runs of plain fractions have no levels, and a level path shorter than the segments leaves the
  // label as it is for the rest.
  if (m_LevelPath.empty()) return;
  Text_Level->SetText(NumHelper::WholeNumber(m_LevelPath.front()));
  m_LevelPath.pop_front();
  // An earlier pop is completed first, so that two tweens do not work on the same scale.
  pop_.Complete();
  const Ref<Node> level = Text_Level->GetNode();
  pop_ = TweenScale(level, kPopScale, kPopSeconds);
  pop_.OnComplete({level, [level] { level->SetScale(1); }});
}

void SliderProgress::Describe(Fields& fields) {
  fields("Slider", Slider);
  fields.Optional("Text_Value", Text_Value);
  fields.Optional("Text_Level", Text_Level);
  fields("duration", TotalAnimTime);
}
