/*
 * Maps shader names to fixed effects and stores the named settings of a material. Create looks a
 * name up in the table and gives null if it is not there. Changes to the shader, numbers or
 * colours mark the scene, since graphics may share the material.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace {

// Materials keep pointers into this table, which lasts as long as the program. A name with kNone
// is known, so it makes a material, but asks for no effect.
constexpr Shader kShaders[] = {
    {kGreyShader, Shader::Effect::kGrey},         {kTintedGreyShader, Shader::Effect::kTintedGrey},
    {kWhiteShader, Shader::Effect::kFill},        {kBlendShader, Shader::Effect::kNone},
    {kAdditiveShader, Shader::Effect::kAdditive}, {kSkeletonShader, Shader::Effect::kNone},
    {kSkeletonFillShader, Shader::Effect::kFill}, {kLetteringShader, Shader::Effect::kNone},
};

}  // namespace

const Shader* FindShader(std::string_view name) {
  const Shader* found = std::ranges::find(kShaders, name, &Shader::name);
  return found == std::end(kShaders) ? nullptr : found;
}

Material::Material(const Shader& shader) : shader_(&shader) {
  // The other fill shader starts without a phase, which GetFloat reports as 0 unless told
  // otherwise.
  if (shader.name == kWhiteShader) SetFloat(kFillPhase, 1);
}

std::shared_ptr<Material> Material::Create(std::string_view shader_name) {
  const Shader* shader = FindShader(shader_name);
  return shader ? std::make_shared<Material>(*shader) : nullptr;
}

void Material::SetShader(const Shader& shader) {
  // Only the address is kept, so the shader must outlive the material.
  shader_ = &shader;
  Scene::MarkChanged();
}

void Material::SetFloat(std::string_view name, float value) {
  floats_[std::string(name)] = value;
  Scene::MarkChanged();
}

void Material::SetColor(std::string_view name, Color value) {
  colors_[std::string(name)] = value;
  Scene::MarkChanged();
}

bool Material::HasProperty(std::string_view name) const {
  // A number that was set to 0 counts as present, though GetFloat gives 0 for a missing one too.
  return floats_.contains(name) || colors_.contains(name);
}

float Material::GetFloat(std::string_view name, float otherwise) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? otherwise : found->second;
}

Color Material::GetColor(std::string_view name) const {
  const auto found = colors_.find(name);
  return found == colors_.end() ? kWhite : found->second;
}
