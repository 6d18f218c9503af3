// How a caller's path becomes the name of a bundle and of an asset inside it.
#pragma once

#include <string>
#include <string_view>

class Asset;

struct AssetBundleLoadUtility {
  static constexpr std::string_view manifestAssetBundle = "assetbundles";

  // Whether either text begins, or ends, with the other.
  static bool CustomStartsWith(std::string_view a, std::string_view b);
  static bool CustomEndsWith(std::string_view a, std::string_view b);

  static std::string RelativeFileToAssetName(std::string_view relative_file, std::string_view ext);
  // Every asset has a bundle named after its own path.
  static std::string ResourcesRelativeFileToAssetBundleName(std::string_view relative_file);
  // The same for a path that still has its extension.
  static std::string RelativeFileToAssetBundleName(std::string_view relative_file);
  static std::string GetAtlasAssetBundleName(std::string_view atlas);
  static std::string GetRemoteAtlasAssetBundleName(std::string_view atlas);
  static std::string NormalizePath(std::string_view path);

  // The last segment of an asset name, without its extension.
  static std::string_view Stem(std::string_view asset_name);

  // Gives a material the shader that the shader manager knows by the same name.
  static void FixShaders(const Asset& asset);
};
