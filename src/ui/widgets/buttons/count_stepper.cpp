/*
 * Shows an error tip that tells why a count can go no lower or no higher. The caller decides which
 * limit was met; nothing here looks at the count.
 */
#include "ui/widgets/buttons/count_stepper.h"

#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"

void CountStepper::SayAtLeastOne() {
  HOTFIX(nullptr);
  TipManager::ShowErrorTip("count_stepper_at_least_one");
}

void CountStepper::SayNoneChosen() {
  HOTFIX(nullptr);
  TipManager::ShowErrorTip("count_stepper_none_chosen");
}

void CountStepper::SayAtMost(Most why) {
  HOTFIX(nullptr, why);
  // Stands only for a value outside the enumerators, since each case below sets its own key.
  const char* key = "count_stepper_most_held";
  switch (why) {
    case Most::kGems: key = "count_stepper_most_gems"; break;
    case Most::kHeld: key = "count_stepper_most_held"; break;
    case Most::kRoom: key = "count_stepper_most_room"; break;
    case Most::kAtOnce: key = "count_stepper_most_at_once"; break;
    case Most::kEnergy: key = "count_stepper_most_energy"; break;
  }
  TipManager::ShowErrorTip(key);
}
