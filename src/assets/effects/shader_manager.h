// The looks that graphics can be given: grey for what is locked, white and colour for flashes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/node.h"

enum class ShaderType {
  None = 0,
  Gray = 1,
  White = 2,
  White2 = 3,
  Blend = 4,
  ColorFill = 5,
  ColorGraphic = 6,
  ImageGray = 7,
  ImageGrayAndColor = 8,
  Additive = 9,
  Count = 10,
};

struct ShaderNames {
  static constexpr std::string_view ImageGray = kGreyShader;
  static constexpr std::string_view ImageGrayAndColor = kTintedGreyShader;
};

struct ShaderManager {
  // Gives each shown graphic at or below `target`, labels apart, its own material of that look.
  static void SetEffect(const Ref<Node>& target, ShaderType type);
  // Null, with an error line, when there is none.
  static const Shader* FindShader(std::string_view name);
  // Once at start-up, after the resource manager: learns the shaders that the content brings.
  static void InitShaders();
};

// Names further shaders, each as "name=one of the engine's shaders".
class ShadersHolder final : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<std::string> List;
};
