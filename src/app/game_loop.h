// The set-up that runs once at start-up: the persistent root, shaders, assets, sound and texts.
#pragma once

#include <exception>

#include "core/singleton.h"
#include "engine/base/signal.h"

class GameLoop final : public SimpleSingleton<GameLoop> {
 public:
  bool IsInit() const { return is_init_; }
  // A set-up that threw is run again from its beginning.
  void Init();

  static void InitLoadAssetMode(const Action& on_finished);
  static void LoadInitAsset();

  Signal<bool> OnFocus;
  Signal<> OnExit;

 private:
  // Its body, if any, is the script layer's.
  static void initFirstExcelTableData();
  static void handleOnEventException(const std::exception& error);
  void handleOnFocus(bool has_focus);
  void handleOnGameExit();

  bool is_init_ = false;
};
