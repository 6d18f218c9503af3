/*
 * Keeps a value within two limits and shows it through the handle and the fill. Changes pass
 * through SetValueSilently, which clamps and redraws, and SetValue reports only a real difference.
 */
#include "engine/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) on_changed.EmitAs("slider", value_);
}

void Slider::SetValueSilently(float value) {
  // A progress of 0 out of 0 arrives as NaN.
  if (std::isnan(value)) value = min_;
  // An upper limit below the lower one counts as equal to it, because std::clamp is undefined for
  // crossed limits.
  value_ = std::clamp(whole_ ? std::round(value) : value, min_, std::max(min_, max_));
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Clamps the old value anew: 8 becomes 5, and is reported, when the range shrinks to 0 to 5.
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  SetValue(value_);
}

void Slider::Describe(Fields& fields) {
  Track::Describe(fields);
  fields("min", min_);
  fields("max", max_);
  fields("value", value_);
  fields("whole", whole_);
  fields.Optional("Fill", fill_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (Accepts(event)) SetValue(std::lerp(min_, max_, FractionAt(event.position)));
}

void Slider::ShowValue() {
  // Both anchors fall on one point, so the handle moves without being stretched.
  if (handle_) Span(*handle_, Fraction(), Fraction());
  if (!fill_) return;
  if (Image* image = fill_->Peek<Image>()) {
    image->SetFillAmount(Fraction());
  } else {
    Span(*fill_, 0, Fraction());
  }
}
