#include "app/features.h"

#include "engine/animation/register.h"
#include "engine/components.h"
#include "engine/controls/register.h"

void RegisterFeatures() {
  RegisterDrawingComponents();
  RegisterControls();
  RegisterAnimation();
}
