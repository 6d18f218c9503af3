// Files named relative to the data folder. Absence gives an empty result; other file errors throw,
// and so does a name that would lead out of the folder.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class Bundle;

class AppPersistentDataPathFileHelper {
 public:
  // Ends with a slash.
  static std::string BasePath();
  static std::string FullPath(const std::string& path);

  static bool ExistsDir(const std::string& path);
  static void CreateDir(const std::string& path);
  static void DeleteDir(const std::string& path, bool recursive);

  static bool ExistsFile(const std::string& name) { return ExistsFileByFullPath(FullPath(name)); }
  static bool ExistsFileByFullPath(const std::string& path);

  static std::shared_ptr<Bundle> GetLocalAssetBundle(const std::string& name);
  static std::shared_ptr<Bundle> GetLocalAssetBundleByFullPath(const std::string& path);
  static std::optional<std::string> GetLocalFile(const std::string& name);
  static std::unique_ptr<std::istream> GetLocalFileStream(const std::string& name);

  static std::unique_ptr<std::ostream> CreateLocalFile(const std::string& name);
  static void CreateLocalFile(const std::string& name, std::string_view bytes);

  static void DeleteFile(const std::string& name) { DeleteFileByFullPath(FullPath(name)); }
  static void DeleteFileByFullPath(const std::string& path);

  static int64_t GetLocalFileSize(const std::string& name);
  static int64_t GetLocalFileSizeByFullPath(const std::string& path);
};
