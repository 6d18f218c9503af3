/*
 * Expands summon groups into the heroes, troops and artifacts they can give. TypesOf turns a group
 * id into type ids, and IdsOf turns those into one chosen column of the matching entries.
 * EntriesOf runs the same search one type at a time and then fetches the rows by key. A group
 * without rows yields an empty list.
 */
#include "config/lookups/summon_rows.h"

#include <algorithm>

#include "config/tables/conf_drop_artifact_groups.h"
#include "config/tables/conf_drop_artifacts.h"
#include "config/tables/conf_drop_groups.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_drop_token_groups.h"
#include "config/tables/conf_drop_troop_groups.h"
#include "config/tables/conf_drop_troops.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_summon_groups.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

constexpr int kSortedTroopGroup = 6002;

template <class Group>
std::vector<int> TypesOf(int group_id) {
  std::vector<int> types;
  for (const Group& row : Group::array()) {
    if (row.groupId == group_id) types.push_back(row.typeId);
  }
  return types;
}

template <class Entry>
std::vector<int> IdsOf(const std::vector<int>& types, int Entry::* id) {
  std::vector<int> ids;
  // Looping over the types first makes the result follow the group's order, not the entry table's.
  // For types 7 and 3, the entries of 7 come first wherever they stand in the file.
  for (const int type : types) {
    for (const Entry& row : Entry::array()) {
      if (row.typeId == type) ids.push_back(row.*id);
    }
  }
  return ids;
}

template <class Entry>
std::vector<Ptr<const Entry>> EntriesOf(const std::vector<int>& types, int pool) {
  std::vector<Ptr<const Entry>> entries;
  for (const int type : types) {
    // Searching for one type at a time shows which one is empty; a single call with all types
    // would hide it.
    const std::vector<int> keys = IdsOf({type}, &Entry::sn);
    if (keys.empty()) LogWarning("drop type {} of summon pool {} has no entries", type, pool);
    for (const int key : keys) entries.push_back(Entry::Get(key));
  }
  return entries;
}

// The mark comes from the troop's first entry in the whole table, which may belong to a type
// outside the group on display. A troop without an entry counts as 0.
int NewMarkOf(int troop) {
  const auto entry =
      ConfDropTroops::FindFirst([&](const ConfDropTroops& row) { return row.troopId == troop; });
  return entry ? entry->newTroop : 0;
}

}  // namespace

Ptr<const ConfSummonGroups> SummonPoolOfClass(std::string_view class_name) {
  return ConfSummonGroups::FindFirst(
      [&](const ConfSummonGroups& pool) { return pool.className == class_name; });
}

std::vector<int> HeroIdsOfGroup(int group_id) {
  return IdsOf(TypesOf<ConfDropGroups>(group_id), &ConfDropHeros::heroId);
}

std::vector<int> TroopIdsOfGroup(int group_id) {
  return IdsOf(TypesOf<ConfDropTroopGroups>(group_id), &ConfDropTroops::troopId);
}

std::vector<int> ArtifactIdsOfGroup(int group_id) {
  return IdsOf(TypesOf<ConfDropArtifactGroups>(group_id), &ConfDropArtifacts::artifactId);
}

std::vector<int> ShownTroopIdsOfGroup(int group_id) {
  std::vector<int> troops = TroopIdsOfGroup(group_id);
  if (group_id == kSortedTroopGroup) {
    // NewMarkOf is the sort key, highest first, and stability keeps the group's order among equal
    // marks.
    std::ranges::stable_sort(troops, std::greater{}, NewMarkOf);
    return troops;
  }
  // A Fisher-Yates shuffle from the end: place i swaps with one of 0 to i, itself included, which
  // relies on Range excluding its upper bound. The size becomes an int before 1 is subtracted, so
  // an empty list starts at -1 and skips the loop.
  for (int i = static_cast<int>(troops.size()) - 1; i > 0; --i) {
    std::swap(troops[i], troops[Random::Range(0, i + 1)]);
  }
  return troops;
}

std::vector<Ptr<const ConfDropHeros>> HeroEntriesOfPool(const ConfSummonGroups& pool) {
  return EntriesOf<ConfDropHeros>(TypesOf<ConfDropGroups>(pool.groupId), pool.sn);
}

std::vector<Ptr<const ConfDropTroops>> TroopEntriesOfPool(const ConfSummonGroups& pool) {
  return EntriesOf<ConfDropTroops>(TypesOf<ConfDropTroopGroups>(pool.troopGroupId), pool.sn);
}

std::vector<int> OptionalHeroIds(const ConfSummonGroups& pool, int slot) {
  std::vector<int> types;
  for (const ConfDropGroups& row : ConfDropGroups::array()) {
    if (row.groupId == pool.groupId && row.optionalHero == slot) types.push_back(row.typeId);
  }
  return IdsOf(types, &ConfDropHeros::heroId);
}

Ptr<const ConfItem> TokenItemOfPool(const ConfSummonGroups& pool) {
  const auto token = ConfDropTokenGroups::FindFirst([&](const ConfDropTokenGroups& row) {
    // Testing the item inside the search passes over rows with an unknown item, where a later row
    // may still have a known one.
    return row.timeTypeId == pool.tokenGroupId && ConfItem::Get(row.itemID);
  });
  return token ? ConfItem::Get(token->itemID) : nullptr;
}
