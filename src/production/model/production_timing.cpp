/*
 * Turns the milliseconds left of a job into the times and gem prices that the production buildings
 * show. Research or Production works out a JobTimes, and Apply writes it to the building's record
 * and passes the progress to BuildingTipModel. SkipCostOf and MillisecondsLeft later compare that
 * record with the current second, so both give 0 until Apply has created it. FinishWithGems takes
 * the price as a callback and sends the request only after the player agrees.
 */
#include "production/model/production_timing.h"

#include <algorithm>
#include <cmath>

#include "common/gem_dialogs.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/numeric.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// Fractions of a second are dropped.
int SecondsOf(int64_t milliseconds) { return SaturateCast<int>(milliseconds / 1000); }

}  // namespace

JobTimes ProductionTiming::Research(int64_t left_ms, int research_seconds) {
  HOTFIX_RETURN(nullptr, left_ms, research_seconds);
  const int left = SecondsOf(left_ms);
  return {left, left, research_seconds, left_ms};
}

// The total is rounded up to whole units. With units of 60 seconds, 150 left gives 3 units, 30 for
// the current one and a total of 180; 120 left gives 2 units, a full 60 and a total of 120.
JobTimes ProductionTiming::Production(int64_t left_ms, int unit_seconds) {
  HOTFIX_RETURN(nullptr, left_ms, unit_seconds);
  JobTimes times;
  times.left = SecondsOf(left_ms);
  times.left_ms = left_ms;
  // Without a unit time, the whole run counts as one unit.
  const int per_unit = unit_seconds > 0 ? unit_seconds : std::max(times.left, 1);
  int units = times.left / per_unit;
  times.unit = times.left % per_unit;
  if (units < 1) {
    units = 1;
    if (times.unit == 0) times.unit = per_unit;
  } else if (times.unit > 0) {
    ++units;
  } else {
    times.unit = per_unit;
  }
  times.total = SaturateCast<int>(int64_t{per_unit} * units);
  return times;
}

int ProductionTiming::EndSecond(int64_t left_ms) {
  HOTFIX_RETURN(nullptr, left_ms);
  const int64_t now_ms = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
  // Adding before dividing matters: at 10600 ms with 1500 ms left the end is second 12, while
  // rounding each part first would give 11.
  return SaturateCast<int>(SaturateAdd(now_ms, std::max<int64_t>(left_ms, 0)) / 1000);
}

void ProductionTiming::Apply(int buildingId, BuildingTipModel::Timer& time, const JobTimes& times) {
  HOTFIX(nullptr, buildingId, time, times);
  if (!time) time = std::make_shared<BuildingTimeData>();
  time->endTime = EndSecond(times.left_ms);
  // The start is reckoned back from the end, so it can lie in the past: 150 left of a total of 180
  // puts it about 30 seconds ago.
  time->startTime = SaturateCast<int>(int64_t{time->endTime} - times.total);
  BuildingTipModel::Instance().SetFunctionTime(buildingId, times.unit, times.left, times.total);
}

int ProductionTiming::SkipCost(int count, int skipCost, int remaining, int total) {
  HOTFIX_RETURN(nullptr, count, skipCost, remaining, total);
  // A job whose end has passed, or that has no length, costs nothing.
  if (total <= 0 || remaining <= 0) return 0;
  const float share = static_cast<float>(remaining) / static_cast<float>(total);
  const float cost = share * static_cast<float>(int64_t{count} * skipCost);
  // Rounded up, so a job with a price and any time left costs at least one gem.
  return SaturateCast<int>(std::ceil(cost));
}

int ProductionTiming::SkipCostOf(const BuildingTipModel::Timer& time, int unit_seconds,
                                 int unit_gems) {
  HOTFIX_RETURN(nullptr, time, unit_seconds, unit_gems);
  if (!time || unit_seconds <= 0) return 0;
  const int remaining = time->endTime - Now();
  const int total = time->endTime - time->startTime;
  // Counts the unit in progress whole; SkipCost then scales by the time left. With 90 of 120
  // seconds left, units of 60 seconds and 10 gems each, 2 units cost 20, and three quarters of
  // that is 15.
  const auto count = SaturateCast<int>(
      std::ceil(static_cast<float>(remaining) / static_cast<float>(unit_seconds)));
  return SkipCost(count, unit_gems, remaining, total);
}

int64_t ProductionTiming::MillisecondsLeft(const BuildingTipModel::Timer& time) {
  HOTFIX_RETURN(nullptr, time);
  if (!time) return 0;
  return std::max<int64_t>(int64_t{time->endTime} - Now(), 0) * 1000;
}

void ProductionTiming::FinishWithGems(const Callback<int()>& cost, const msg_base& request,
                                      const GemQuestion& question, const Action& short_of_gems) {
  HOTFIX(nullptr, cost, request, question, short_of_gems);
  if (PlayerFacts::Instance().gem() < cost()) return short_of_gems();
  // The caller's request is a local that is gone by the time the player answers, so the callback
  // holds its own copy of the same message type.
  std::shared_ptr<msg_base> copy(request.New());
  copy->CopyFrom(request);
  ConfirmGemCost(cost, {Owner::Forever(), [copy] { Net::Send(*copy, true); }}, question);
}

GemQuestion FinishQuestion(std::string_view key, std::string name) {
  if (name.empty()) return {};
  // The key is copied into a string because the view may not outlive this call.
  return [key = std::string(key), name = std::move(name)](int price) {
    return Tr(key, name, NumHelper::WholeNumber(price));
  };
}
