// The loader behind the item managers: turns a kind and a file name into a resource load.
#pragma once

#include <string_view>

#include "assets/items/load_asset_item.h"

struct LoadAssetManager {
  static Asset LoadAssetItemByNames(AssetType type, std::string_view asset_name);
  // Gives the resource manager's load id.
  static int LoadAssetItemsAsync(AssetType type, std::string_view asset_name,
                                 LoadAssetCallback on_loaded, AssetLoadedEvents evt);
};
