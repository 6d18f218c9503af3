// Which bundles each bundle needs. The manifest is the one entry of a bundle of its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Bundle;

class BundleManifest {
 public:
  // A bundle's relative file to those of its direct dependencies.
  using Graph = std::map<std::string, std::vector<std::string>, std::less<>>;

  static constexpr std::string_view kEntryName = "manifest.json";

  BundleManifest() = default;
  // All three throw StorageError for damaged input, an unsafe bundle name or a cycle.
  explicit BundleManifest(Graph graph);
  static BundleManifest Parse(std::string_view json);
  static BundleManifest Read(const Bundle& manifest_bundle);

  // The bytes of the manifest's bundle.
  std::string Pack() const;

  const Graph& Bundles() const { return graph_; }
  // Empty for a bundle the manifest does not know.
  std::vector<std::string> DirectDependencies(std::string_view bundle) const;

 private:
  Graph graph_;
};
