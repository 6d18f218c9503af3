// An experience bar that plays a gain as one segment for each level, and pops the level's number.
#pragma once

#include <deque>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Label;
class Slider;

class SliderProgress final : public Component {
 public:
  // Segment k fills to start_path[k] out of end_path[k], and then the level reads level_path[k].
  // With a positive `start_difference` the number begins that far below its goal.
  void Play(const std::vector<int>& start_path, const std::vector<int>& end_path,
            const std::vector<int>& level_path, int start_difference);
  // Only the bar, through those fractions; from empty after the first.
  void Play(const std::vector<float>& path);
  void Stop();

  void Describe(Fields& fields) override;

  Ref<::Slider> Slider;
  Ref<Label> Text_Value;
  Ref<Label> Text_Level;
  float TotalAnimTime = 1;

 private:
  struct Segment {
    float fraction = 0;
    int amount = 0;
    int total = 0;  // Without one, no number is shown.
  };

  void PlaySegment();
  void CountUp(const Segment& segment);
  void EndSegment();
  void PopLevel();

  std::deque<Segment> segments_;
  std::deque<int> m_LevelPath;
  int m_StartDifference = 0;
  float m_Duration = 0;  // Of a segment.
  Scope playing_;
  Tween pop_;
};
