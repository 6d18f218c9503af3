// Turns the bytes of a file into an asset.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "assets/loading/asset.h"

// The atlas of a lower-case name, for the sprites that a template uses.
using AtlasFinder = std::function<std::shared_ptr<Atlas>(std::string_view)>;

// Damaged bytes throw, or give nothing and an error line. Classes that are not made from a single
// file give nothing.
Asset DecodeAsset(std::string_view asset_name, AssetClass asset_class, std::string bytes,
                  const AtlasFinder& find_atlas);
