#include "ui/widgets/buttons/count_stepper.h"

#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"

void CountStepper::SayAtLeastOne() {
  HOTFIX(nullptr);
  TipManager::ShowErrorTip("count_stepper_at_least_one");
}
