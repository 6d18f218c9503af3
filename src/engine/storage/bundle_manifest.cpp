/*
 * Checks a graph of bundle dependencies and turns it to and from JSON. Parse and Read both end in
 * the constructor that takes a graph, which walks it depth-first with GraphCheck, so a graph with
 * an unsafe name, a cycle or too long a chain is refused before a manifest exists.
 */
#include "engine/storage/bundle_manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/bundle.h"
#include "engine/storage/files.h"

namespace {

// Walks over dependencies recurse, here and in the loaders, so a chain must stay short.
constexpr size_t kMaxChainLength = 64;

[[noreturn]] void Fail(std::string_view reason) {
  throw StorageError(fmt::format("bundle manifest: {}", reason));
}

// The trail runs from the bundle first visited to the present one, and the known lengths spare a
// shared dependency a second walk. Both hold views of the graph's own strings.
class GraphCheck {
 public:
  explicit GraphCheck(const BundleManifest::Graph& graph) : graph_(graph) {}

  // Returns the length of the longest chain that starts at the bundle.
  size_t Visit(std::string_view bundle) {
    if (const auto known = lengths_.find(bundle); known != lengths_.end()) return known->second;
    if (!IsSafeRelativePath(bundle)) Fail(fmt::format("unsafe bundle name \"{}\"", bundle));
    // A length is stored only after its bundle has left the trail, so the lookup above cannot hide
    // a cycle.
    if (const auto start = std::ranges::find(trail_, bundle); start != trail_.end()) {
      Fail(
          fmt::format("dependency cycle {} -> {}", fmt::join(start, trail_.end(), " -> "), bundle));
    }
    trail_.push_back(bundle);
    CheckLength(trail_.size());
    size_t length = 1;
    if (const auto entry = graph_.find(bundle); entry != graph_.end()) {
      for (const std::string& needed : entry->second) length = std::max(length, 1 + Visit(needed));
    }
    // Known lengths can exceed the limit where the trail did not: 40 bundles leading to a known
    // chain of 30 make 70.
    CheckLength(length);
    trail_.pop_back();
    return lengths_[bundle] = length;
  }

 private:
  void CheckLength(size_t length) const {
    if (length > kMaxChainLength) Fail(fmt::format("dependencies of {} go too deep", trail_[0]));
  }

  const BundleManifest::Graph& graph_;
  std::vector<std::string_view> trail_;
  std::map<std::string_view, size_t> lengths_;
};

}  // namespace

BundleManifest::BundleManifest(Graph graph) : graph_(std::move(graph)) {
  GraphCheck check(graph_);
  for (const auto& entry : graph_) check.Visit(entry.first);
}

BundleManifest BundleManifest::Parse(std::string_view json) {
  try {
    return BundleManifest(nlohmann::json::parse(json).at("bundles").get<Graph>());
  } catch (const nlohmann::json::exception& error) {
    // A missing key or a wrong type ends here too; a StorageError from the graph check passes
    // through.
    Fail(error.what());
  }
}

BundleManifest BundleManifest::Read(const Bundle& manifest_bundle) {
  return Parse(manifest_bundle.Read(kEntryName));
}

std::string BundleManifest::Pack() const {
  nlohmann::json document;
  document["bundles"] = graph_;
  return PackBundle({{std::string(kEntryName), document.dump(1)}});
}

std::vector<std::string> BundleManifest::DirectDependencies(std::string_view bundle) const {
  const auto entry = graph_.find(bundle);
  return entry == graph_.end() ? std::vector<std::string>() : entry->second;
}
