/*
 * Plans the assets, bundles and tables of a release from the sources under one root, then has the
 * output folder make them. Faults are gathered along the way, so one run can report several.
 * Making takes two rounds, because the lists depend on the files of the first. A fault ends the
 * run before the lists and before old files are removed.
 */
#include "tools/packer/packer.h"

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "tools/packer/offer_check.h"
#include "tools/packer/output_folder.h"
#include "tools/packer/release.h"
#include "tools/packer/sprite_packer.h"
#include "tools/packer/synthesizer.h"
#include "tools/packer/table_packer.h"
#include "tools/packer/template_packer.h"

namespace {

namespace fs = std::filesystem;

void PackSounds(const fs::path& root, Release& release, Faults& faults) {
  std::set<std::string> recorded;
  for (const SourceFile& file : ListSources(root, "content/art", ".ogg")) {
    faults.Try([&] {
      // The name is noted before the file is read, so a recording that cannot be read still keeps
      // its recipe from standing in for it.
      recorded.insert(file.name);
      release.AddAsset(file.name + ".ogg", file.Read(), [file] { return file.Read(); });
    });
  }
  const auto add_recipe = [&](const Markup& recipe) {
    if (recipe.tag != "Sound" && recipe.tag != "Music") recipe.Fail("expected <Sound> or <Music>");
    const std::string name = fmt::format("{}/{}", recipe.tag, recipe.Require("name"));
    // Recordings win, which is why they are listed first: a Sound recipe named click is skipped
    // when Sound/click was recorded.
    if (recorded.contains(name)) return;
    release.AddAsset(name + ".ogg", WriteMarkup(recipe, /*keep_places=*/false),
                     [recipe] { return SynthesizeSound(recipe); });
  };
  for (const SourceFile& file : ListSources(root, "content/sounds", ".xml")) {
    // One Try spans the file, so a recipe that throws also ends those after it in that file.
    faults.Try([&] { std::ranges::for_each(file.Parse().children, add_recipe); });
  }
}

void PackMaterials(const fs::path& root, Release& release, Faults& faults) {
  for (const SourceFile& file : ListSources(root, "content/materials", ".mat")) {
    faults.Try([&] {
      release.AddAsset("materials/" + file.name + ".mat", file.Read(),
                       [file] { return file.Read(); });
    });
  }
}

void PackScripts(const fs::path& root, Release& release) {
  BundleEntries scripts;
  for (const SourceFile& file : ListSources(root, "sandbox/hot", ".lua")) {
    scripts[file.name + ".lua"] = file.Read();
  }
  if (!scripts.empty()) release.AddScripts(std::move(scripts));
}

void Pack(const fs::path& root, OutputFolder& output, Faults& faults) {
  constexpr std::string_view kDescription = "content/release.xml";
  Release release(ParseMarkup(ReadFile(root / kDescription), kDescription), output);
  const Variables constants = ReadConstants(root, faults);
  SpritePacker sprites(root, constants, faults);
  sprites.AddTo(release);
  // PackTexts runs as an argument, so its result is ready before the templates are packed.
  PackTemplates(root, constants, sprites, PackTexts(root, output, faults), release, faults);
  PackTables(root, output, faults);
  CheckOffers(root, faults);
  PackSounds(root, release, faults);
  PackMaterials(root, release, faults);
  PackScripts(root, release);
  if (const fs::path settings = root / "content/GameConfig.txt"; FileExists(settings)) {
    output.PlanBytes(settings.filename(), ReadFile(settings));
  }
  release.PlanBundles();
  output.MakePlanned(faults);
  // After a fault, the missing files would look unwanted and the lists would leave them out.
  if (!faults.Messages().empty()) return;
  // A new file enters the output's record when it is made, so the lists cannot be planned before
  // the first round is done.
  release.PlanLists();
  output.MakePlanned(faults);
  // This has to follow PlanLists, or the lists of the last run would count as unwanted and be
  // deleted.
  output.RemoveUnwanted();
}

}  // namespace

PackResult PackContent(const fs::path& root, const fs::path& output_folder) {
  Faults faults;
  int files_made = 0;
  faults.Try([&] {
    OutputFolder output(output_folder, BH_PACKER_REVISION);
    Pack(root, output, faults);
    // Saved even when faults were gathered, so the files that did succeed need not be made again.
    // If Pack itself throws, this is skipped and files_made stays 0.
    output.SaveRecord();
    files_made = output.MadeCount();
  });
  return {faults.Messages(), files_made};
}
