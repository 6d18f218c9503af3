/*
 * Builds formula lists by scanning whole tables, and prices the rest of a running job. Each list
 * comes from GroupedUpTo, cut at two levels above the building, with one top row appended if the
 * cut left it out. Training and artifact formulas share FormulasAt, while crafting filters by
 * class and searches for its own top row.
 */
#include "config/lookups/formula_rows.h"

#include <algorithm>

#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_trainning_formula.h"
#include "engine/base/numeric.h"

namespace {

constexpr std::int64_t kLevelsShownAhead = 2;

// The rows up to `max_level`, grouped by level; the groups are in order of first appearance.
template <class Conf>
std::vector<Ptr<const Conf>> GroupedUpTo(int Conf::* level, std::int64_t max_level) {
  std::vector<int> levels;
  for (const Conf& row : Conf::array()) {
    if (row.*level <= max_level && std::ranges::count(levels, row.*level) == 0) {
      levels.push_back(row.*level);
    }
  }
  std::vector<Ptr<const Conf>> rows;
  for (const int group : levels) {
    for (const Conf& row : Conf::array()) {
      if (row.*level == group) rows.push_back(&row);
    }
  }
  return rows;
}

// For the tables whose last row is also their top formula.
template <class Conf>
std::vector<Ptr<const Conf>> FormulasAt(int building_level) {
  if (Conf::array().empty()) return {};
  const Conf& top = Conf::array().back();
  // With a last row of level 9, building level 3 lists levels up to 5 and then that row. Building
  // level 8 cuts at 9, which already includes the row, so it is not added again.
  const auto shown = std::min<std::int64_t>(building_level + kLevelsShownAhead, top.trainLevel);
  std::vector<Ptr<const Conf>> rows = GroupedUpTo(&Conf::trainLevel, shown);
  if (shown < top.trainLevel) rows.push_back(&top);
  return rows;
}

}  // namespace

std::vector<Ptr<const ConfTrainningFormula>> TrainingFormulasAt(int building_level) {
  return FormulasAt<ConfTrainningFormula>(building_level);
}

std::vector<Ptr<const ConfArtifactFormula>> ArtifactFormulasAt(int building_level) {
  return FormulasAt<ConfArtifactFormula>(building_level);
}

std::vector<Ptr<const ConfCraftFormula>> CraftFormulasAt(int building_class, int building_level) {
  const std::int64_t shown = building_level + kLevelsShownAhead;
  auto rows = GroupedUpTo(&ConfCraftFormula::craftLevel, shown);
  std::erase_if(rows, [&](auto row) { return row->buildingClass != building_class; });
  // The table's last row may belong to another class, hence the search; the strict comparison
  // keeps the first of equal levels.
  Ptr<const ConfCraftFormula> top;
  for (const ConfCraftFormula& row : ConfCraftFormula::array()) {
    if (row.buildingClass == building_class && (!top || row.craftLevel > top->craftLevel)) {
      top = &row;
    }
  }
  if (top && shown < top->craftLevel) rows.push_back(top);
  return rows;
}

int UnitsStillRunning(int remaining, int unit_time) {
  if (remaining < 1 || unit_time < 1) return 1;
  // Rounds up without a sum that could overflow: 61 seconds at 30 a unit give 60 / 30 + 1 = 3, and
  // 60 seconds give 2.
  return (remaining - 1) / unit_time + 1;
}

int FinishNowCost(int remaining, int total, int unit_time, int skip_cost) {
  if (remaining < 1 || total < 1) return 0;
  // With 90 of 120 seconds left, 60 a unit and a cost of 10, two units still run, so the price is
  // 0.75 * 20 = 15.
  const auto full =
      static_cast<float>(std::int64_t{skip_cost} * UnitsStillRunning(remaining, unit_time));
  return CeilToInt(static_cast<float>(remaining) / static_cast<float>(total) * full);
}
