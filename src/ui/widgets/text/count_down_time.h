// Counts seconds down on a label with a pulse for each, stronger for the last three, and then hides
// its node. It runs whenever it is enabled.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class Label;

class CountDownTime final : public Component {
 public:
  void SetTime(int time);

  void Describe(Fields& fields) override;

  int times = 60;

 private:
  void OnEnable() override { StartRoutine(Run()); }
  void OnDisable() override { StopRoutines(); }
  Routine Run();
  void Pulse();
  Ref<Label> Text() const;

  Ref<Label> cdText;
  Vec2 normalFont{1};
  Vec2 bigFont{1.8F};
  float scaleTime = 0.3F;
  float intervalTime = 0.4F;
};
