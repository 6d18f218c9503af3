// The XML lists of the update: what the content server offers, and what this device has fetched.
// Every name that comes out of here is safe to join to a folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ListedFile {
  std::string name;
  std::string md5;
  int64_t size = 0;

  friend bool operator==(const ListedFile&, const ListedFile&) = default;
};

// The server's bundles or tables, each name once. Throws StorageError for a text that is not such
// a list; a list of no files is valid, and takes the client back to its packaged content.
std::vector<ListedFile> ReadServerList(std::string_view xml);
std::string WriteServerList(const std::vector<ListedFile>& files);

// A record of downloads, repeated names included. What cannot be used is logged and left out,
// which only means that those files are fetched again.
std::vector<ListedFile> ReadDownloadRecord(std::string_view xml);

enum class RecordSizes { Written, Omitted };
std::string WriteDownloadRecord(const std::vector<ListedFile>& files, RecordSizes sizes);

// The assets that lie in optional bundles.
struct OptionalBundleList {
  struct Asset {
    std::string relativeFile;
    std::string remoteFile;
    std::vector<std::string> bundles;
    bool is_hd = false;
  };

  // Throws StorageError.
  static OptionalBundleList Read(std::string_view xml);

  std::vector<Asset> assets;
  std::vector<ListedFile> digests;
  // The bundles of the optional groups, lowest group first.
  std::vector<std::string> background_bundles;
};
