// Two or three buttons beside a place on the quest map. Shown by TipManager::ShowQuestMenuTips.
#pragma once

#include "ui/widgets/tips/menu_tip.h"

class QuestMenuTipScript final : public MenuTipScript {
 public:
  QuestMenuTipScript() : MenuTipScript({.furthest_aside = 200, .hide_idle_third = true}) {}
};
