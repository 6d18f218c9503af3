/*
 * Works out a level-up without touching any troop: one walk through the level rows turns materials
 * into levels, and a comparison of two bonus rows turns levels into gains. Both count levels from
 * the troop's present one.
 */
#include "troops/model/troop_level_up.h"

#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_up_level.h"
#include "home/model/home_building_data.h"
#include "home/model/home_model.h"
#include "troops/model/troop_bonuses.h"

namespace {

constexpr int kHighRarity = 2;
constexpr int kBuffColumns = 10;

}  // namespace

TroopLevelUpPreview PreviewTroopLevelUp(int star, const ConfTroops& kind, int level, int exp,
                                        const TroopList& materials, int levels_left) {
  TroopLevelUpPreview preview;
  const auto current = TroopLevelRow(kind, level);
  for (const TroopPtr& material : materials) {
    if (material->ConfTroopsUpLevel) preview.supply += material->ConfTroopsUpLevel->supplyExp;
    preview.has_high_rarity = preview.has_high_rarity || material->Star > kHighRarity;
  }
  const int64_t count = std::ssize(materials);
  // Without a row for the present level only the supply and the rarity flag are filled in; price,
  // levels and is_max keep their defaults.
  if (!current) return preview;
  // Each material costs the price of the level the troop starts from, however many levels it
  // gains.
  preview.food = current->cardFood * count;
  preview.iron = current->cardIron * count;

  int rest = exp + preview.supply;
  int gained = 0;
  for (int next = level; gained < std::max(levels_left, 0); ++next) {
    const auto row = next == level ? current : TroopLevelRow(kind, next);
    // A row holds the cost of leaving its level. With 170 experience and costs of 100 and then
    // 120, one level is gained and 70 is left. A cost of 0 has to end the walk, or such a level
    // would be passed for nothing.
    if (!row || row->upgradeExp == 0 || rest < row->upgradeExp) break;
    rest -= row->upgradeExp;
    preview.passed.push_back(row->upgradeExp);
    ++gained;
  }
  preview.change = gained;
  preview.rest = rest;
  // Also true when no levels were left to begin with.
  preview.is_max = gained >= levels_left;
  if (star == 5 && gained > 0) preview.item = TroopClassMaterial(kind, level, level + gained);
  return preview;
}

TroopLevelUpPreview PreviewTroopLevelUp(const TroopData& target, const TroopList& materials,
                                        int levels_left) {
  return PreviewTroopLevelUp(target.Star, *target.ConfTroops, target.Level, target.Exp, materials,
                             levels_left);
}

int BarracksLevel() {
  const BuildingRecord barracks = HomeModel::Instance().GetMaxLevelBuilding(eBuildingType::Magic);
  return barracks ? barracks->level : 0;
}

std::map<std::string, int> TroopBuffGains(const ConfTroops& kind, int level, int levels) {
  std::map<std::string, int> gains;
  const auto now = TroopBonusRow(kind, level);
  const auto then = TroopBonusRow(kind, level + levels);
  if (!now || !then) return gains;
  for (int column = 1; column <= kBuffColumns; ++column) {
    // A column going from 12 to 15 is entered as 3; equal or falling columns get no entry.
    const int gain = BuffColumn(*then, column) - BuffColumn(*now, column);
    if (gain > 0) gains["buff" + std::to_string(column)] = gain;
  }
  return gains;
}
