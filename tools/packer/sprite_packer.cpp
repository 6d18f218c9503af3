/*
 * Reads the sprite recipes and ready-made pictures when constructed, while the painting waits in
 * the makers that AddTo hands to the release. Recipes are read before art, because a picture file
 * attaches to the recipe of the same folder and name, and only recipes tell which folders hold
 * single pictures. Art in other folders goes into atlases. A recipe's text and the digest of its
 * art stand for the picture, both as inputs for the release and to find sprites that can share one
 * picture.
 */
#include "tools/packer/sprite_packer.h"

#include <fmt/format.h>

#include "engine/backend/picture_file.h"
#include "engine/base/strings.h"
#include "engine/storage/md5.h"
#include "engine/template/atlas.h"
#include "tools/packer/atlas_builder.h"
#include "tools/packer/attributes.h"
#include "tools/packer/paint/painter.h"
#include "tools/packer/parallel.h"
#include "tools/packer/release.h"

namespace {

// Paint divides by the floored width, so a side below 1 must not get through.
void CheckSize(float width, float height, std::string_view place) {
  if (std::min(width, height) >= 1 && std::max(width, height) <= kMaxSpriteSide) return;
  throw ContentError(place, fmt::format("a side must be 1 to {} pixels long", kMaxSpriteSide));
}

Bitmap ReadPicture(const SourceFile& file) {
  std::optional<Bitmap> picture = DecodePicture(file.Read(), file.label);
  if (!picture) throw ContentError(file.label, "not a picture");
  CheckSize(picture->Width(), picture->Height(), file.label);
  return std::move(*picture);
}

}  // namespace

SpritePacker::SpritePacker(const std::filesystem::path& root, const Variables& constants,
                           Faults& faults)
    : faults_(faults) {
  Expander expander(Expander::Dialect::kRecipe, constants);
  std::vector<Markup> groups;
  for (const SourceFile& file : ListSources(root, "content/sprites", ".xml")) {
    faults.Try([&] {
      for (Markup& element : file.Parse().children) {
        if (element.tag != "Design") {
          // Groups wait until all files are read, so that a recipe can use a <Design> from a file
          // that sorts after its own.
          groups.push_back(std::move(element));
          continue;
        }
        if (!element.Find("tag")) element.Set("tag", "Group");
        expander.AddStyle(std::move(element));
      }
    });
  }
  for (const Markup& group : groups) {
    faults.Try([&] {
      for (const Markup& element : expander.Unroll({group})) ReadGroup(element, expander);
    });
  }
  for (const SourceFile& file : ListSources(root, "content/art", ".png")) {
    faults.Try([&] { ReadArt(file); });
  }
}

void SpritePacker::ReadGroup(const Markup& element, const Expander& expander) {
  if (element.tag != "Atlas" && element.tag != "Pictures") {
    element.Fail("expected <Atlas>, <Pictures> or <Design>");
  }
  // The group is made on first sight and added to afterwards, so several elements, even in
  // different files, can fill one atlas. Names that differ only in case mean the same group.
  Group& group =
      (element.tag == "Atlas" ? atlases_ : picture_folders_)[AsciiToLower(element.Require("name"))];
  Attributes attributes(element);
  // Require has already taken the value. This marks the attribute as read, so that RefuseUnread
  // lets it pass.
  attributes.Text("name");
  const std::string_view pixels = attributes.Text("pixels");
  attributes.RefuseUnread();

  for (const Markup& child : element.children) {
    faults_.Try([&] {
      const std::string& name = child.Require("name");
      // Templates list sprites with blanks and commas between them, so a name that held one would
      // be split and not found.
      if (name.find_first_of(" ,/") != name.npos) child.Fail("a name has no blank, comma or slash");
      Markup recipe = expander.Expand(child);
      recipe.Take("name");
      // A recipe's own size wins over the one its group gives.
      if (!recipe.Find("pixels")) recipe.Set("pixels", std::string(pixels));
      // The key is in lower case while the source keeps the written name. A second definition
      // leaves the first in place, and the message points to it.
      const auto [entry, is_new] = group.try_emplace(AsciiToLower(name), name, std::move(recipe));
      if (is_new) return;
      child.Fail(fmt::format("\"{}\" is already defined at {}", name, entry->second.recipe.place));
    });
  }
}

