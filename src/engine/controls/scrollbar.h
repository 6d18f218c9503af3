// A handle that stands for the visible part of something longer.
#pragma once

#include "engine/controls/track.h"

class Scrollbar : public Track {
 public:
  // From 0 to 1; a change is reported.
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);

  // The handle's share of the bar, from 0 to 1.
  float HandleSize() const { return handle_size_; }
  void SetHandleSize(float size);

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override { ShowValue(); }

 private:
  float HandleStart() const { return value_ * (1 - handle_size_); }
  void ShowValue();

  float value_ = 0;
  float handle_size_ = 0.2F;
  float grip_ = 0;  // From the handle's start to where it is held.
};
