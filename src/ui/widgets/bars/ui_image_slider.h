// A bar whose own width shows a fraction, and that is never too short for its rounded ends.
#pragma once

#include <algorithm>

#include "engine/scene/fields.h"

class UIImageSlider final : public Component {
 public:
  void SetData(float value) {
    GetNode().SetWidth(std::min(MaxWidth, std::max(MinWidth, MaxWidth * value)));
  }

  void Describe(Fields& fields) override {
    fields("shortest", MinWidth);
    fields("longest", MaxWidth);
  }

  float MinWidth = 0;
  float MaxWidth = 100;
};
