// A list of sprites that a template carries for its code to choose from.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"

class AtlasAsset final : public Component {
 public:
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  void AddSprite(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }

  // The first of exactly that name, or null.
  std::shared_ptr<Sprite> GetSpriteByName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        sprites_, [name](const auto& sprite) { return sprite && sprite->name == name; });
    return found == sprites_.end() ? nullptr : *found;
  }

  void Describe(Fields& fields) override { fields("sprites", sprites_); }

 private:
  std::vector<std::shared_ptr<Sprite>> sprites_;
};
