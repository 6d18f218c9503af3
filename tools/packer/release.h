// Where assets go in the packed folder: their bundles, the manifest, the lists and the versions.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/template/markup.h"

class OutputFolder;

inline constexpr std::string_view kBundleFolder = "gameassets/android/assetbundles/";
inline constexpr std::string_view kTableFolder = "exceldata/";

class Release {
 public:
  // `description` is the root of content/release.xml.
  Release(const Markup& description, OutputFolder& output);

  // `asset` is a path below the game's asset folder, such as "UI/Window_Gift/Cell.xml".
  void AddAsset(std::string_view asset, std::string_view inputs, std::function<std::string()> make,
                const std::set<std::string>& atlases_used = {});
  void AddAtlas(std::string_view atlas, std::string_view inputs,
                std::function<BundleEntries()> make);
  void AddScripts(BundleEntries scripts);

  // Once every asset is added.
  void PlanBundles();
  // Once the bundles and tables are made, because the lists carry their digests.
  void PlanLists();

 private:
  struct PlannedBundle {
    std::string inputs;
    std::vector<std::function<BundleEntries()>> makers;
    std::set<std::string> dependencies;
  };
  struct OptionalAsset {
    int group;
    std::string asset;
    std::string remote_asset;
    std::string bundle;
  };

  std::optional<int> OptionalGroup(std::string_view asset) const;
  std::string AtlasBundle(std::string_view atlas) const;
  std::string OptionalList() const;

  OutputFolder& output_;
  std::string version_record_;
  std::map<std::string, int> optional_prefixes_;
  std::vector<OptionalAsset> optional_assets_;
  std::set<std::string> assets_;
  std::map<std::string, PlannedBundle> bundles_;
};
