/*
 * Expands the authored templates and objects with the shared styles and constants, and adds them
 * to the release as plain markup with the atlases they use. Styles and documents are all
 * registered before the first expansion, because one document may include another. The expansion
 * then runs in parallel, while the release is filled afterwards in a plain loop. Text keys and
 * sprites are looked up in the expanded markup, which also covers those that come from a style.
 */
#include "tools/packer/template_packer.h"

#include <fmt/core.h>

#include "engine/template/atlas.h"
#include "engine/template/values.h"
#include "tools/packer/parallel.h"
#include "tools/packer/release.h"
#include "tools/packer/sources.h"
#include "tools/packer/sprite_packer.h"

namespace {

struct FlatTemplate {
  std::string path;   // As <Include> names it.
  std::string asset;  // Below the game's asset folder.
  std::string text;
  std::set<std::string> atlases;
};

void ForEachStyleElement(const std::filesystem::path& root, Faults& faults,
                         const std::function<void(Markup&)>& visit) {
  for (const SourceFile& file : ListSources(root, "content/styles", ".xml")) {
    faults.Try([&] {
      // The inner step lets the remaining elements go on after a bad one, and the outer one
      // catches a file that does not parse.
      for (Markup& element : file.Parse().children) faults.Try([&] { visit(element); });
    });
  }
}

bool HoldsTextKey(std::string_view property) {
  return property == "LanguageListID" || property == "key" || property.ends_with("-key");
}

// Which properties are sprites is known only to the components, so any value that names one counts.
void Survey(const Markup& element, const SpritePacker& sprites,
            const std::set<std::string>& text_keys, FlatTemplate& flat, Faults& faults) {
  for (const auto& [name, value] : element.attributes) {
    if (HoldsTextKey(name) && !value.empty() && !text_keys.contains(value)) {
      // Recorded on the spot rather than thrown, so the survey goes on and reports the other
      // unknown keys as well.
      faults.Try([&] { element.Fail(fmt::format("unknown text key \"{}\"", value)); });
    }
    for (const std::string_view word : SplitList(value, " ,")) {
      // A word that matches a sprite by chance only adds an atlas that was not needed.
      if (sprites.HasSprite(word)) flat.atlases.insert(SpritePath::Parse(word).atlas);
    }
  }
  for (const Markup& child : element.children) Survey(child, sprites, text_keys, flat, faults);
}

}  // namespace

Variables ReadConstants(const std::filesystem::path& root, Faults& faults) {
  Variables constants;
  ForEachStyleElement(root, faults, [&](const Markup& element) {
    if (element.tag != "Constants") return;
    for (const auto& [name, value] : element.attributes) {
      if (constants.emplace(name, value).second) continue;
      // The first value stays. Failing here also skips the remaining constants of this element.
      element.Fail(fmt::format("\"${}\" is already defined", name));
    }
  });
  return constants;
}

void PackTemplates(const std::filesystem::path& root, const Variables& constants,
                   const SpritePacker& sprites, const std::set<std::string>& text_keys,
                   Release& release, Faults& faults) {
  Expander expander(Expander::Dialect::kTemplate, constants);
  ForEachStyleElement(root, faults, [&](Markup& element) {
    // ReadConstants has dealt with these. It reads the same files, but a fault met both times is
    // listed once, as Faults keeps a set.
    if (element.tag == "Constants") return;
    if (element.tag != "Style") element.Fail("expected <Style> or <Constants>");
    expander.AddStyle(std::move(element));
  });

  std::vector<FlatTemplate> templates;
  for (const auto& [folder, asset_folder] :
       {std::pair("content/templates", "ui/"), std::pair("content/objects", "")}) {
    for (const SourceFile& file : ListSources(root, folder, ".xml")) {
      if (!faults.Try([&] { expander.AddDocument(file.name, file.Parse()); })) continue;
      // The template "Shop/Cell" becomes "ui/Shop/Cell.xml", while objects go directly below the
      // asset folder.
      templates.push_back({file.name, asset_folder + file.name + ".xml"});
    }
  }

  RunInParallel(templates.size(), [&](size_t index) {
    // Each call writes only to its own entry, and the list no longer grows, so the entries need no
    // lock.
    faults.Try([&, &flat = templates[index]] {
      const Markup expanded = expander.ExpandDocument(flat.path);
      Survey(expanded, sprites, text_keys, flat, faults);
      flat.text = WriteMarkup(expanded, /*keep_places=*/true);
    });
  });
  for (const FlatTemplate& flat : templates) {
    // The expansion threw, and its fault is already recorded.
    if (flat.text.empty()) continue;
    faults.Try([&] {
      // The maker takes a copy of the text, as the list ends with this function.
      release.AddAsset(flat.asset, flat.text, [text = flat.text] { return text; }, flat.atlases);
    });
  }
}
