// Two or three buttons beside a place on the quest map. Shown by TipManager::ShowQuestMenuTips.
#pragma once

#include <array>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

class GameButton;

class QuestMenuTipScript final : public Component {
 public:
  // The third button shows only when it has something to do.
  void InitUI(Vec2 position, const Action& first, const Action& second, const Action& third);
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  std::array<Ref<GameButton>, 3> buttons_;
  std::array<Action, 3> callbacks_;
};
