// A calendar shown on a later day: the server's clock moves past the end of the one it sells
// today.
#pragma once

#include <chrono>
#include <cstdint>

#include "activities/model/activity_model.h"
#include "player/model/player_info_model.h"
#include "protocol/activities.pb.h"
#include "sandbox/server/sandbox.h"
#include "tools/driver/driver.h"

// The day after the one `calendar` sells today, once its update has come; a calendar that sells
// nothing today is left as it is.
inline void MoveToTheCalendarsNextDay(Driver& player, ActivityType calendar) {
  const auto today = ActivityModel::Instance().TodayGrid(calendar);
  if (!today) return;
  const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
  player.Server().MoveClock(std::chrono::milliseconds(today->getDispearTime() - now + 1000));
  player.WaitFor<msg::SCCalendarGiftUpdate>();
  player.Settle();
}
