/*
 * Keeps the gift calendars that the server pushes, one per activity type, and answers which day is
 * today's and whether a calendar still runs. An init message replaces a calendar whole, an update
 * swaps single days, and a close only zeroes the end time. Today's day is held in a map of its own
 * that points into the calendar, so it is chosen again after each change, before the interface is
 * notified.
 */
#include "activities/model/activity_model.h"

#include <algorithm>

#include "core/application_cmd.h"
#include "core/notification_manager.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"

// ---- Calendars

GiftType ActivityModel::GetGiftType(ActivityType type) {
  HOTFIX_RETURN(nullptr, type);
  switch (type) {
    case ActivityType::ChristmasGift: return GiftType::ChristmasGift;
    case ActivityType::CommonCalendarGift: return GiftType::CalendarGift;
    case ActivityType::AnniversaryGift: return GiftType::AnniversaryGift;
    case ActivityType::AllianceCalendarGift: return GiftType::AllianceCalendarGift;
    default: return GiftType::None;
  }
}

// calendarGiftSn and activityType describe the calendar that was initialised last, whatever its
// kind. The maps keep the other kinds beside it.
void ActivityModel::OnSCCalendarGiftInit(int sn, int type, int64_t end_time,
                                         const std::vector<msg::DDailyGrid>& grids) {
  HOTFIX(this, sn, type, end_time, grids);
  calendarGiftSn = sn;
  activityType = static_cast<ActivityType>(type);
  calendarGiftEndTimeDic[activityType] = {.sn = sn, .calendarGiftEndTime = end_time};
  std::vector<Grid>& held = calendarGiftDic[activityType];
  held.clear();
  for (const msg::DDailyGrid& grid : grids) held.push_back(std::make_shared<msg::DDailyGrid>(grid));
  SetTodayCalendarGift(activityType);
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
}

void ActivityModel::SetTodayCalendarGift(ActivityType type) {
  HOTFIX(this, type);
  const auto calendar = calendarGiftDic.find(type);
  if (calendar == calendarGiftDic.end()) return;
  // A day counts as today's whether or not its gift is taken, so buying the offer does not make
  // today vanish. The first match wins.
  const auto today = std::ranges::find_if(calendar->second, [](const Grid& grid) {
    return grid->getStatus() == Today || grid->getStatus() == TodayTaken;
  });
  if (today != calendar->second.end()) todayCalendarGiftDic[type] = *today;
}

void ActivityModel::OnSCCalendarGiftUpdate(int type, const std::vector<msg::DDailyGrid>& grids) {
  HOTFIX(this, type, grids);
  const auto kind = static_cast<ActivityType>(type);
  if (const auto calendar = calendarGiftDic.find(kind); calendar != calendarGiftDic.end()) {
    std::vector<Grid>& held = calendar->second;
    for (const msg::DDailyGrid& grid : grids) {
      // Days are matched by their number, not by their place in the message. A number the calendar
      // does not hold is ignored, so an update never adds a day.
      const auto slot = std::ranges::find(held, grid.getNum(), &msg::DDailyGrid::getNum);
      if (slot != held.end()) *slot = std::make_shared<msg::DDailyGrid>(grid);
    }
    // The swap above made new objects, and the map of today's days still points to the old one.
    // Without this call the window would go on showing the offer as it was before the purchase.
    SetTodayCalendarGift(kind);
  }
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
  Notify(ApplicationCMD::RefreshChristmasGift);
}

void ActivityModel::OnSCActivityClose(int sn) {
  HOTFIX(this, sn);
  // Calendars are keyed by type but closed by sn, hence the search. The days stay stored; the zero
  // end time alone makes IsCalendarRunning false.
  for (auto& [type, data] : calendarGiftEndTimeDic) {
    if (data.sn == sn) data.calendarGiftEndTime = 0;
  }
  if (sn == tarotActivitySn) tarotEndTime = 0;
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
}

ActivityModel::Grid ActivityModel::TodayGrid(ActivityType type) const {
  HOTFIX_RETURN(this, type);
  const auto today = todayCalendarGiftDic.find(type);
  return today == todayCalendarGiftDic.end() ? nullptr : today->second;
}

const std::vector<ActivityModel::Grid>* ActivityModel::Grids(ActivityType type) const {
  HOTFIX_RETURN(this, type);
  const auto calendar = calendarGiftDic.find(type);
  return calendar == calendarGiftDic.end() ? nullptr : &calendar->second;
}

bool ActivityModel::IsCalendarRunning(ActivityType type) const {
  HOTFIX_RETURN(this, type);
  const auto data = calendarGiftEndTimeDic.find(type);
  // Milliseconds are cut down to whole seconds before the comparison. An end of 10999 becomes 10,
  // so the calendar runs at clock 9 and is over at clock 10.
  return data != calendarGiftEndTimeDic.end() &&
         data->second.calendarGiftEndTime / 1000 > PlayerInfoModel::Instance().CurrentTimestamp();
}

GiftType ActivityModel::GetActivityGiftType() const {
  HOTFIX_RETURN(this);
  return GetGiftType(activityType);
}
