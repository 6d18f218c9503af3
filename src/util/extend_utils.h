// Setters that change one thing and tolerate an empty handle.
#pragma once

#include <string_view>

#include "core/language_manager.h"
#include "engine/base/ref.h"
#include "engine/text/label.h"

enum class IconType;
class Image;

struct ExtendUtils {
  // In world space.
  static void SetPositionY(Ref<Node> node, float y);
  static void SetLocalPositionY(Ref<Node> node, float y);
  static void SetAnchorPositionX(Ref<Node> node, float x);
  static void SetAnchorPositionY(Ref<Node> node, float y);

  // Without such an icon the image keeps its sprite.
  static void SetSprite(Ref<Image> image, IconType type, std::string_view icon_name);

  static void SetI18N(Ref<Label> label, std::string_view key, const auto&... args) {
    if (label) label->SetText(Tr(key, args...));
  }
};
