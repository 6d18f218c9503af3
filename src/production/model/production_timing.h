// What the production buildings share: the times derived from a job's time left, and the gems that
// finish it at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/gem_dialogs.h"
#include "engine/base/callback.h"
#include "home/model/building_tip_model.h"
#include "protocol/messages_fwd.h"

// In whole seconds.
struct JobTimes {
  int left = 0;         // Of the whole job
  int unit = 0;         // Of the unit in progress
  int total = 0;        // Of the whole job, the unit in progress counted whole
  int64_t left_ms = 0;  // The same in milliseconds, as the server sent it
};

struct ProductionTiming {
  static constexpr int kResearchTimer = 1;  // SCBuildingTimer's type
  static constexpr int kProductionTimer = 2;

  static JobTimes Research(int64_t left_ms, int research_seconds);
  // A queue of units of `unit_seconds`: the units still to finish, the one in progress included.
  static JobTimes Production(int64_t left_ms, int unit_seconds);

  // The second in which a job that ends `left_ms` from now ends. It is taken from the milliseconds,
  // as the server reckons it, so that both count the same whole seconds to the end and agree on
  // the gems that finish it.
  static int EndSecond(int64_t left_ms);
  // Sets the building's record, creating it, and its progress over the building.
  static void Apply(int buildingId, BuildingTipModel::Timer& time, const JobTimes& times);

  // Until the end of the job timed in `time`; 0 once it has passed or without a record.
  static int64_t MillisecondsLeft(const BuildingTipModel::Timer& time);

  // (remaining / total) x count x skipCost, rounded up; 0 once nothing remains.
  static int SkipCost(int count, int skipCost, int remaining, int total);
  // Asks before it sends `request` for the gems that `cost` gives, read again while the question is
  // open, as the job's time runs, with `question` (the general one when empty); a player short of
  // them gets `short_of_gems`.
  static void FinishWithGems(const Callback<int()>& cost, const msg_base& request,
                             const GemQuestion& question, const Action& short_of_gems);
  // For a job timed in `time`, of units of `unit_seconds` at `unit_gems` each.
  static int SkipCostOf(const BuildingTipModel::Timer& time, int unit_seconds, int unit_gems);
};

// The finish question that names the job: the text of `key`, with `name` and the price. Empty,
// which asks the general question, for a job without a name.
GemQuestion FinishQuestion(std::string_view key, std::string name);
