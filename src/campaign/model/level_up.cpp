#include "campaign/model/level_up.h"

#include "player/model/player_model.h"
#include "player/params.h"
#include "ui/framework/window_manager.h"

bool ShowPendingLevelUp() {
  PlayerModel& player = PlayerModel::Instance();
  if (!player.IsLevelUp()) return false;
  player.SetIsLevelUp(false);
  static const Action close_it{Owner::Forever(),
                               [] { WindowManager::HideWindow(WindowType::Window_PlayerLevelUp); }};
  WindowManager::ShowWindow(WindowType::Window_PlayerLevelUp,
                            PlayerLevelUpParam{.DoNext = close_it});
  return true;
}
