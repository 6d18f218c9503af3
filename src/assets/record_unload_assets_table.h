// What a view or widget has taken from the asset system, so that one call gives it all back.
#pragma once

#include <string_view>
#include <vector>

#include "assets/icons/icon_type.h"
#include "assets/loading/asset.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"

// Each recorded use is given back once. Recording nothing does nothing.
class RecordUnloadAssetsTable {
 public:
  // Taken from an item manager.
  void AddUnloadAssetItem(const Asset& object);
  // Loaded through the resource manager.
  void AddUnloadTemplate(const Asset& object);
  void AddUnloadSprite(IconType type) { AddUnloadSprite(NameOf(type)); }
  void AddUnloadSprite(std::string_view dictionary);
  void AddUnloadPoolSceneObject(const Ref<Node>& object);
  // Whether an item manager's object is recorded to be given back.
  bool HoldsAssetItem(const Asset& object) const;
  // How often a dictionary was used since the last release.
  int SpriteUses(std::string_view dictionary) const;

  // Icon dictionaries stay loaded, since nearly every window needs them again.
  void UnloadAll();
  // Releases the dictionaries too, but keeps the pools that this leaves idle.
  void UnloadAllWithoutPool();

 private:
  void unloadAllTemplates();
  void unloadAllSprites();
  void unloadAllAssetItems();
  void unloadAllPoolSceneObjects(bool force);

  std::vector<Asset> _needToUnloadAssetItems;
  std::vector<Asset> _needToUnloadTemplates;
  StringMap<int> _needToUnloadSprites;
  std::vector<Ref<Node>> _needToUnloadPoolSceneObjects;
};
