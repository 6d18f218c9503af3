/*
 * Holds back a pending level-up window until the message queue manager says the player is at rest.
 * The pending flag lives in the player model and the running wait in a shared service, so repeated
 * calls during one wait start a single routine.
 */
#include "campaign/model/level_up.h"

#include "engine/base/service.h"
#include "engine/scene/routine.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"

namespace {

struct WaitingLevelUp {
  RoutineHandle waiting;
};

void ShowLevelUp() {
  PlayerModel& player = PlayerModel::Instance();
  // Checked again because the flag may have been cleared during the wait.
  if (!player.IsLevelUp()) return;
  // Cleared before the window opens, so a later call finds nothing pending.
  player.SetIsLevelUp(false);
  static const Action close_it{Owner::Forever(),
                               [] { WindowManager::HideWindow(WindowType::Window_PlayerLevelUp); }};
  // A celebration over whatever the player was in, the task list say, who goes on there after it.
  const WindowNavigator::Unasked unasked;
  WindowManager::ShowWindow(WindowType::Window_PlayerLevelUp,
                            PlayerLevelUpParam{.DoNext = close_it}, nullptr,
                            WindowNavigator::kOverOthers);
}

}  // namespace

bool ShowPendingLevelUp() {
  if (!PlayerModel::Instance().IsLevelUp()) return false;
  RoutineHandle& waiting = Service<WaitingLevelUp>().waiting;
  // A call during the wait starts nothing, yet still returns true.
  if (!waiting.IsRunning()) {
    waiting = StartRoutine(Owner::Forever(), []() -> Routine {
      co_await Until([] { return MessageQueueManager::PlayerIsAtRest(); });
      ShowLevelUp();
    });
  }
  return true;
}
