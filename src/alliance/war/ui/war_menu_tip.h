// The war map's settings menu: the chat strip, the rules and the attack team. Shown by
// TipManager::ShowAllianceWarMenuTips.
#pragma once

#include "ui/widgets/tips/menu_tip.h"

class AllianceWarMenuTipScript final : public MenuTipScript {
 public:
  AllianceWarMenuTipScript() : MenuTipScript({.furthest_aside = 280, .hide_idle_third = false}) {}
};
