/*
 * Collects uses by kind and gives them back through the manager that handles each kind. The
 * unloadAll methods swap their collection for an empty one before walking it, so a second call
 * gives nothing back twice, and uses recorded meanwhile wait for the next release.
 */
#include "assets/record_unload_assets_table.h"

#include <algorithm>
#include <utility>

#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_manager.h"
#include "assets/loading/resources_manager.h"
#include "assets/pools/pool_instantiater.h"

void RecordUnloadAssetsTable::AddUnloadAssetItem(const Asset& object) {
  if (object) _needToUnloadAssetItems.push_back(object);
}

void RecordUnloadAssetsTable::AddUnloadTemplate(const Asset& object) {
  if (object) _needToUnloadTemplates.push_back(object);
}

void RecordUnloadAssetsTable::AddUnloadSprite(std::string_view dictionary) {
  ++_needToUnloadSprites[std::string(dictionary)];
}

// A node is listed once however often it is recorded, so one release returns it once; assets and
// templates are listed per use.
void RecordUnloadAssetsTable::AddUnloadPoolSceneObject(const Ref<Node>& object) {
  if (object && std::ranges::count(_needToUnloadPoolSceneObjects, object) == 0) {
    _needToUnloadPoolSceneObjects.push_back(object);
  }
}

int RecordUnloadAssetsTable::SpriteUses(std::string_view dictionary) const {
  const auto found = _needToUnloadSprites.find(dictionary);
  return found == _needToUnloadSprites.end() ? 0 : found->second;
}

bool RecordUnloadAssetsTable::HoldsAssetItem(const Asset& object) const {
  return std::ranges::count(_needToUnloadAssetItems, object) > 0;
}

void RecordUnloadAssetsTable::UnloadAll() {
  // Forgets the counts without releasing anything, so a later UnloadAllWithoutPool does not give
  // these uses back either.
  _needToUnloadSprites.clear();
  unloadAllTemplates();
  unloadAllAssetItems();
  unloadAllPoolSceneObjects(true);
}

void RecordUnloadAssetsTable::UnloadAllWithoutPool() {
  unloadAllTemplates();
  unloadAllSprites();
  unloadAllAssetItems();
  unloadAllPoolSceneObjects(false);
}

void RecordUnloadAssetsTable::unloadAllTemplates() {
  for (const Asset& object : std::exchange(_needToUnloadTemplates, {})) {
    ResourcesManager::Instance().UnLoadResource(object);
  }
}

void RecordUnloadAssetsTable::unloadAllSprites() {
  for (const auto& [dictionary, uses] : std::exchange(_needToUnloadSprites, {})) {
    // One release per use: a dictionary recorded three times gets three calls.
    for (int i = 0; i < uses; ++i) Icons().UnLoadSprites(dictionary);
  }
}

void RecordUnloadAssetsTable::unloadAllAssetItems() {
  for (const Asset& object : std::exchange(_needToUnloadAssetItems, {})) {
    // An object for which no owner is found is skipped, though its record is gone by now.
    if (auto* owner = AssetManager::Instance().FindOwnerOf(object)) owner->UnloadAsset(object);
  }
}

void RecordUnloadAssetsTable::unloadAllPoolSceneObjects(bool force) {
  for (const Ref<Node>& object : std::exchange(_needToUnloadPoolSceneObjects, {})) {
    PoolInstantiater::UnSpawn(object, force);
  }
}
