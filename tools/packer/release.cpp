/*
 * Gathers a release's assets, atlases and scripts into named bundles and plans the files that ship
 * them. The Add methods record, for each bundle, text that changes with its inputs and the
 * functions that will make its entries; nothing is packed at that point. PlanBundles hands these
 * to the output folder, so it comes after the last Add. PlanLists reads digests and sizes back
 * from that folder, so the bundles and tables must be there first. Optional assets take a separate
 * root and are listed by group.
 */
#include "tools/packer/release.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/storage/md5.h"
#include "tools/packer/attributes.h"
#include "tools/packer/output_folder.h"

namespace {

constexpr std::string_view kAssetRoot = "assets/gameassets/";
constexpr std::string_view kOptionalRoot = "assets/gameassets_add/";
// When they are optional, the gift windows share one bundle.
constexpr std::string_view kGiftFolder = "/window_gift/";
constexpr int kOptionalGroupCount = 10;

std::string BundleName(std::string_view stem) { return ReplaceAll(stem, " ", "_") + ".bundle"; }

std::string AtlasAsset(std::string_view atlas) {
  return fmt::format("atlas/{}", AsciiToLower(atlas));
}

Markup Element(std::string tag, std::vector<Markup::Attribute> attributes = {}) {
  return {.tag = std::move(tag), .attributes = std::move(attributes)};
}

Markup FileElement(const std::string& name, const OutputFolder::File& file) {
  return Element("file", {{"file", name}, {"md5", file.md5}, {"size", std::to_string(file.size)}});
}

// The map is sorted by name, so the same files give the same text.
std::string ServerList(const std::map<std::string, OutputFolder::File>& files) {
  Markup list = Element("files");
  for (const auto& [name, file] : files) list.children.push_back(FileElement(name, file));
  return WriteMarkup({.tag = "FileList", .children = {list}}, /*keep_places=*/false);
}

}  // namespace

Release::Release(const Markup& description, OutputFolder& output) : output_(output) {
  Attributes attributes(description);
  const std::string_view version = attributes.Text("version");
  // Only digits and dots get through, so the version can go into the JSON below without escaping.
  // The doubled braces there are how fmt writes a single one.
  if (version.empty() || version.find_first_not_of("0123456789.") != version.npos) {
    attributes.Refuse("version", "numbers with dots between them");
  }
  version_record_ = fmt::format(
      R"({{"GameVersion":"{}","AssetVersion":{},"ExcelDataVersion":{},"FileListVersion":{}}})",
      version, attributes.Count("assets", 1), attributes.Count("tables", 1),
      attributes.Count("optional-list", 1));
  attributes.RefuseUnread();

  for (const Markup& child : description.children) {
    if (child.tag != "Optional") child.Fail("expected <Optional>");
    Attributes optional(child);
    const float group = optional.Number("group", 0);
    if (group < 0 || group >= kOptionalGroupCount) optional.Refuse("group", "0 to 9");
    if (optional.Text("path").empty()) optional.Refuse("path", "the start of some asset paths");
    // Lower case, to match the lowered paths that OptionalGroup is asked about. A path given twice
    // keeps its last group.
    optional_prefixes_[AsciiToLower(optional.Text("path"))] = static_cast<int>(group);
    optional.RefuseUnread();
  }
}

// The first prefix that fits decides. The asset must already be in lower case.
std::optional<int> Release::OptionalGroup(std::string_view asset) const {
  for (const auto& [prefix, group] : optional_prefixes_) {
    if (asset.starts_with(prefix)) return group;
  }
  return std::nullopt;
}

// AddAtlas and the dependencies in AddAsset both take the name from here, so they agree. An atlas
// "UI Main" that is not optional gives "assets/gameassets/atlas/ui_main.bundle".
std::string Release::AtlasBundle(std::string_view atlas) const {
  const std::string asset = AtlasAsset(atlas);
  return BundleName(fmt::format("{}{}", OptionalGroup(asset) ? kOptionalRoot : kAssetRoot, asset));
}

void Release::AddAsset(std::string_view asset, std::string_view inputs,
                       std::function<std::string()> make,
                       const std::set<std::string>& atlases_used) {
  const std::string tail = AsciiToLower(asset);
  // Compared in lower case, so paths that differ only in case clash.
  if (!assets_.insert(tail).second) throw ContentError(asset, "two sources give this asset");
  const std::optional<int> group = OptionalGroup(tail);
  const std::string packaged = std::string(kAssetRoot) + tail;
  // In group 3, "Window_Gift/A.xml" becomes "assets/gameassets_add/add/3/window_gift/a.xml", while
  // the packaged path stays below the ordinary root.
  const std::string entry =
      group ? fmt::format("{}add/{}/{}", kOptionalRoot, *group, tail) : packaged;
  const bool shares_folder = group && entry.find(kGiftFolder) != entry.npos;
  // Cutting at the last slash puts that example into
  // "assets/gameassets_add/add/3/window_gift.bundle" with its whole folder. Cutting at the dot
  // gives other assets a bundle each, shared only by those that differ just in extension.
  const std::string name = BundleName(entry.substr(0, entry.rfind(shares_folder ? '/' : '.')));
  if (group) optional_assets_.push_back({*group, packaged, entry, name});

  // Finds the bundle or starts an empty one. As it may be shared, everything below adds to it and
  // replaces nothing.
  PlannedBundle& bundle = bundles_[name];
  // Holds the entry's name as well as the digest, so a renamed asset changes the inputs too.
  bundle.inputs += entry + Md5Hex(inputs);
  bundle.makers.push_back(
      [entry, make = std::move(make)] { return BundleEntries{{entry, make()}}; });
  for (const std::string& atlas : atlases_used) bundle.dependencies.insert(AtlasBundle(atlas));
}

