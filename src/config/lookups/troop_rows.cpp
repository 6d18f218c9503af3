/*
 * Derives table keys from a troop's columns to find its level, bonus, evolve and conversion rows,
 * and adds up class material over a span of levels. Trainer troops, told apart by their display
 * value, have longer level keys and end the list of conversion targets. TroopConversionLevel falls
 * back to a fixed level if its row is missing.
 */
#include "config/lookups/troop_rows.h"

#include <algorithm>

#include "config/lookups/computed_key.h"
#include "config/row_view.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_toops_formula.h"
#include "config/tables/conf_transform_level.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "config/tables/conf_troops_talents_up_level.h"
#include "config/tables/conf_troops_transform.h"
#include "config/tables/conf_troops_up_level.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"

namespace {

constexpr int kTrainerDisplay = 2;
constexpr int kLegendStar = 5;
constexpr int kLevelsPerClassMaterial = 10;
constexpr int kConversionsPerElement = 100;
constexpr int kFirstConversionRow = 101;
constexpr int kDefaultConversionLevel = 30;

}  // namespace

bool IsTrainerTroop(const ConfTroops& troop) { return troop.display == kTrainerDisplay; }

Ptr<const ConfTroopsUpLevel> TroopLevelRow(const ConfTroops& troop, int level) {
  // The extra zero keeps the two series apart: at star 5 and level 7, a trainer troop reads row
  // 5007 and any other troop row 507.
  return IsTrainerTroop(troop) ? RowAtJoined<ConfTroopsUpLevel>({troop.star, 0, {level, 2}})
                               : RowAtJoined<ConfTroopsUpLevel>({troop.star, {level, 2}});
}

Ptr<const ConfBuffUp> TroopBonusRow(const ConfTroops& troop, int level) {
  return RowAtJoined<ConfBuffUp>({troop.buffUpID, {level, 2}});
}

Ptr<const ConfTroopsEvolve> TroopEvolveRow(const ConfTroops& troop, int evolve_level) {
  if (evolve_level < 1) return nullptr;
  return RowInGroup<ConfTroopsEvolve>(troop.evolveUpID, evolve_level);
}

std::optional<int> TroopLevelCap(int barracks_level, int star) {
  const auto caps = ConfToopsFormula::Get(barracks_level);
  // The column is chosen by name at run time, so a star without such a column gives no cap.
  const auto cap = caps ? RowView(*caps).Find(fmt::format("star{}MaxLevel", star)) : std::nullopt;
  if (!cap) return std::nullopt;
  return std::get<int>(*cap);
}

ClassMaterial TroopClassMaterial(const ConfTroops& troop, int from_level, int to_level) {
  ClassMaterial material;
  if (troop.star != kLegendStar || troop.mainHeroClass == 0) return material;
  // Visits each multiple of ten above the start level: from 15 to 40 these are tenths 2, 3 and 4.
  // Starting at 20 begins with tenth 3, so a step already paid for is not counted again.
  for (int tenth = std::max(from_level, 0) / kLevelsPerClassMaterial + 1;
       tenth <= to_level / kLevelsPerClassMaterial; ++tenth) {
    const auto row = RowAtJoined<ConfTroopsTalentsUpLevel>({troop.mainHeroClass, 0, tenth});
    if (!row || row->number <= 0) continue;
    // Counts add up, while the item is that of the last row used, so the rows of one class are
    // expected to share an item.
    material = {row->itemID, SaturateCast<int>(std::int64_t{material.count} + row->number)};
  }
  return material;
}

std::vector<Ptr<const ConfTroops>> TroopConversionTargets(const ConfTroops& troop) {
  std::vector<Ptr<const ConfTroops>> targets;
  for (int n = 1; n <= kConversionsPerElement; ++n) {
    const auto row = RowInGroup<ConfTroopsTransform>(troop.relation, n);
    const auto target = row ? ConfTroops::Get(row->troopID) : nullptr;
    // The first missing row, unknown troop or trainer troop ends the list, so later steps of the
    // group are not reached.
    if (!target || IsTrainerTroop(*target)) break;
    targets.push_back(target);
  }
  if (targets.empty()) {
    LogError("ConfTroopsTransform表中没有找到任何该部队可转换成的五星部队： {}", troop.sn);
  }
  return targets;
}

Ptr<const ConfTroopsTransform> TroopConversionCost(const ConfTroops& target) {
  // The last two digits of the target's sn serve as the step: relation 3 and sn 1507 read row 307.
  return RowInGroup<ConfTroopsTransform>(target.relation, target.sn % kConversionsPerElement);
}

int TroopConversionLevel(int conversions_made) {
  // No conversions yet reads row 101, and each one made moves a row further.
  const auto row = RowAt<ConfTransformLevel>(std::int64_t{conversions_made} + kFirstConversionRow);
  return row ? row->transformLevel : kDefaultConversionLevel;
}
