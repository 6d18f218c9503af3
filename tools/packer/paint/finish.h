// The finish of a layer: its fill, its borders, its lighting and how it meets what lies below.
#pragma once

#include <optional>

#include "tools/packer/attributes.h"
#include "tools/packer/paint/brush.h"
#include "tools/packer/paint/surface.h"

class Finish {
 public:
  Finish(Attributes& attributes, const Frame& frame);

  // How far from the edge, in pixels, the finish looks or paints.
  float Reach() const;
  // False when a picture can be finished without knowing where its edge is.
  bool NeedsEdge() const;
  // True when the finish changes nothing about a picture.
  bool IsPlain() const;

  // The share of a pixel that a shape with this finish covers.
  float ShapeCoverage(float distance) const;
  void FillShape(Surface& body) const;
  // Turns, greys, tints or repaints a picture's colours.
  void Recolor(Surface& picture) const;
  // Adds what lies inside the edge: grain, inner shadow, bevel, gloss and stroke.
  void Decorate(Surface& body, const DistanceField& edge) const;
  // Lays the body on the target over its shadow, glow and outline. `edge` may be null unless
  // NeedsEdge().
  void Compose(const Surface& body, const DistanceField* edge, Surface& target) const;

 private:
  enum class Blend { kOver, kAdd, kErase };
  struct Band {
    float width;
    Brush brush;
  };
  struct Shade {
    float Reach() const { return glm::length(offset) + blur; }
    // How much of the softened, shifted shape covers a pixel.
    float At(const DistanceField& edge, int x, int y) const;

    Vec2 offset;
    float blur;
    Ink ink;
  };

  static std::optional<Band> ReadBand(Attributes& attributes, std::string_view name, const Frame&);
  static std::optional<Shade> ReadShade(Attributes& attributes, std::string_view name, bool moves);
  Ink Lighting(const DistanceField& edge, int x, int y) const;
  Ink Surround(const DistanceField& edge, int x, int y) const;

  Affine to_frame_;
  float height_;
  std::optional<Brush> fill_;
  std::optional<Band> stroke_;
  std::optional<Band> outline_;
  std::optional<Shade> shadow_;
  std::optional<Shade> glow_;
  std::optional<Shade> inner_;
  std::optional<Color> tint_;
  float blur_, bevel_, gloss_, grain_, hue_, saturation_, opacity_;
  Blend blend_ = Blend::kOver;
};
