// A bundle is a ZIP file of named entries. Failures throw StorageError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// Its entries may be read on several threads, one at a time. An open bundle keeps its content
// when an update replaces the file.
class Bundle {
 public:
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& path);
  // `label` names the bundle in error messages.
  static std::shared_ptr<Bundle> FromBytes(std::string bytes, std::string label = "in memory");

  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  // In stored order.
  std::vector<std::string> Names() const;
  bool Contains(std::string_view name) const;
  // Throws for an entry that is missing, fails its checksum, or unpacks to more than `most_bytes`
  // or than any entry may.
  std::string Read(std::string_view name, std::size_t most_bytes = SIZE_MAX) const;
  // The first `bytes` of an entry, or all of a shorter one, unchecked. Throws for a missing entry.
  std::string ReadStart(std::string_view name, std::size_t bytes) const;

 private:
  explicit Bundle(std::string label) : label_(std::move(label)) {}

  std::string label_;
  std::string bytes_;
  mutable std::mutex reading_;
  zip* archive_ = nullptr;
};

// Entry name to content.
using BundleEntries = std::map<std::string, std::string>;

// The bytes of a bundle. Equal entries give equal bytes on any day and in any time zone, so a
// bundle's digest changes only when its content does.
std::string PackBundle(const BundleEntries& entries);
