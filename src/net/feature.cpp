/*
 * Makes the Wi-Fi tip window known by name.
 */
#include "net/feature.h"

#include "engine/scene/component_registry.h"
#include "net/window_wifi_tip.h"

void RegisterNet() { RegisterComponent<Window_WifiTip>("Window_WifiTip"); }
