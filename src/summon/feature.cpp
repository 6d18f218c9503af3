#include "summon/feature.h"

#include "engine/scene/component_registry.h"
#include "summon/ui/box_get_reward_window.h"
#include "summon/ui/color_controls.h"
#include "ui/framework/window_registry.h"

void RegisterSummon() {
  RegisterComponent<SummonAirtfactColorControl>("SummonAirtfactColorControl");
  RegisterComponent<SummonHeroColorControl>("SummonHeroColorControl");
  RegisterComponent<SummonItemColorControl>("SummonItemColorControl");
  RegisterComponent<SummonTroopColorControl>("SummonTroopColorControl");
  BindWindow<Window_SummonBoxGetReward>(WindowType::Window_SummonBoxGetReward);
}
