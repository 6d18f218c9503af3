/*
 * Keeps a cached mesh for each graphic and rebuilds it on demand. Changes only mark the mesh or
 * the scene; CurrentMesh then compares the rectangle and the scale with those of the last build
 * and calls Rebuild if needed, which runs BuildMesh and then the enabled effects of the node in
 * component order.
 */
#include "engine/graphics/graphic.h"

#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/guard.h"
#include "engine/graphics/field_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace {

// While a graphic zooms, its pixel-exact mesh is stretched up to this far before it is rebuilt.
constexpr float kLargestStretch = 1.5F;

bool IsSameScale(float a, float b) { return std::abs(a - b) <= 1e-4F * a; }

}  // namespace

void Graphic::SetTint(Color tint) {
  // MeshColor still gives the old tint here, so the new one must be stored last.
  if (tint.WithAlpha(1) != MeshColor()) InvalidateMesh();
  if (tint.a != tint_.a) Scene::MarkChanged();
  tint_ = tint;
}

void Graphic::SetAlpha(float alpha) {
  if (std::exchange(tint_.a, alpha) != alpha) Scene::MarkChanged();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  Scene::MarkChanged();
}

void Graphic::InvalidateMesh() {
  mesh_stale_ = true;
  Scene::MarkChanged();
}

bool Graphic::IsHitAt(Vec2 point) const { return GetNode().LocalRect().Contains(point); }

bool RoundHitArea::IsHitAt(Vec2 point) const {
  const Rect box = GetNode().LocalRect();
  const Vec2 half = box.Size() * 0.5F;
  // Keeps the divisions below from dividing by zero.
  if (half.x <= 0 || half.y <= 0) return false;
  const Vec2 centre = box.Center();
  const float x = (point.x - centre.x) / half.x;
  const float y = (point.y - centre.y) / half.y;
  // Scaled to a unit circle: in a 200 by 100 box, a point 80 right and 40 up of the centre gives
  // 0.64 + 0.64 = 1.28, a miss.
  return x * x + y * y <= 1;
}

bool Graphic::IsGrey() const {
  if (!material_) return false;
  const Shader::Effect effect = material_->GetShader().effect;
  return effect == Shader::Effect::kGrey || effect == Shader::Effect::kTintedGrey;
}

const Mesh& Graphic::CurrentMesh(float pixels_per_unit) {
  const bool was_just_drawn = std::exchange(drawn_frame_, Clock::Frame()) == Clock::Frame() - 1;
  const float last_pixels_per_unit = std::exchange(drawn_pixels_per_unit_, pixels_per_unit);
  zooming_ = was_just_drawn && !IsSameScale(pixels_per_unit, last_pixels_per_unit);

  // With a mesh built at scale 1, a zoom through 1.4 keeps it and one that reaches 1.6 rebuilds
  // it. Once the scale holds still at 1.4, the strict comparison applies and the mesh is rebuilt
  // to fit.
  const bool is_blurred = zooming_ ? pixels_per_unit > built_pixels_per_unit_ * kLargestStretch
                                   : !IsSameScale(pixels_per_unit, built_pixels_per_unit_);
  const Rect rect = GetNode().LocalRect();
  if (mesh_stale_ || rect != built_rect_ || (is_blurred && IsPixelExact())) {
    // Stored before the build, because BuildMesh may read PixelsPerUnit.
    built_rect_ = rect;
    built_pixels_per_unit_ = pixels_per_unit;
    Rebuild();
  }
  return mesh_;
}

void Graphic::Rebuild() {
  // Cleared first, so a build that fails is not repeated until something changes, and an
  // invalidation during the build is kept.
  mesh_stale_ = false;
  mesh_.Clear();
  Guarded("building a mesh", [this] {
    BuildMesh(mesh_);
    for (const auto& component : GetNode().PeekComponents()) {
      auto* effect = dynamic_cast<MeshEffect*>(component.get());
      if (effect && effect->IsEnabled()) effect->Modify(mesh_);
    }
  });
}

void Graphic::BuildMesh(Mesh& mesh) { mesh.AddQuad(GetNode().LocalRect(), MeshColor()); }

void Graphic::Describe(Fields& fields) {
  fields("color", tint_);
  fields("material", material_);
  fields("raycast", raycast_target_);
  InvalidateMesh();  // The caller may write to any of them.
}

void MeshEffect::InvalidateMesh() {
  if (Graphic* graphic = GetNode().Peek<Graphic>()) graphic->InvalidateMesh();
}
