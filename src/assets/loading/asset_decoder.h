// Turns the bytes of a file into an asset.
#pragma once

#include <string>
#include <string_view>

#include "assets/loading/asset.h"
#include "engine/template/template.h"

// Damaged bytes throw, or give nothing and an error line. Classes that are not made from a single
// file give nothing.
Asset DecodeAsset(std::string_view asset_name, AssetClass asset_class, std::string bytes,
                  const AtlasLookup& find_atlas);
