// The version record on the device, and the version service's reply that it is compared with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameVersion {
  static constexpr char kRecordFile[] = "VersionData.txt";

  struct VersionData {
    // Nothing for a text that is not a record.
    static std::optional<VersionData> Parse(std::string_view json);
    std::string ToJson() const;

    std::string GameVersion;
    int AssetVersion = 0;
    int ExcelDataVersion = 0;
    int FileListVersion = 0;
  };

  // For release tools; the client reads and writes neither.
  struct AssetVersionData {
    std::string FilePath;
    int64_t FileSize = 0;
    std::string FileMD5;
  };
  struct VersionManifest {
    std::vector<AssetVersionData> FilesData;
  };
};

// Likewise not read by the client.
struct GameVersionConfig {
  std::string ClientVersion = "1.0.9.1";
  std::string AssetVersion = "1.0";
};

struct VersionSetting {
  bool forceUpdate = false;
  std::string updateUrl;
  // Decimal numbers.
  std::string assetVersion;
  std::string excelDataVersion;
  std::string fileListVersion;
};

struct ServerSetting {
  std::string serverUrl;
  std::string noticeUrl;
};

// Both end with a slash.
struct AssetSetting {
  std::string url;  // The backup.
  std::string masterUrl;
};

struct ServerStateSetting {
  bool serverState = false;
};

struct VMSData {
  // Nothing for a text that is not a JSON object of this shape.
  static std::optional<VMSData> Parse(std::string_view json);

  bool CheckValid() const;

  std::optional<VersionSetting> versionSetting;
  std::optional<ServerSetting> serverSetting;
  std::optional<AssetSetting> assetSetting;
  std::optional<ServerStateSetting> serverStateSetting;
};
