/*
 * Picks a decoder by asset class and hands it the bytes along with the stem of the asset name.
 * Only templates use find_atlas. Materials are parsed here, the other classes by their own types.
 */
#include "assets/loading/asset_decoder.h"

#include <stdexcept>

#include "assets/effects/shader_manager.h"
#include "assets/loading/asset_bundle_load_utility.h"
#include "assets/loading/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/template/template.h"

namespace {

// The first line names the shader. Each further one is "property=number" or "property=#colour".
std::shared_ptr<Material> DecodeMaterial(std::string_view text) {
  const std::vector<std::string_view> lines = Split(Trim(text), '\n');
  const Shader* shader = ShaderManager::FindShader(Trim(lines.front()));
  // An unknown shader gives null, whereas a malformed setting below throws, so callers must handle
  // both.
  if (!shader) return nullptr;
  auto material = std::make_shared<Material>(*shader);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> setting = Split(lines[i], '=');
    // A blank line between settings throws as well, and so does "a=b=c", which splits into three
    // parts.
    if (setting.size() != 2) throw std::runtime_error("a setting is not name=value");
    // The colour is tried first because std::stof throws on text such as "#ff0000". It skips
    // leading spaces and ignores what follows the number, so " 0.5 " reads as 0.5.
    if (const std::optional<Color> color = Color::Parse(Trim(setting[1]))) {
      material->SetColor(Trim(setting[0]), *color);
    } else {
      material->SetFloat(Trim(setting[0]), std::stof(std::string(setting[1])));
    }
  }
  return material;
}

}  // namespace

Asset DecodeAsset(std::string_view asset_name, AssetClass asset_class, std::string bytes,
                  const AtlasLookup& find_atlas) {
  const std::string name(AssetBundleLoadUtility::Stem(asset_name));
  switch (asset_class) {
    case AssetClass::Template: return Template::Parse(bytes, name, find_atlas);
    case AssetClass::Texture: return Texture::Deferred(std::move(bytes), name);
    case AssetClass::Sprite: return Sprite::FromTexture(Texture::Deferred(std::move(bytes), name));
    case AssetClass::AudioClip: return std::make_shared<AudioClip>(name, bytes);
    case AssetClass::Material: return DecodeMaterial(bytes);
    case AssetClass::Text: return std::make_shared<TextAsset>(name, std::move(bytes));
    // These are not made from one file's bytes, so they fall through to null.
    case AssetClass::Atlas:
    case AssetClass::Bundle:
    case AssetClass::Dictionary: break;
  }
  return nullptr;
}
