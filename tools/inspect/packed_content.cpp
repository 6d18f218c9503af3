/*
 * Opens the bundles of a packed folder on demand and turns their entries into templates and
 * atlases. The constructor reads the manifest once for the bundle names, which the listing of
 * templates and the search for atlases go through. Parsing a template calls back into `FindAtlas`,
 * whose cache lets templates share an atlas.
 */
#include "tools/inspect/packed_content.h"

#include "engine/base/strings.h"
#include "engine/storage/bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/template/atlas.h"
#include "engine/template/template.h"

PackedContent::PackedContent(const std::filesystem::path& folder)
    : bundle_folder_(folder / "gameassets/android/assetbundles") {
  const auto manifest = BundleManifest::Read(*Bundle::Open(bundle_folder_ / "assetbundles"));
  for (const auto& [bundle, dependencies] : manifest.Bundles()) bundles_.push_back(bundle);
}

std::vector<PackedContent::TemplateFile> PackedContent::Templates() const {
  std::vector<TemplateFile> files;
  for (const std::string& name : bundles_) {
    const auto bundle = Bundle::Open(bundle_folder_ / name);
    for (const std::string& entry : bundle->Names()) {
      if (entry.ends_with(".xml")) files.push_back({entry, bundle->Read(entry)});
    }
  }
  return files;
}

std::shared_ptr<Template> PackedContent::Parse(const TemplateFile& file) {
  return Template::Parse(file.text, file.asset,
                         [this](std::string_view atlas) { return FindAtlas(atlas); });
}

std::shared_ptr<Template> PackedContent::LoadTemplate(std::string_view path) {
  const std::string stem = "assets/gameassets/ui/" + AsciiToLower(path);
  // Built from the path alone, without the manifest's list: `Theme/Sheet` leads to
  // `assets/gameassets/ui/theme/sheet.bundle` and the `.xml` entry of the same stem.
  const auto bundle = Bundle::Open(bundle_folder_ / (stem + ".bundle"));
  return Parse({stem + ".xml", bundle->Read(stem + ".xml")});
}

std::shared_ptr<Atlas> PackedContent::FindAtlas(std::string_view name) {
  // The leading slash makes the whole name match: `icons` does not find `atlas/bigicons.bundle`.
  const std::string ending = "/atlas/" + AsciiToLower(name) + ".bundle";
  // A reference into the map, so the assignment at the end fills the cache. After a miss it stays
  // null, and the next call searches again.
  std::shared_ptr<Atlas>& atlas = atlases_[ending];
  if (atlas) return atlas;
  const auto file = std::ranges::find_if(
      bundles_, [&](const std::string& each) { return each.ends_with(ending); });
  if (file == bundles_.end()) return nullptr;
  const auto bundle = Bundle::Open(bundle_folder_ / *file);
  return atlas = Atlas::Read([&](std::string_view entry) {
           return bundle->Contains(entry) ? std::optional(bundle->Read(entry)) : std::nullopt;
         });
}
