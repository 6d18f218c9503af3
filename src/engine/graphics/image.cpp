/*
 * Builds the mesh of a sprite in three steps: PictureRect chooses the area, the fill settings cut
 * it down, and the mode decides how the sprite covers the rest. Setters store a value and
 * invalidate the mesh, so several changes before the next draw cost one rebuild.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/sprite_shapes.h"
#include "engine/scene/fields.h"

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  // Goes up even when the same sprite, or none, is set.
  ++sprite_revision_;
  InvalidateMesh();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  GetNode().SetAutoSize(false, false);
  GetNode().SetSize(sprite_->NativeSize());
}

void Image::SetMode(Mode mode) {
  mode_ = mode;
  InvalidateMesh();
}

void Image::SetKeepAspect(bool keep) {
  keep_aspect_ = keep;
  InvalidateMesh();
}

void Image::SetFillAmount(float amount) {
  amount = amount > 0 ? std::min(amount, 1.0F) : 0;  // Not clamp: 0 / 0 must give 0.
  if (std::exchange(fill_amount_, amount) != amount) InvalidateMesh();
}

void Image::SetFillDirection(FillDirection direction) {
  fill_direction_ = direction;
  InvalidateMesh();
}

void Image::Describe(Fields& fields) {
  // Marks the mesh stale before the fields below are written, which is early enough because it is
  // rebuilt only when next asked for.
  Graphic::Describe(fields);
  fields("sprite", sprite_);
  fields("mode", mode_, {"sliced", "simple", "tiled"});
  fields("border-scale", border_scale_);
  fields("keep-aspect", keep_aspect_);
  fields("fill-amount", fill_amount_);
  fields("fill-direction", fill_direction_,
         {"right", "left", "up", "down", "clockwise", "anticlockwise"});
}

Rect Image::PictureRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!keep_aspect_ || !sprite_ || sprite_->region.IsEmpty()) return rect;
  const Vec2 room = rect.Size() / sprite_->NativeSize();
  // The tighter axis decides: a 100 by 50 sprite in a 200 by 200 node has room for 2 and 4 times
  // its size, so it becomes 200 by 100.
  const Vec2 size = sprite_->NativeSize() * std::min(room.x, room.y);
  // The node's origin is its pivot, so the smaller picture is laid out around that point.
  return {-size * GetNode().Pivot(), size - size * GetNode().Pivot()};
}

void Image::BuildMesh(Mesh& mesh) {
  SpriteShape shape{sprite_.get(), MeshColor(), PictureRect()};
  // At a fill of 0.25, a picture 200 wide hides 150, taken from the side towards which it grows.
  const Vec2 hidden = shape.area.Size() * (1 - fill_amount_);
  switch (fill_direction_) {
    case FillDirection::kRight: shape.window.max.x -= hidden.x; break;
    case FillDirection::kLeft: shape.window.min.x += hidden.x; break;
    case FillDirection::kUp: shape.window.max.y -= hidden.y; break;
    case FillDirection::kDown: shape.window.min.y += hidden.y; break;
    case FillDirection::kClockwise: return shape.AddSector(mesh, 0, fill_amount_);
    // Starts a quarter turn before the top for 0.25 and ends at the top. Round fills return here,
    // so the mode has no effect on them.
    case FillDirection::kAnticlockwise: return shape.AddSector(mesh, -fill_amount_, fill_amount_);
  }
  switch (mode_) {
    case Mode::kSliced: return shape.AddSliced(mesh, border_scale_);
    case Mode::kSimple: return shape.AddStretched(mesh);
    case Mode::kTiled: return shape.AddTiled(mesh, border_scale_);
  }
}
