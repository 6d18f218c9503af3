// Keeps its node inside the screen: a close button that overhangs its panel's corner moves in by
// just as much as would be cut off when that panel reaches the screen's edge.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class KeepOnScreen final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  float margin_ = 8;  // Kept clear between the node and the screen's edge.
  Vec2 home_{};       // Where the template or the code placed it.
  Vec2 placed_{};     // Where this component last put it.
};
