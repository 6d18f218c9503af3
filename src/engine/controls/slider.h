// A value between two limits, shown by the child "Fill": an image is filled that far, any other
// node is stretched. With a child "Handle" the player can drag it; without one it is a progress
// bar.
#pragma once

#include "engine/controls/track.h"

class Slider : public Track {
 public:
  float Value() const { return value_; }
  // Clamped to the range; a change is reported.
  void SetValue(float value);
  void SetValueSilently(float value);

  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  // The value as a part of the range.
  float Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
  Ref<Node> Fill() const { return fill_; }

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override { SetValueSilently(value_); }

 private:
  void ShowValue();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool whole_ = false;
  Ref<Node> fill_;
};
