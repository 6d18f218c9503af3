// The gift calendars: the common one, winter's and the anniversary's, one offer a day from the
// sell rows of their gift type. Each runs on its own clock, day after day, and starts again when
// its last day is over.
#include <algorithm>
#include <vector>

#include "config/tables/conf_sell.h"
#include "fmt/format.h"
#include "protocol/activities.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/events.h"
#include "sandbox/server/rules/store.h"

namespace sandbox {
namespace {

enum Status { kNoOffer = 0, kComing = 1, kToday = 2, kTodayTaken = 3, kPast = 4, kPastTaken = 5 };

struct Calendar {
  int kind;
  int gift_type;
  int shared_day;    // The day that covers three dates; 0 for none.
  int second_offer;  // The sell row of the first day's second offer; 0 for none.
};

constexpr int kSharedDates = 3;
constexpr Calendar kCalendars[] = {
    {.kind = 1001, .gift_type = 801, .shared_day = 3, .second_offer = 0},
    {.kind = 1003, .gift_type = 1101, .shared_day = 0, .second_offer = 110111},
    {.kind = 1005, .gift_type = 1801, .shared_day = 0, .second_offer = 0},
    // The alliance's, which the script layer shows.
    {.kind = 4000, .gift_type = 1903, .shared_day = 0, .second_offer = 0},
};

msg::SCCalendarGiftInit& StateOf(Player& player, const Calendar& calendar) {
  return player.State<msg::SCCalendarGiftInit>(fmt::format("calendar {}", calendar.kind));
}

// When the calendar first came to the player. Its first day began at midnight before that.
int64_t& ReachedAt(Player& player, const Calendar& calendar) {
  return player.Number(fmt::format("calendar {} reached", calendar.kind));
}

bool IsRunning(Player& player, const Calendar& calendar) {
  const msg::SCCalendarGiftInit& state = StateOf(player, calendar);
  return state.getSn() > 0 && player.Now() < state.getEndTime();
}

std::vector<int> DaysOf(const Calendar& calendar) {
  std::vector<int> days;
  for (const ConfSell& row : ConfSell::array()) {
    if (row.type == calendar.gift_type && row.sn != calendar.second_offer) days.push_back(row.sn);
  }
  std::ranges::sort(days);
  return days;
}

int DayOfMonth(int64_t ms) {
  const std::time_t seconds = ms / 1000;
  std::tm date{};
  gmtime_r(&seconds, &date);
  return date.tm_mday;
}

msg::DDropInfo Preview(int sn) {
  const auto row = ConfSell::Get(sn);
  return ToDropInfo(row ? RollDrop(row->dropId) : GoodsList{});
}

bool SoldOut(int sn, int bought) {
  const auto row = ConfSell::Get(sn);
  return !row || bought >= row->limitNum;
}

msg::DDailyGrid* Today(msg::SCCalendarGiftInit& state) {
  for (msg::DDailyGrid& grid : *state.mutable_grids()) {
    if (grid.getStatus() == kToday || grid.getStatus() == kTodayTaken) return &grid;
  }
  return nullptr;
}

// Holds the day's offers, so that the store sells them and the client advertises them.
void Offer(Player& player, const msg::DDailyGrid& day, msg::SCGiftUpdate& gifts) {
  *gifts.add_adds() = HoldGift(player, day.getSn(), day.getDispearTime());
  for (const msg::DDailyGiftInfo& extra : day.getGiftList())
    *gifts.add_adds() = HoldGift(player, extra.getSn(), day.getDispearTime());
}

void Withdraw(Player& player, const msg::DDailyGrid& day, msg::SCGiftUpdate& gifts) {
  DropGift(player, day.getSn());
  gifts.add_dels(day.getSn());
  for (const msg::DDailyGiftInfo& extra : day.getGiftList()) {
    DropGift(player, extra.getSn());
    gifts.add_dels(extra.getSn());
  }
}

msg::SCCalendarGiftInit& Start(Player& player, const Calendar& calendar, int64_t from) {
  msg::SCCalendarGiftInit& state = StateOf(player, calendar);
  state = {};
  state.setSn(player.NextId());
  state.setStartTime(from);
  state.setActivityType(calendar.kind);
  int64_t day_start = from;
  int num = 0;
  for (const int sn : DaysOf(calendar)) {
    msg::DDailyGrid& grid = *state.add_grids();
    grid.setNum(++num);
    const int dates = num == calendar.shared_day ? kSharedDates : 1;
    for (int date = 0; date < dates; ++date)
      grid.addGridNum(DayOfMonth(day_start + date * kEventDayMs));
    grid.setStatus(num == 1 ? kToday : kComing);
    grid.setSn(sn);
    grid.setBuyedAmount(0);
    day_start += dates * kEventDayMs;
    grid.setDispearTime(day_start);
    *grid.mutable_dropinfo() = Preview(sn);
    if (num == 1 && calendar.second_offer > 0) {
      msg::DDailyGiftInfo& extra = *grid.add_giftlist();
      extra.setSn(calendar.second_offer);
      extra.setBuyedAmount(0);
      extra.setDispearTime(day_start);
      *extra.mutable_dropinfo() = Preview(calendar.second_offer);
    }
  }
  state.setEndTime(day_start);
  msg::SCGiftUpdate gifts;
  if (const msg::DDailyGrid* today = Today(state)) Offer(player, *today, gifts);
  player.Send(state);
  player.Send(gifts);
  return state;
}

void StartAll(Player& player) {
  const int64_t midnight = NextMidnight(player.Now()) - kEventDayMs;
  for (const Calendar& calendar : kCalendars) {
    if (ReachedAt(player, calendar) == 0) ReachedAt(player, calendar) = player.Now();
    Start(player, calendar, midnight);
  }
}

// What a day that has passed was. A day that began before the calendar came to the player, and
// that they did not take, was never theirs to miss: it keeps only its date.
Status PastStatus(Player& player, const Calendar& calendar, const msg::DDailyGrid& day) {
  if (day.getStatus() == kTodayTaken) return kPastTaken;
  const int64_t began = day.getDispearTime() - day.gridnum_size() * kEventDayMs;
  return began < ReachedAt(player, calendar) ? kNoOffer : kPast;
}

// Today's day ends: the next one opens, or after the last a new calendar begins.
void MoveOn(Player& player, const Calendar& calendar) {
  if (StateOf(player, calendar).getSn() == 0) return;
  msg::SCCalendarGiftInit& state = StateOf(player, calendar);
  msg::DDailyGrid* today = Today(state);
  if (!today || player.Now() < today->getDispearTime()) return;
  msg::SCCalendarGiftUpdate update;
  update.setActivitySn(state.getSn());
  update.setActivityType(calendar.kind);
  msg::SCGiftUpdate gifts;
  Withdraw(player, *today, gifts);
  today->setStatus(PastStatus(player, calendar, *today));
  *update.add_grids() = *today;
  const auto next = std::next(state.mutable_grids()->begin(), today->getNum());
  if (next == state.mutable_grids()->end()) {
    player.Send(update);
    player.Send(gifts);
    msg::SCActivityClose close;
    close.setSn(state.getSn());
    player.Send(close);
    Start(player, calendar, state.getEndTime());
    return;
  }
  next->setStatus(kToday);
  *update.add_grids() = *next;
  Offer(player, *next, gifts);
  player.Send(update);
  player.Send(gifts);
}

// A purchase of today's offer, or of its second one, counts on the day.
void CountPurchase(Player& player, int64_t sn) {
  for (const Calendar& calendar : kCalendars) {
    if (StateOf(player, calendar).getSn() == 0) continue;
    msg::SCCalendarGiftInit& state = StateOf(player, calendar);
    msg::DDailyGrid* today = Today(state);
    if (!today) continue;
    bool counted = false;
    if (today->getSn() == sn) {
      today->setBuyedAmount(today->getBuyedAmount() + 1);
      if (SoldOut(today->getSn(), today->getBuyedAmount())) today->setStatus(kTodayTaken);
      counted = true;
    }
    for (msg::DDailyGiftInfo& extra : *today->mutable_giftlist()) {
      if (extra.getSn() != sn) continue;
      extra.setBuyedAmount(extra.getBuyedAmount() + 1);
      counted = true;
    }
    if (!counted) continue;
    msg::SCCalendarGiftUpdate update;
    *update.add_grids() = *today;
    update.setActivitySn(state.getSn());
    update.setActivityType(calendar.kind);
    player.Send(update);
  }
}

}  // namespace

void AddCalendarsRules(Rules& rules) {
  OnEventsOpen(rules, StartAll);
  rules.OnLogin([](Player& player) {
    for (const Calendar& calendar : kCalendars) {
      if (IsRunning(player, calendar)) player.Send(StateOf(player, calendar));
    }
  });
  rules.OnTick([](Player& player) {
    for (const Calendar& calendar : kCalendars) MoveOn(player, calendar);
  });
  rules.OnEvent(kPackageBought, CountPurchase);
}

}  // namespace sandbox