void Release::AddAtlas(std::string_view atlas, std::string_view inputs,
                       std::function<BundleEntries()> make) {
  const std::string asset = AtlasAsset(atlas);
  // Assigns the whole bundle, as an atlas has one to itself and depends on no other.
  bundles_[AtlasBundle(atlas)] = {Md5Hex(inputs), {std::move(make)}};
  if (const std::optional<int> group = OptionalGroup(asset)) {
    // The client asks for an atlas as the icon dictionary of that name.
    optional_assets_.push_back(
        {*group, fmt::format("{}iconobjectdictionary/{}.xml", kAssetRoot, AsciiToLower(atlas)),
         fmt::format("{}{}.xml", kOptionalRoot, asset), AtlasBundle(atlas)});
  }
}

void Release::AddScripts(BundleEntries scripts) {
  PlannedBundle& bundle = bundles_[BundleName(fmt::format("{}hot/scripts", kAssetRoot))];
  // The digests must be taken before the scripts are moved into the maker below.
  for (const auto& [name, source] : scripts) bundle.inputs += name + Md5Hex(source);
  bundle.makers.push_back([scripts = std::move(scripts)] { return scripts; });
}

void Release::PlanBundles() {
  BundleManifest::Graph graph;
  std::string graph_inputs;
  for (auto& [name, bundle] : bundles_) {
    graph[name].assign(bundle.dependencies.begin(), bundle.dependencies.end());
    // One line per bundle, its name followed by its dependencies, so the manifest's inputs change
    // whenever the graph does.
    graph_inputs += "\n" + name;
    for (const std::string& dependency : bundle.dependencies) graph_inputs += " " + dependency;
    // The makers are captured by reference, so this Release must stay alive, with its bundles in
    // place, until the plan has run.
    output_.Plan(std::string(kBundleFolder) + name, bundle.inputs, [&makers = bundle.makers] {
      BundleEntries entries;
      for (const auto& make : makers) entries.merge(make());
      return PackBundle(entries);
    });
  }
  output_.Plan(std::string(kBundleFolder) + "assetbundles", graph_inputs,
               [graph] { return BundleManifest(graph).Pack(); });
}

std::string Release::OptionalList() const {
  // Sorted by number, so the groups come out in order whatever the order of the Add calls.
  std::map<int, Markup> groups;
  for (const OptionalAsset& optional : optional_assets_) {
    Markup asset =
        Element("asset", {{"relativeFile", optional.asset}, {"remoteFile", optional.remote_asset}});
    // The asset's own bundle comes first, then those it depends on.
    asset.children.push_back(Element("bundle", {{"ab", optional.bundle}}));
    // AddAsset and AddAtlas both create the bundle they name here, so the lookup finds it.
    for (const std::string& dependency : bundles_.at(optional.bundle).dependencies) {
      asset.children.push_back(Element("bundle", {{"ab", dependency}}));
    }
    groups[optional.group].tag = fmt::format("G{}", optional.group);
    groups[optional.group].children.push_back(std::move(asset));
  }
  Markup added = Element("ADD");
  for (auto& [order, group] : groups) added.children.push_back(std::move(group));
  Markup digests = Element("fileToMd5");
  for (const auto& [name, file] : output_.FilesBelow(kBundleFolder)) {
    if (name.starts_with(kOptionalRoot)) digests.children.push_back(FileElement(name, file));
  }
  return WriteMarkup({.tag = "FileList", .children = {Element("HD"), added, digests}},
                     /*keep_places=*/false);
}

void Release::PlanLists() {
  auto bundles = output_.FilesBelow(kBundleFolder);
  // The root ends in a slash, so it does not match the optional root, whose files OptionalList
  // covers. The manifest and the lists themselves lie below neither root and are left out of both.
  std::erase_if(bundles, [](const auto& entry) { return !entry.first.starts_with(kAssetRoot); });
  output_.PlanBytes(std::string(kBundleFolder) + "assets/filelist_inner.xml", ServerList(bundles));
  output_.PlanBytes(std::string(kBundleFolder) + "assets/filelist_add.xml", OptionalList());
  output_.PlanBytes("filelist_config.xml", ServerList(output_.FilesBelow(kTableFolder)));
  output_.PlanBytes("VersionData.txt", version_record_);
}