void SpritePacker::ReadArt(const SourceFile& file) {
  const auto [folder, name] = SpritePath::Parse(file.name);
  const bool is_single = picture_folders_.contains(folder);
  if (!is_single && name.find_first_of(" ,/") != name.npos) {
    throw ContentError(file.label, "a sprite's name has no blank, comma or slash");
  }
  Source& source = (is_single ? picture_folders_ : atlases_)[folder][AsciiToLower(name)];
  // Art without a recipe makes a new source, named after the file. With a recipe, the recipe's
  // spelling stays.
  if (source.name.empty()) source.name = name;
  source.art = file;
}

bool SpritePacker::HasSprite(std::string_view path) const {
  const auto [atlas, sprite] = SpritePath::Parse(path);
  const auto group = atlases_.find(atlas);
  return group != atlases_.end() && group->second.contains(AsciiToLower(sprite));
}

std::string SpritePacker::Source::Inputs() const {
  // Places are left out, so recipes that differ only in where they are written count as equal. The
  // name is not part of this either: AddTo adds it where it matters.
  return WriteMarkup(recipe, /*keep_places=*/false) + (art ? Md5HexOfFile(art->path) : "");
}

// Ready-made art takes the place of the recipe's picture: its size on screen and its border.
AtlasPicture SpritePacker::Paint(const Source& source) {
  Attributes attributes(source.recipe);
  const std::vector<float> size = attributes.Numbers("pixels", 1, 2);
  const std::vector<float> sides = attributes.Numbers("border", 1, 4);
  AtlasPicture picture{.scale = attributes.Number("scale", 1)};
  if (picture.scale <= 0) attributes.Refuse("scale", "a number above 0");
  // Art may leave out its size and is then shown at its own. A recipe has nothing else to tell how
  // large to paint.
  if (!source.art && size.empty()) attributes.Refuse("pixels", "the sprite's width and height");
  if (!size.empty()) CheckSize(size.front(), size.back(), source.recipe.place);

  picture.pixels = source.art ? ReadPicture(*source.art)
                              : PaintRecipe(source.recipe, size.front(), size.back(), lettering_);
  // Picture pixels for each unit of the stated width. Art 128 wide with pixels="64" has a detail
  // of 2: a border of 5 becomes 10 pixels, and a scale of 1 becomes 0.5, so it still shows 64
  // wide.
  const float detail = size.empty() ? 1 : picture.pixels.Width() / std::floor(size.front());
  // Missing sides repeat the given ones: "5" gives 5 all round, "4 8" gives 4, 8, 4, 8. Negative
  // sides count as 0.
  const auto side = [&](size_t i) { return std::max(sides[i % sides.size()], 0.0F) * detail; };
  if (!sides.empty()) picture.border = {side(0), side(1), side(2), side(3)};
  picture.scale /= detail;
  return picture;
}

std::vector<AtlasPicture> SpritePacker::PaintAll(const Group& group) {
  // Sources with equal inputs share an entry and are painted once, under all their names. If A and
  // B are alike and C is not, this holds {A, B} and {C}, which makes two pictures.
  std::vector<std::vector<const Source*>> alike;
  std::map<std::string, size_t> by_inputs;
  for (const auto& [key, source] : group) {
    const auto [twin, is_new] = by_inputs.try_emplace(source.Inputs(), alike.size());
    if (is_new) alike.emplace_back();
    alike[twin->second].push_back(&source);
  }
  std::vector<AtlasPicture> pictures(alike.size());
  // Collects the faults of the whole atlas and throws them as one error below, so no atlas is
  // built with a picture missing.
  Faults faults;
  RunInParallel(alike.size(), [&](size_t i) {
    faults.Try([&] { pictures[i] = Paint(*alike[i].front()); });
    for (const Source* source : alike[i]) pictures[i].names.push_back(source->name);
  });
  if (const auto messages = faults.Messages(); !messages.empty()) {
    throw std::runtime_error(fmt::to_string(fmt::join(messages, "\n")));
  }
  return pictures;
}

void SpritePacker::AddTo(Release& release) {
  for (const auto& [atlas, group] : atlases_) {
    std::string inputs;
    // The name counts here because it is stored in the atlas: renaming a sprite changes the result
    // even when its picture stays the same.
    for (const auto& [key, source] : group) inputs += source.name + source.Inputs();
    release.AddAtlas(atlas, inputs, [this, &group] { return BuildAtlas(PaintAll(group)); });
  }
  for (const auto& [folder, group] : picture_folders_) {
    for (const auto& [key, source] : group) {
      // Only the pixels are kept: a single picture's border and scale go no further. The file is
      // named by the lower-case key.
      release.AddAsset(fmt::format("{}/{}.png", folder, key), source.Inputs(),
                       [this, &source] { return EncodePng(Paint(source).pixels); });
    }
  }
}
