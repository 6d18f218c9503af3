#include "app/features.h"

#include "engine/animation/register.h"
#include "engine/components.h"
#include "engine/controls/register.h"
#include "util/feature.h"

void RegisterFeatures() {
  RegisterDrawingComponents();
  RegisterControls();
  RegisterAnimation();
  RegisterUtil();
}
