/*
 * Filters and sorts the stored troops for the barracks and works out the limits on conversion. The
 * lists start as copies of TroopModel's list, so filtering and sorting leave the store as it was;
 * the level and waiting time come from the player's conversion count and last conversion time.
 */
#include "troops/model/barracks.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/config_extend.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_troops.h"
#include "player/model/player_model.h"
#include "troops/model/troop_model.h"

namespace {

constexpr int kConvertibleStar = 4;
constexpr int64_t kMillisPerDay = 86'400'000;

// Tuples compare from the left, and a negated field puts its larger values first: on the same team
// rank, star 5 gives -5 and precedes star 4. ConfTroops must be set on every troop sorted.
auto RarityKey(const TroopPtr& troop) {
  return std::tuple(TroopData::TeamSort(*troop), -troop->Star, -troop->GradeLevel, -troop->Level,
                    -troop->ConfTroops->relation, troop->ConfTroops->sn);
}

auto ElementKey(const TroopPtr& troop) {
  return std::tuple(TroopData::TeamSort(*troop), -troop->ConfTroops->relation, -troop->Star,
                    -troop->GradeLevel, -troop->Level, troop->ConfTroops->sn);
}

bool IsConvertible(const TroopData& troop, int min_level) {
  return troop.ConfTroops && troop.Star == kConvertibleStar && troop.Level >= min_level;
}

int MinConversionLevel() { return TroopConversionLevel(PlayerModel::Instance().troopTransCount()); }

}  // namespace

TroopList SortTroops(TroopList troops, TroopListSortType type) {
  if (type == TroopListSortType::Element) {
    std::ranges::stable_sort(troops, {}, ElementKey);
  } else {
    std::ranges::stable_sort(troops, {}, RarityKey);
  }
  return troops;
}

TroopList BarracksTroops() {
  TroopList troops = TroopModel::Instance().Troops();
  std::erase_if(troops, [](const TroopPtr& troop) {
    return !troop->ConfTroops || IsTrainerTroop(*troop->ConfTroops);
  });
  return troops;
}

TroopList ConvertibleTroops() {
  TroopList troops = BarracksTroops();
  const int min_level = MinConversionLevel();
  std::erase_if(troops, [&](const TroopPtr& troop) { return !IsConvertible(*troop, min_level); });
  return troops;
}

bool HasConvertibleTroop() {
  const int min_level = MinConversionLevel();
  return std::ranges::any_of(TroopModel::Instance().Troops(), [&](const TroopPtr& troop) {
    return IsConvertible(*troop, min_level);
  });
}

bool IsTroopConversionCooling(int64_t now_millis) {
  return TroopConversionCoolDownLeft(now_millis) > 0;
}

int64_t TroopConversionCoolDownLeft(int64_t now_millis) {
  const int64_t last = PlayerModel::Instance().lastTroopTransTime();
  const auto row = ConfConstants::Get("TROOPS_TRANSFORM_CD");
  if (last == 0 || !row) return 0;
  int64_t days = 0;
  const std::string& text = row->value;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return std::max<int64_t>(last + days * kMillisPerDay - now_millis, 0);
}
