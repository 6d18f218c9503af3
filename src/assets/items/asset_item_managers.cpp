/*
 * Makes one shared material on first request; while its shader is not found the result is null,
 * and the next call looks again.
 */
#include "assets/items/asset_item_managers.h"

#include "assets/effects/shader_manager.h"
#include "engine/graphics/material.h"

const std::shared_ptr<Material>& AssetItemManager_FirstLoad::GrayMaterial() {
  if (!gray_material_) {
    if (const Shader* shader = ShaderManager::FindShader(ShaderNames::ImageGray)) {
      gray_material_ = std::make_shared<Material>(*shader);
    }
  }
  return gray_material_;
}
