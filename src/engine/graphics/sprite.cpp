/*
 * Makes a sprite that covers a whole texture and takes its name; without a texture there is none.
 */
#include "engine/graphics/sprite.h"

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->Name();
  sprite->region = {0, 0, texture->Width(), texture->Height()};
  sprite->texture = std::move(texture);
  return sprite;
}
