/*
 * Runs the one-time set-up of the core managers and passes the persistent root's focus and exit
 * signals on through its own. Main::Boot calls Init once logging and paths are ready.
 */
#include "app/game_loop.h"

#include "assets/effects/shader_manager.h"
#include "assets/items/asset_manager.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/persistent_root.h"
#include "core/sound_manager.h"
#include "script/hot_fix.h"

void GameLoop::Init() {
  HOTFIX(this);
  // A second call after a completed set-up does nothing, so the signals below are not connected
  // again.
  if (is_init_) return;
  const Ref<PersistentRootScript> root = PersistentRootScript::Instance();
  ShaderManager::InitShaders();
  root->OnFocus.Add(this, &GameLoop::handleOnFocus);
  root->OnExit.Add(this, &GameLoop::handleOnGameExit);
  EventHelper::Instance().OnException = &handleOnEventException;
  AssetManager::Instance().Init();
  SoundManager::Instance();
  LanguageManager::Instance().Init();
  // Set last, so that an exception in a step above leaves the set-up marked as not done.
  is_init_ = true;
}

void GameLoop::InitLoadAssetMode(const Action& on_finished) {
  HOTFIX(nullptr, on_finished);
  EventHelper::Do(on_finished);
}

void GameLoop::LoadInitAsset() {
  HOTFIX(nullptr);
  initFirstExcelTableData();
}

void GameLoop::initFirstExcelTableData() { HOTFIX(nullptr); }

void GameLoop::handleOnEventException(const std::exception& error) {
  HOTFIX(nullptr, error);
  LogUtil::LogError(error.what());
}

void GameLoop::handleOnFocus(bool has_focus) {
  HOTFIX(this, has_focus);
  OnFocus.Emit(has_focus);
}

void GameLoop::handleOnGameExit() {
  HOTFIX(this);
  OnExit.Emit();
}
