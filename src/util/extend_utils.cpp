/*
 * The position setters read the node's current position, replace one coordinate and write the pair
 * back, so the other coordinate is kept. On an empty handle the world, local and sprite setters
 * log a message, while the two anchor setters do nothing.
 */
#include "util/extend_utils.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "util/asset_hooks.h"

void ExtendUtils::SetPositionY(Ref<Node> node, float y) {
  if (!node) return LogWarning("transform can not be null");
  node->SetWorldPosition({node->WorldPosition().x, y});
}

void ExtendUtils::SetLocalPositionY(Ref<Node> node, float y) {
  if (!node) return LogError("transform can not be null when set localposition y");
  node->SetLocalPosition({node->LocalPosition().x, y});
}

void ExtendUtils::SetAnchorPositionX(Ref<Node> node, float x) {
  if (node) node->SetPosition({x, node->Position().y});
}

void ExtendUtils::SetAnchorPositionY(Ref<Node> node, float y) {
  if (node) node->SetPosition({node->Position().x, y});
}

void ExtendUtils::SetSprite(Ref<Image> image, IconType type, std::string_view icon_name) {
  if (!image) return LogError("Image component can not be null when set sprite");
  // The icon lookup is a hook that can be unset, so it is tested before it is called.
  const auto& find_icon = AssetHooks::Instance().find_icon;
  if (auto sprite = find_icon ? find_icon(type, icon_name) : nullptr) image->SetSprite(sprite);
}
