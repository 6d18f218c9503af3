// Searches of the level and chapter tables.
#pragma once

#include <vector>

#include "engine/base/ptr.h"

struct ConfChapterInfo;
struct ConfLevelInfo;

// Every item that the level's two loot lists can yield.
std::vector<int> PossibleLoot(const ConfLevelInfo& level);
// Up to `showNum` of those, picked at random, no entry twice.
std::vector<int> LootPreview(const ConfLevelInfo& level);

// The scene above the chapter tasks once `finished` of them are done, and its neighbours.
Ptr<const ConfChapterInfo> ChapterScene(int chapter, int finished);
Ptr<const ConfChapterInfo> PreviousChapterScene(const ConfChapterInfo& shown);
Ptr<const ConfChapterInfo> NextChapterScene(const ConfChapterInfo& shown);
