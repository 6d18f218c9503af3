// What the helpers need from the asset loader, which fills these in when it registers.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/ref.h"

enum class IconType;
class Node;
struct Sprite;

struct AssetHooks final : SimpleSingleton<AssetHooks> {
  // Empty when the template cannot be loaded.
  std::function<Ref<Node>(std::string_view path, Ref<Node> parent)> instantiate;
  // Null when there is no such icon.
  std::function<std::shared_ptr<Sprite>(IconType type, std::string_view name)> find_icon;
  std::function<void()> unload_unused;
};
