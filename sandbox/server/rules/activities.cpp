// The seven-day sign-in: one day opens at a time, the next at the midnight (UTC) after a claim.
#include <algorithm>

#include "protocol/gifts.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/switches.h"

namespace sandbox {
namespace {

constexpr int kDays = 7;
constexpr int kFirstDayDrop = 701;  // Then one drop a day.
constexpr int64_t kDayMs = 86'400'000;
constexpr char kSignInSwitch[] = "seven_daily_open";

constexpr int kNothingOpen = 1;

enum Status { kReady = 1, kLocked = 2, kClaimed = 3 };

// Fills the seven rows on first use; later calls return them as stored. Sns 1 to 7 get drops 701
// to 707, and day 1 alone starts ready, with an opening time of 0 so that it can be claimed at
// once.
msg::SCSevenDailyInit& Days(Player& player) {
  auto& days = player.State<msg::SCSevenDailyInit>("seven daily");
  if (days.infos_size() == 0) {
    for (int sn = 1; sn <= kDays; ++sn) {
      msg::DSevenDailyInfo& day = *days.add_infos();
      day.setSn(sn);
      day.setDroppId(kFirstDayDrop + sn - 1);
      day.setStatus(sn == 1 ? kReady : kLocked);
      day.setParam(0);
    }
  }
  return days;
}

msg::SCObtainSevenDailyReward Claim(Player& player, const msg::CSObtainSevenDailyReward&) {
  msg::SCObtainSevenDailyReward reply;
  reply.setResult(false);
  reply.setErrorCode(kNothingOpen);
  // Set up before the first check, so a refusal is answered with result false and kNothingOpen.
  player.IfRefused(reply);
  auto& days = *Days(player).mutable_infos();
  // Ready is not enough: after a claim the next day is marked ready at once, but its param holds
  // the time from which it opens.
  const auto open = std::ranges::find_if(days, [&](const msg::DSevenDailyInfo& day) {
    return day.getStatus() == kReady && player.Now() >= day.getParam();
  });
  Require(open != days.end(), "no day of the sign-in is open");
  reply.setResult(true);
  reply.clear_errorcode();
  *reply.mutable_dropinfo() = player.Grant(RollDrop(open->getDroppId()));
  open->setStatus(kClaimed);
  msg::SCSevenDailyUpdate update;
  *update.add_mods() = *open;
  const auto next = std::next(open);
  if (next != days.end()) {
    next->setStatus(kReady);
    // The coming midnight in milliseconds: at 100,000,000 the division gives 1, so the day opens
    // at 2 * 86,400,000 = 172,800,000.
    next->setParam((player.Now() / kDayMs + 1) * kDayMs);
    *update.add_mods() = *next;
  }
  player.Send(update);
  return reply;
}

}  // namespace

void AddActivitiesRules(Rules& rules) {
  // The client shows the sign-in only while the switch is on.
  rules.OnLogin([](Player& player) { TurnSwitchOn(player, kSignInSwitch); }, Stage::kSettings);
  rules.OnLogin([](Player& player) { player.Send(Days(player)); });
  rules.On(Claim);
}

}  // namespace sandbox
