/*
 * Indexes the sprites in Objects by name for lookups, and gives the atlas back on Destroy.
 */
#include "assets/icons/object_dictionary.h"

#include <utility>

#include "assets/loading/resources_manager.h"
#include "engine/graphics/sprite.h"

void ObjectDictionary::Init() {
  // A table that came out empty is built again, so sprites added to Objects after an early call
  // still count.
  if (isInit && !spriteDictionary.empty()) return;
  isInit = true;
  for (const auto& sprite : Objects) {
    // When two sprites share a name, emplace keeps the first.
    if (sprite && !sprite->name.empty()) spriteDictionary.emplace(sprite->name, sprite);
  }
}

std::shared_ptr<Sprite> ObjectDictionary::operator[](std::string_view name) const {
  const auto found = spriteDictionary.find(name);
  return found == spriteDictionary.end() ? nullptr : found->second;
}

void ObjectDictionary::Destroy() {
  spriteDictionary.clear();
  ResourcesManager::Instance().UnLoadResource(std::exchange(AssetObj, nullptr));
}
