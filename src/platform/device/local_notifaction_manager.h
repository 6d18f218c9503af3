// Reminders that the device shows while the game is in the background.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/singleton.h"

class LocalNotifactionManager final : public SimpleSingleton<LocalNotifactionManager> {
 public:
  // Schedules every reminder that lies ahead, unless the player has switched them off.
  void SetLocalNotifation();
  void Clear();

 private:
  struct Reminder;

  void SetFarmFull();
  void SetIronFull();
  void SetTowerFull();
  void SetTrainAndCraft();
  void Schedule(const Reminder& reminder, double seconds);

  std::vector<int> local_notify_ids_;
};
