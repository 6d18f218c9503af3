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
  // A celebration over whatever the player was in, the task list say, who goes on there after it.
  WindowManager::ShowWindow(WindowType::Window_PlayerLevelUp,
                            PlayerLevelUpParam{.DoNext = close_it}, nullptr,
                            WindowNavigator::kOverOthers);
  return true;
}
