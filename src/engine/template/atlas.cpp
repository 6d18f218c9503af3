/*
 * Turns the index of an atlas into sprites, with one texture for each page they share.
 * Atlas::Read() passes each line to a reader that lives only for that call and makes a page's
 * texture when a line first names it. One bad line rejects the whole atlas. The result lists the
 * sprites in index order and also by lower-case name, which both look-ups use.
 */
#include "engine/template/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/backend/picture_file.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/template/values.h"

namespace {

// The numbers after the name, in the order of the line; kColumnCount must stay last, as it is how
// many a line needs. "potion 0 64 0 32 32 4 4 4 4 1" has the ten: page 0, a 32 by 32 region at 64,
// 0, borders of 4 and scale 1.
enum Column { kPage, kX, kY, kWidth, kHeight, kLeft, kTop, kRight, kBottom, kScale, kColumnCount };

// Holds read_entry by reference, so it must not outlive the call that made it. The other reader is
// moved into shared ownership, because the textures call it long after this object is gone.
class IndexReader {
 public:
  IndexReader(const Atlas::EntryReader& read_entry, Atlas::EntryStartReader read_again)
      : read_entry_(read_entry),
        read_again_(read_again
                        ? std::make_shared<const Atlas::EntryStartReader>(std::move(read_again))
                        : nullptr) {}

  // Null for a line that is malformed or points outside its page.
  std::shared_ptr<Sprite> ReadLine(std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    const auto numbers = ToNumbers(line.substr(name.size()));
    if (!numbers || numbers->size() != kColumnCount) return nullptr;
    const std::vector<float>& n = *numbers;
    const auto whole = [&](Column column) { return SaturateCast<int>(n[column]); };
    std::shared_ptr<Texture> page = Page(whole(kPage));
    // Touching the edge is allowed: on a page 512 wide, x 480 with width 32 fits and x 481 does
    // not. A negative number in whichever column, borders and scale included, refuses the line.
    if (!page || std::ranges::min(n) < 0 || n[kX] + n[kWidth] > page->Width() ||
        n[kY] + n[kHeight] > page->Height()) {
      return nullptr;
    }
    return std::make_shared<Sprite>(
        Sprite{.name = std::string(name),
               .texture = std::move(page),
               .region = {whole(kX), whole(kY), whole(kWidth), whole(kHeight)},
               .border = {n[kLeft], n[kTop], n[kRight], n[kBottom]},
               .scale = n[kScale]});
  }

 private:
  std::shared_ptr<Texture> Page(int number) {
    // A reference into the map, so the assignments below also keep the page for later lines.
    std::shared_ptr<Texture>& page = pages_[number];
    if (page) return page;
    const std::string entry = Atlas::PageEntry(number);
    Texture::Source source;
    if (read_again_) {
      // Captures its own share of the reader and a copy of the entry name, since it runs when the
      // page is decoded. SIZE_MAX asks for the whole entry.
      source = [read = read_again_, entry] { return (*read)(entry, SIZE_MAX); };
      // Such a page keeps none of its file, and a PNG needs no more to be placed.
      if (const auto start = (*read_again_)(entry, kPngSizeBytes); start && PeekPngSize(*start)) {
        return page = Texture::Deferred(*start, entry, std::move(source));
      }
    }
    // Reached without a second reader, or when the start of the entry is missing or gives no PNG
    // size: the whole entry is then read now. A missing one leaves the page null, which refuses
    // the line.
    if (auto bytes = read_entry_(entry)) {
      page = Texture::Deferred(std::move(*bytes), entry, std::move(source));
    }
    return page;
  }

  const Atlas::EntryReader& read_entry_;
  std::shared_ptr<const Atlas::EntryStartReader> read_again_;
  std::map<int, std::shared_ptr<Texture>> pages_;
};

}  // namespace

std::string Atlas::PageEntry(int page) { return fmt::format("page{}.png", page); }

std::shared_ptr<Atlas> Atlas::Read(const EntryReader& read_entry, EntryStartReader read_again) {
  const std::optional<std::string> index = read_entry(kIndexEntry);
  if (!index) {
    LogError("The atlas has no {0}", kIndexEntry);
    return nullptr;
  }
  auto atlas = std::make_shared<Atlas>();
  IndexReader reader(read_entry, std::move(read_again));
  for (const std::string_view line : SplitList(*index, "\n")) {
    std::shared_ptr<Sprite> sprite = reader.ReadLine(line);
    if (!sprite) {
      LogError("The atlas is damaged at \"{0}\"", line);
      return nullptr;
    }
    // The index takes its share first, since the next line moves the pointer away.
    atlas->by_lower_name_.emplace(AsciiToLower(sprite->name), sprite);
    atlas->sprites_.push_back(std::move(sprite));
  }
  return atlas;
}

std::shared_ptr<Sprite> Atlas::Find(std::string_view name) const {
  std::shared_ptr<Sprite> sprite = FindIgnoringCase(name);
  // The look-up ignores case, so the exact spelling is compared afterwards: "potion" does not find
  // a sprite named "Potion".
  return sprite && sprite->name == name ? sprite : nullptr;
}

void Atlas::ShareEveryPage() const {
  for (const std::shared_ptr<Sprite>& sprite : sprites_) {
    if (sprite->texture) sprite->texture->SetSharedByEveryWindow();
  }
}

std::shared_ptr<Sprite> Atlas::FindIgnoringCase(std::string_view name) const {
  const auto found = by_lower_name_.find(AsciiToLower(name));
  return found == by_lower_name_.end() ? nullptr : found->second;
}

// Splits at the first slash only, so "Item/red/potion" gives the atlas "item" and the sprite
// "red/potion". The sprite part is a view into the text, which must outlive the result; the atlas
// name is a copy.
SpritePath SpritePath::Parse(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == text.npos) return {std::string(kThemeAtlas), text};
  return {AsciiToLower(text.substr(0, slash)), text.substr(slash + 1)};
}
