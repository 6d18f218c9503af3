/*
 * Reads assets from one open bundle and keeps them, keyed by name and class, until Destroy.
 * GetAsset looks among those already decoded, then reads and stores. Reading tries the entry of
 * that name and then, for a sprite, the bundle's own atlas; decoding may in turn ask for an atlas
 * from the dependencies. Reference counts are left to the caller.
 */
#include "assets/loading/asset_bundle_load_info.h"

#include <optional>

#include "assets/loading/asset_bundle_load_utility.h"
#include "assets/loading/asset_decoder.h"
#include "engine/base/guard.h"
#include "engine/storage/bundle.h"
#include "engine/template/atlas.h"

namespace {

// An atlas, or the bundle itself, is the whole file under whatever name it is asked for.
std::pair<std::string, AssetClass> KeyOf(std::string_view name, AssetClass asset_class) {
  // The atlas asked for as "items" and as "" thus shares one key and is decoded once.
  const bool whole_file = asset_class == AssetClass::Atlas || asset_class == AssetClass::Bundle;
  return {std::string(whole_file ? "" : name), asset_class};
}

}  // namespace

Asset AssetBundleLoadInfo::GetAsset(std::string_view name, AssetClass asset_class) {
  Asset asset = FindAsset(name, asset_class);
  if (asset || !m_ab) return asset;
  Guarded(m_relativeFile, [&] { asset = Read(name, asset_class); });
  // A failed read is not stored, so the next call tries again.
  if (asset) m_assets.emplace(KeyOf(name, asset_class), asset);
  return asset;
}

Asset AssetBundleLoadInfo::FindAsset(std::string_view name, AssetClass asset_class) const {
  const auto found = m_assets.find(KeyOf(name, asset_class));
  return found == m_assets.end() ? nullptr : found->second;
}

// The counts held on the dependencies must be given back before this call, since the list of them
// is lost here.
void AssetBundleLoadInfo::Destroy() {
  assetsObjRefCount.clear();
  m_assets.clear();
  m_depsBundles.clear();
  m_ab.reset();
}

Asset AssetBundleLoadInfo::Read(std::string_view name, AssetClass asset_class) {
  if (asset_class == AssetClass::Bundle) return m_ab;
  if (asset_class == AssetClass::Atlas) {
    // The pages keep the bundle open while they last, to read their pictures again.
    const auto read_start = [bundle = m_ab](std::string_view entry,
                                            size_t most_bytes) -> std::optional<std::string> {
      if (!bundle->Contains(entry)) return std::nullopt;
      return most_bytes == SIZE_MAX ? bundle->Read(entry) : bundle->ReadStart(entry, most_bytes);
    };
    return Atlas::Read([&](std::string_view entry) { return read_start(entry, SIZE_MAX); },
                       read_start);
  }
  if (m_ab->Contains(name)) {
    return DecodeAsset(name, asset_class, m_ab->Read(name), [this](std::string_view atlas) {
      return FindAtlasAmongDependencies(atlas);
    });
  }
  // An atlas bundle is asked for a sprite by its full path, so a name ending in "/sword.png" is
  // looked up as "sword".
  if (asset_class == AssetClass::Sprite) {
    if (const auto atlas = GetAsset({}, AssetClass::Atlas).As<Atlas>()) {
      return atlas->FindIgnoringCase(AssetBundleLoadUtility::Stem(name));
    }
  }
  return nullptr;
}

std::shared_ptr<Atlas> AssetBundleLoadInfo::FindAtlasAmongDependencies(
    std::string_view atlas) const {
  const std::string packaged = AssetBundleLoadUtility::GetAtlasAssetBundleName(atlas);
  const std::string optional = AssetBundleLoadUtility::GetRemoteAtlasAssetBundleName(atlas);
  // Only direct dependencies are searched, and the first whose name fits settles the answer, even
  // if its atlas cannot be read.
  for (const auto& dependency : m_depsBundles) {
    if (dependency->m_relativeFile == packaged || dependency->m_relativeFile == optional) {
      return dependency->GetAsset({}, AssetClass::Atlas).As<Atlas>();
    }
  }
  return nullptr;
}
