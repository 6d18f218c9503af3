/*
 * Turns a look into a material through a table from ShaderType to shader name, and finds shaders
 * by name. Built-in shaders are searched first, then the aliases that InitShaders reads from the
 * holder template, so an alias can't replace a built-in name. An alias is unknown until
 * InitShaders has run.
 */
#include "assets/effects/shader_manager.h"

#include <array>

#include "assets/asset_resource_manager.h"
#include "assets/effects/shown_components.h"
#include "assets/pools/stopwatch_item.h"
#include "engine/base/log.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace {

constexpr std::string_view kHolderTemplate = "assets/gameassets/firstload/shadersholder";
constexpr std::string_view kStraightAlpha = "_STRAIGHT_ALPHA_INPUT";

struct Look {
  std::string_view shader;
  bool straight_alpha = false;
};

// Indexed by the value of ShaderType, so the rows must keep the order of the enum: White2, 3, and
// ColorFill, 5, share a shader and take straight alpha.
constexpr std::array<Look, static_cast<std::size_t>(ShaderType::Count)> shaderNames = {{
    {""},
    {kGreyShader},
    {kWhiteShader},
    {kSkeletonFillShader, true},
    {kBlendShader},
    {kSkeletonFillShader, true},
    {kSkeletonShader, true},
    {kGreyShader},
    {kTintedGreyShader},
    {kAdditiveShader},
}};

struct HeldShaders {
  StringMap<const Shader*> shaderHolder;
};

const Shader* Lookup(std::string_view name) {
  if (const Shader* built_in = FindShader(name)) return built_in;
  const auto& held = Service<HeldShaders>().shaderHolder;
  const auto found = held.find(name);
  return found == held.end() ? nullptr : found->second;
}

std::shared_ptr<Material> NewMaterial(const Look& look) {
  const Shader* shader = Lookup(look.shader);
  // An unknown name gives no material, and SetEffect hands that null on to the graphic.
  if (!shader) return nullptr;
  auto material = std::make_shared<Material>(*shader);
  if (look.straight_alpha) material->EnableKeyword(kStraightAlpha);
  return material;
}

}  // namespace

void ShaderManager::SetEffect(const Ref<Node>& target, ShaderType type) {
  const auto index = static_cast<std::size_t>(type);
  // Count and values beyond it are turned away, as is a negative one, which becomes huge in the
  // cast.
  if (index >= shaderNames.size()) return;
  for (const Ref<Graphic>& graphic : ShownComponents<Graphic>(*target)) {
    if (!graphic.As<Label>()) graphic->SetMaterial(NewMaterial(shaderNames[index]));
  }
}

const Shader* ShaderManager::FindShader(std::string_view name) {
  const Shader* shader = Lookup(name);
  if (!shader) LogError("###shader not find {0}", name);
  return shader;
}

// The engine's shaders need no compiling, so there is nothing to warm up.
void ShaderManager::InitShaders() {
  const StopwatchItem watch(StopwatchUseType::OneFrame, true);
  const Ref<Node> root = Instantiate(ResourcesManager::Instance().LoadSceneObject(kHolderTemplate));
  LogInfo("******load shader hold {0}", watch.ElapsedMilliseconds());
  if (!root) return;
  for (const std::string& entry : root->Require<ShadersHolder>()->List) {
    const std::vector<std::string_view> names = Split(entry, '=');
    // The entry a=b stores the shader b under the name a. As b is looked up among the aliases too,
    // it may come from an earlier entry.
    if (const Shader* shader = FindShader(Trim(names.back()))) {
      Service<HeldShaders>().shaderHolder.emplace(Trim(names.front()), shader);
    }
  }
  root->Destroy();
}

void ShadersHolder::Describe(Fields& fields) { fields("List", List); }
