/*
 * Hands the component registry three types, each under a string equal to its class name.
 */
#include "util/feature.h"

#include "core/out_log.h"
#include "engine/scene/component_registry.h"
#include "util/sound_land_export.h"
#include "util/time_scale_script.h"

void RegisterUtil() {
  RegisterComponent<OutLog>("OutLog");
  RegisterComponent<SoundLandExport>("SoundLandExport");
  RegisterComponent<TimeScaleScript>("TimeScaleScript");
}
