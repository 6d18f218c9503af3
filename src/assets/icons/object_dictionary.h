// The sprites of one icon kind, by name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "assets/loading/asset.h"
#include "engine/base/strings.h"

class ObjectDictionary {
 public:
  // Builds the table from Objects, unless it is built.
  void Init();
  // Null when there is none. Letter case counts.
  std::shared_ptr<Sprite> operator[](std::string_view name) const;
  bool IsContainsKey(std::string_view name) const { return spriteDictionary.contains(name); }
  // Empties the table and releases AssetObj.
  void Destroy();

  std::vector<std::shared_ptr<Sprite>> Objects;
  Asset AssetObj;  // The atlas they came from.
  bool isInit = false;

 private:
  StringMap<std::shared_ptr<Sprite>> spriteDictionary;
};
