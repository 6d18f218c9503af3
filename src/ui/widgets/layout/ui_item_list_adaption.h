// Makes its node, once, as much taller as the screen is taller than the design.
#pragma once

#include "engine/scene/component.h"

class UIItemListAdaption final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  float offsetValue = 0;   // Taken off the height.
  bool IsSafeArea = true;  // Whether the notch at the top counts, like the inset at the bottom.
};
