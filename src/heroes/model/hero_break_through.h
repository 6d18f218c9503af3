// What a break-through takes and gives: a higher level cap and stronger base stats for a hero at
// the top of its last rank, paid with materials, and for the strongest heroes earned by a task.
#pragma once

#include <vector>

#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"
#include "items/model/req_base_data.h"

struct ConfBreakThroughTask;
struct ConfHeroBreak;

struct BreakThroughPreview {
  // The task block is left out only for three- and four-star heroes that have no tasks.
  static constexpr int kTaskStars = 5;

  Ptr<const ConfHeroBreak> row;  // Empty when the table has no step for the hero.
  HeroStats stats;               // With one more break-through.
  int skill_level = 0;           // Raised by one, up to the skill's top.
  int level_cap_gain = 0;
  bool shows_task = false;
  Ptr<const ConfBreakThroughTask> task;  // The current one, when it has a row.
  bool task_done = false;                // Any task at all; which one is not asked.
  bool needs_task = false;               // Without a finished task it cannot be done.
};

// Needs a hero that has its table row.
BreakThroughPreview PreviewBreakThrough(const HeroData& hero);
// The materials in the row's order; `enough` says whether the bag holds them all.
std::vector<ReqBaseData> BreakThroughCosts(const ConfHeroBreak& row, bool* enough = nullptr);
// Whether the server lets heroes of this star grade break through.
bool IsBreakThroughSwitchedOn(int star);

void SendBreakThrough(int hero_id);
