/*
 * Gives the asset tests a real bundle folder on disk and a resource manager that loads from it.
 * Packaging an asset writes its bundle, rewrites the manifest from the dependency graph kept in
 * the fixture and has the manager reload it, so assets can be added in the middle of a test. Time
 * moves only when a test steps frames, and the bundle cache is open to inspection.
 */
#include "tests/assets/bundle_fixture.h"

#include "assets/download/path_manager.h"
#include "assets/feature.h"
#include "assets/loading/ab_resources_loader.h"
#include "assets/loading/resources_manager.h"
#include "config/game_config.h"
#include "engine/animation/register.h"
#include "engine/backend/picture_file.h"
#include "engine/components.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "engine/template/atlas.h"

namespace {

std::string BundleName(const std::string& stem) { return "assets/gameassets/" + stem + ".bundle"; }

}  // namespace

BundleFixture::BundleFixture() {
  // The folders are set before the path manager is first used here, so that its paths lie inside
  // the test's own folder.
  Service<AppFolders>().SetContent(folder_ / "content");
  Service<AppFolders>().SetData(folder_ / "data");
  RegisterDrawingComponents();
  RegisterAnimation();
  RegisterAssets();
  const CPathManager& paths = CPathManager::Instance();
  // An empty manifest is in place before Init, as no bundle has been packaged yet.
  WriteFileAtomically(paths.innerResourcesPath + "/assetbundles", BundleManifest().Pack());
  ResourcesManager::Instance().Init(LoadAssetMode::LocalAssetBundle, paths.innerResourcesPath,
                                    paths.outerResourcesPath, 30);
}

void BundleFixture::Package(const std::string& asset, const std::string& bytes,
                            const std::vector<std::string>& atlases_used) {
  // The extension is cut off, so "ui/cell.xml" goes into "assets/gameassets/ui/cell.bundle".
  const std::string bundle = BundleName(asset.substr(0, asset.rfind('.')));
  for (const std::string& atlas : atlases_used) {
    // Dependencies go in before PackageBundle, which writes the graph out.
    graph_[bundle].push_back(BundleName("atlas/" + atlas));
  }
  PackageBundle(bundle, PackBundle({{"assets/gameassets/" + asset, bytes}}));
}

void BundleFixture::PackageAtlas(const std::string& atlas,
                                 const std::vector<std::string>& sprites) {
  PackageBundle(BundleName("atlas/" + atlas), AtlasBundle(sprites));
}

std::string BundleFixture::AtlasBundle(const std::vector<std::string>& sprites) {
  std::string index;
  for (const std::string& sprite : sprites) index += sprite + " 0 0 0 2 2 0 0 0 0 1\n";
  return PackBundle(
      {{std::string(Atlas::kIndexEntry), index}, {Atlas::PageEntry(0), EncodePng(Bitmap(2, 2))}});
}

// Writes to the outer folder only and leaves graph and manifest alone. The name is a stem such as
// "ui/cell", not a full bundle name.
void BundleFixture::Download(const std::string& bundle, const std::string& bytes) {
  WriteFileAtomically(CPathManager::Instance().outerResourcesPath + "/" + BundleName(bundle),
                      bytes);
}

void BundleFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    ResourcesManager::Instance().OnUpdate();
    Service<Scene>().Step(kFrame);
  }
}

const AssetBundleLoader& BundleFixture::Bundles() {
  // The cast is to a reference, so another kind of loader would throw here.
  return dynamic_cast<ABResourcesLoader&>(ResourcesManager::Instance().Loader()).Bundles();
}

int BundleFixture::References(const std::string& bundle) {
  const auto info = Bundles().GetFromCache(BundleName(bundle));
  // A bundle that isn't cached counts as 0.
  return info ? info->RefCount : 0;
}

void BundleFixture::PackageBundle(const std::string& bundle, const std::string& bytes) {
  const std::filesystem::path packaged = CPathManager::Instance().innerResourcesPath;
  // Adds an entry for a bundle without dependencies, and keeps those that Package has just listed.
  graph_.try_emplace(bundle);
  WriteFileAtomically(packaged / bundle, bytes);
  WriteFileAtomically(packaged / "assetbundles", BundleManifest(graph_).Pack());
  ResourcesManager::Instance().ReloadManifest();
}
