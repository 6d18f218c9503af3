// Named sprites that share a few textures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/graphics/sprite.h"

class Atlas {
 public:
  // One line per sprite: name, page, x, y, width, height, the four borders and the scale.
  static constexpr std::string_view kIndexEntry = "atlas.txt";
  static std::string PageEntry(int page);

  // Gives the bytes of an entry of the atlas's bundle, or nothing when there is no such entry.
  using EntryReader = std::function<std::optional<std::string>(std::string_view entry)>;
  // The same, but at most `most_bytes` of it, from its start.
  using EntryStartReader =
      std::function<std::optional<std::string>(std::string_view entry, size_t most_bytes)>;
  // Null, with an error line, for a damaged atlas. Pages are decoded when first drawn. Given
  // `read_again`, which may be called at any later time, on the thread that decodes a page, and
  // so owns what it reads from, a page of the packer's is read only as far as its size now, and
  // whole each time it is decoded.
  static std::shared_ptr<Atlas> Read(const EntryReader& read_entry,
                                     EntryStartReader read_again = {});

  // Null when there is none.
  std::shared_ptr<Sprite> Find(std::string_view name) const;
  std::shared_ptr<Sprite> FindIgnoringCase(std::string_view name) const;
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
  // For the theme's, which every window draws from: each page is written whole when first drawn.
  void ShareEveryPage() const;

 private:
  std::vector<std::shared_ptr<Sprite>> sprites_;
  StringMap<std::shared_ptr<Sprite>> by_lower_name_;
};

// How a template names a sprite: "Item/potion", or just "panel" for one of the theme's.
struct SpritePath {
  static constexpr std::string_view kThemeAtlas = "theme";
  static SpritePath Parse(std::string_view text);

  std::string atlas;  // Lower case.
  std::string_view sprite;
};
