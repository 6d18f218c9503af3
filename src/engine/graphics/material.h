// Looks that a graphic can be given. A shader here is only a name for one of a few fixed effects.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/strings.h"

struct Shader {
  enum class Effect {
    kNone,
    kGrey,        // The picture and its tint lose their colour.
    kTintedGrey,  // Only the picture does.
    kFill,        // The fill colour covers the picture, as strongly as the fill phase says.
    kAdditive,
  };

  std::string_view name;
  Effect effect;
};

inline constexpr std::string_view kGreyShader = "UI/ImageGray";
inline constexpr std::string_view kTintedGreyShader = "UI/ImageGrayAndColor";
inline constexpr std::string_view kWhiteShader = "UI/White";
inline constexpr std::string_view kBlendShader = "UI/BlendImageEffect";
inline constexpr std::string_view kAdditiveShader = "Particles/Additive";
inline constexpr std::string_view kSkeletonShader = "Skeleton/Graphic";
inline constexpr std::string_view kSkeletonFillShader = "Skeleton/Fill";
// For a label's letters: its material's settings give them a face gradient, an outline and a glow
// (Label::SetLettering).
inline constexpr std::string_view kLetteringShader = "Text/Lettering";

// Null for an unknown name.
const Shader* FindShader(std::string_view name);

// A shader with its settings. Graphics may share one.
class Material {
 public:
  // The settings that affect drawing. Others are only stored.
  static constexpr std::string_view kFillPhase = "_FillPhase";
  static constexpr std::string_view kFillColor = "_FillColor";
  static constexpr std::string_view kAlpha = "_Alpha";

  explicit Material(const Shader& shader);
  // Null for an unknown shader.
  static std::shared_ptr<Material> Create(std::string_view shader_name);

  const Shader& GetShader() const { return *shader_; }
  void SetShader(const Shader& shader);

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float otherwise = 0) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;  // White when never set.
  void SetColor(std::string_view name, Color value);

  bool HasKeyword(std::string_view keyword) const { return keywords_.contains(keyword); }
  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }

 private:
  const Shader* shader_;
  StringMap<float> floats_;
  StringMap<Color> colors_;
  std::set<std::string, std::less<>> keywords_;
};
