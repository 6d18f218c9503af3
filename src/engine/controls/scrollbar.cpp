/*
 * Keeps a value and a handle size, both from 0 to 1, and converts between them and the handle's
 * place on the bar.
 */
#include "engine/controls/scrollbar.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace {

// NaN gives 0.
float ClampToUnit(float value) { return value > 0 ? std::min(value, 1.0F) : 0; }

}  // namespace

void Scrollbar::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) on_changed.EmitAs("scroll bar", value_);
}

void Scrollbar::SetValueSilently(float value) {
  value_ = ClampToUnit(value);
  ShowValue();
}

void Scrollbar::SetHandleSize(float size) {
  handle_size_ = ClampToUnit(size);
  ShowValue();
}

void Scrollbar::Describe(Fields& fields) {
  Track::Describe(fields);
  fields("value", value_);
  fields("handle-size", handle_size_);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  grip_ = FractionAt(event.position) - HandleStart();
  if (grip_ >= 0 && grip_ <= handle_size_) return;
  // A press beyond the handle takes it by its middle: with size 0.2, value 0.5 and a press at 0.9,
  // the grip becomes 0.1 and the value 0.8 / 0.8 = 1.
  grip_ = handle_size_ / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle as long as the bar has no room to move, and the division below would be by zero.
  if (!Accepts(event) || handle_size_ >= 1) return;
  SetValue((FractionAt(event.position) - grip_) / (1 - handle_size_));
}

void Scrollbar::ShowValue() {
  if (handle_) Span(*handle_, HandleStart(), HandleStart() + handle_size_);
}
