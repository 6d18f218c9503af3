/*
 * Turns paths into bundle and asset names by text rules alone, without looking at any file. Apart
 * from the suffix in the global constants the names depend on nothing but the arguments.
 * FixShaders stands apart: it changes a loaded material in place.
 */
#include "assets/loading/asset_bundle_load_utility.h"

#include "assets/effects/shader_manager.h"
#include "assets/loading/asset.h"
#include "config/global_constants.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/graphics/material.h"

namespace {

constexpr std::string_view _relativeAssetDirWithSlash = "assets/";

const std::string& BundleExtension() { return GlobalConstants::Instance().ABSuffix; }

std::string ToBundleName(std::string_view path) {
  // The suffix goes on last and keeps its own letter case: "UI/Main Menu" becomes "ui/main_menu"
  // plus the suffix.
  return ReplaceAll(AsciiToLower(path), " ", "_") + BundleExtension();
}

std::string_view WithoutExtension(std::string_view path) {
  // No dot gives npos, and substr then keeps the whole path.
  const std::size_t dot = path.rfind('.');
  return dot == 0 ? path : path.substr(0, dot);
}

}  // namespace

bool AssetBundleLoadUtility::CustomStartsWith(std::string_view a, std::string_view b) {
  return a.starts_with(b) || b.starts_with(a);
}

bool AssetBundleLoadUtility::CustomEndsWith(std::string_view a, std::string_view b) {
  return a.ends_with(b) || b.ends_with(a);
}

std::string AssetBundleLoadUtility::RelativeFileToAssetName(std::string_view relative_file,
                                                            std::string_view ext) {
  // Letter case counts in this test, so paths should come in lower case: "assets/a" stays as it
  // is, while "ui/a" becomes "assets/resources/ui/a".
  if (CustomStartsWith(relative_file, _relativeAssetDirWithSlash)) {
    return AsciiToLower(relative_file) + AsciiToLower(ext);
  }
  return Format("assets/resources/{0}{1}", relative_file, ext);
}

std::string AssetBundleLoadUtility::ResourcesRelativeFileToAssetBundleName(
    std::string_view relative_file) {
  return ToBundleName(RelativeFileToAssetName(relative_file, ""));
}

std::string AssetBundleLoadUtility::RelativeFileToAssetBundleName(std::string_view relative_file) {
  return ToBundleName(WithoutExtension(relative_file));
}

std::string AssetBundleLoadUtility::GetAtlasAssetBundleName(std::string_view atlas) {
  // Unlike ToBundleName, this keeps spaces and lowers the suffix as well.
  return AsciiToLower(Format("assets/gameassets/atlas/{0}{1}", atlas, BundleExtension()));
}

std::string AssetBundleLoadUtility::GetRemoteAtlasAssetBundleName(std::string_view atlas) {
  return AsciiToLower(Format("assets/gameassets_add/atlas/{0}{1}", atlas, BundleExtension()));
}

std::string AssetBundleLoadUtility::NormalizePath(std::string_view path) {
  return ReplaceAll(AsciiToLower(path), "\\", "/");
}

std::string_view AssetBundleLoadUtility::Stem(std::string_view asset_name) {
  // Without a slash, npos + 1 is 0 and the whole name is used. The view points into the argument
  // and must not outlive it.
  return WithoutExtension(asset_name.substr(asset_name.rfind('/') + 1));
}

void AssetBundleLoadUtility::FixShaders(const Asset& asset) {
  const auto material = asset.As<Material>();
  if (!material) return;
  // A shader name that the manager does not know leaves the material as it was.
  if (const Shader* shader = ShaderManager::FindShader(material->GetShader().name)) {
    material->SetShader(*shader);
  }
}
