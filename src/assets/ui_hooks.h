// What the asset system needs of the UI framework, which lies above it and fills these in.
#pragma once

#include "engine/base/callback.h"

// Service<AssetUiHooks>().
struct AssetUiHooks {
  // Loads a window and prepares it hidden.
  Callback<void(int window_id, int level)> pre_init_window;
  // Finds or adds the modal blocker of the effect layer, with this click action, and hides it.
  Callback<void(Action on_click, float alpha)> hide_effect_blocker;
};
