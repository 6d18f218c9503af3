// Loads what the first screens need, a slice per frame so that the login bar keeps moving: their
// templates, then every table, then the windows that must open without delay.
#pragma once

#include "core/singleton.h"
#include "engine/scene/routine.h"

class BeforInGameLoadManager final : public SimpleSingleton<BeforInGameLoadManager> {
 public:
  // Progress runs from 0 to 1. Once a load has been started, `on_finished` is called at once.
  void Load(Callback<void(float)> on_progress, Action on_finished);
  // Lets the next Load run in full again. Nothing is released.
  void Unload();

 private:
  void LoadAssets();
  Routine LoadTablesAndWindows();
  void Report(float progress) const;

  bool isLoad = false;
  Callback<void(float)> onProgressChange;
  Action onFinished;
  Scope current_load_;
};
