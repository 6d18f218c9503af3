// How many references the running client holds on a UI template, counted on its bundle.
#pragma once

#include <string_view>

#include "assets/loading/ab_resources_loader.h"
#include "assets/loading/asset_bundle_load_utility.h"
#include "assets/loading/resource_path.h"
#include "assets/loading/resources_manager.h"
#include "engine/base/strings.h"

// 0 when the template's bundle is closed.
inline int TemplateReferences(std::string_view name) {
  const auto& loader = dynamic_cast<ABResourcesLoader&>(ResourcesManager::Instance().Loader());
  const auto info =
      loader.Bundles().GetFromCache(AssetBundleLoadUtility::ResourcesRelativeFileToAssetBundleName(
          ToLower(ResourcePath::GetUITemplatePath(name))));
  return info ? info->RefCount : 0;
}
