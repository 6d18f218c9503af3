// The season pass's entry on a screen: its badge counts the quest and level rewards that wait to be
// claimed.
#pragma once

#include "engine/scene/component.h"

class RedDot;

class BattlePassButtonScript final : public Component {
 public:
  void Show();
  void Hide();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<RedDot> RedDot_BattlePass;
};
