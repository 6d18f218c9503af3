/*
 * Scans the chapter table for scenes and gathers loot through the drop tables. The three scene
 * functions differ only in the comparison and count they hand to NearestScene, and LootPreview
 * draws from the list that PossibleLoot builds.
 */
#include "config/lookups/campaign_rows.h"

#include <functional>

#include "config/tables/conf_chapter_info.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_level_info.h"
#include "engine/base/random.h"

namespace {

// Among the chapter's scenes whose task count is `side` of `count`, the first of the nearest.
template <class Side>
Ptr<const ConfChapterInfo> NearestScene(int chapter, Side side, int count) {
  Ptr<const ConfChapterInfo> nearest;
  for (const ConfChapterInfo& scene : ConfChapterInfo::array()) {
    if (scene.chapter != chapter || !side(scene.taskFinshNum, count)) continue;
    // A later scene replaces the held one only if it lies strictly nearer. With less_equal, a
    // count of 10 and scenes at 3, 8 and 5, the walk holds 3, then 8, and 5 fails because 8 <= 5
    // is false. Without the inequality test, less_equal would let an equal scene displace the
    // earlier one.
    if (!nearest || (nearest->taskFinshNum != scene.taskFinshNum &&
                     side(nearest->taskFinshNum, scene.taskFinshNum))) {
      nearest = &scene;
    }
  }
  return nearest;
}

}  // namespace

std::vector<int> PossibleLoot(const ConfLevelInfo& level) {
  std::vector<int> items;
  const auto drop = ConfDrops::Get(level.dropID);
  if (!drop) return items;
  // A key without a row is skipped, so the other list still counts.
  for (const int key : {drop->item1DropID, drop->item2DropID}) {
    if (const auto list = ConfItemDrop::Get(key)) {
      items.insert(items.end(), list->itemID.begin(), list->itemID.end());
    }
  }
  return items;
}

std::vector<int> LootPreview(const ConfLevelInfo& level) {
  std::vector<int> left = PossibleLoot(level);
  std::vector<int> picked;
  // Erasing the drawn position, not the value, lets an item that is listed twice be picked twice.
  while (!left.empty() && std::ssize(picked) < level.showNum) {
    const auto pick = left.begin() + Random::Range(0, static_cast<int>(left.size()));
    picked.push_back(*pick);
    left.erase(pick);
  }
  return picked;
}

Ptr<const ConfChapterInfo> ChapterScene(int chapter, int finished) {
  return NearestScene(chapter, std::less_equal{}, finished);
}

Ptr<const ConfChapterInfo> PreviousChapterScene(const ConfChapterInfo& shown) {
  return NearestScene(shown.chapter, std::less{}, shown.taskFinshNum);
}

Ptr<const ConfChapterInfo> NextChapterScene(const ConfChapterInfo& shown) {
  return NearestScene(shown.chapter, std::greater{}, shown.taskFinshNum);
}
