// A component that draws in its node's rectangle and can be hit by a pointer. A new kind of graphic
// overrides BuildMesh, and calls InvalidateMesh when its looks change.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/node.h"

class Graphic : public Component {
 public:
  Graphic() : Component(DrawRole::kGraphic) {}
  Color Tint() const { return tint_; }
  void SetTint(Color tint);
  float Alpha() const { return tint_.a; }
  void SetAlpha(float alpha);

  // Whether pointers hit it, however transparent it is.
  bool IsRaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool target) { raycast_target_ = target; }
  // For a point in the node's own space.
  virtual bool IsHitAt(Vec2 point) const;

  // Null is the plain look.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);
  // Shorthand for the grey material, or none.
  bool IsGrey() const;
  void SetGrey(bool grey) { SetMaterial(grey ? Material::Create(kGreyShader) : nullptr); }

  void InvalidateMesh();
  // Rebuilt only when something changed. The tint's alpha is not in it, so that fades are free.
  const Mesh& CurrentMesh(float pixels_per_unit = 1);
  // Whether its size on screen changed between the last two frames.
  bool IsZooming() const { return zooming_; }

  void Describe(Fields& fields) override;

 protected:
  // Draws the rectangle in MeshColor unless overridden. It must not change the scene.
  virtual void BuildMesh(Mesh& mesh);
  Color MeshColor() const { return tint_.WithAlpha(1); }

  // A mesh that is made for one size on screen is rebuilt when that changes.
  virtual bool IsPixelExact() const { return false; }
  float PixelsPerUnit() const { return built_pixels_per_unit_; }

 private:
  void Rebuild();

  Color tint_;
  std::shared_ptr<Material> material_;
  bool raycast_target_ = true;

  Mesh mesh_;
  bool mesh_stale_ = true;
  Rect built_rect_;
  float built_pixels_per_unit_ = 1;
  float drawn_pixels_per_unit_ = 0;
  std::int64_t drawn_frame_ = INT64_MIN;
  bool zooming_ = false;
};

// Catches pointers without drawing anything.
class HitArea final : public Graphic {
  void BuildMesh(Mesh& mesh) override {}
};

// The same within the ellipse that fills its rectangle: for a round picture, whose corners would
// otherwise take the pointers meant for what lies beside it.
class RoundHitArea final : public Graphic {
 public:
  bool IsHitAt(Vec2 point) const override;

 private:
  void BuildMesh(Mesh& mesh) override {}
};

// Reworks the mesh of the graphic on the same node, each time that is built.
class MeshEffect : public Component {
 public:
  virtual void Modify(Mesh& mesh) = 0;

 protected:
  void InvalidateMesh();
  void OnEnable() override { InvalidateMesh(); }
  void OnDisable() override { InvalidateMesh(); }
};
