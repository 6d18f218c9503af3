// What a summon pool can give. A pool names a group, the group's rows name types, and each type
// lists entries; all results keep that order, duplicates included.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/ptr.h"

struct ConfDropHeros;
struct ConfDropTroops;
struct ConfItem;
struct ConfSummonGroups;

// The first pool of that class.
Ptr<const ConfSummonGroups> SummonPoolOfClass(std::string_view class_name);

std::vector<int> HeroIdsOfGroup(int group_id);
std::vector<int> TroopIdsOfGroup(int group_id);
std::vector<int> ArtifactIdsOfGroup(int group_id);
// The troops in display order: new ones first for the one group that is sorted, else shuffled.
std::vector<int> ShownTroopIdsOfGroup(int group_id);

// These warn of a type that has no entries.
std::vector<Ptr<const ConfDropHeros>> HeroEntriesOfPool(const ConfSummonGroups& pool);
std::vector<Ptr<const ConfDropTroops>> TroopEntriesOfPool(const ConfSummonGroups& pool);

// The heroes offered for a selection slot of the optional pool; slot 0 gives its general list.
std::vector<int> OptionalHeroIds(const ConfSummonGroups& pool, int slot);
// The first known item of the pool's token group.
Ptr<const ConfItem> TokenItemOfPool(const ConfSummonGroups& pool);
