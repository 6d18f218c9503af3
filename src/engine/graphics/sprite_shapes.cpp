/*
 * Turns a sprite and a rectangle into the triangles of a mesh. Each shape that draws first sets
 * the mesh's texture through UseSprite, then adds geometry that samples it. Stretched, sliced and
 * tiled shapes go through AddPiece, which cuts them to the window; a partial sector adds its own
 * triangles, uncut. On the canvas y grows upwards, but a uv rectangle's min.y is the larger one.
 */
#include "engine/graphics/sprite_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kMostTilesPerSide = 128;

Rect UseSprite(Mesh& mesh, const Sprite* sprite) {
  const bool textured = sprite && sprite->texture;
  mesh.UseTexture(textured ? sprite->texture : nullptr);
  return textured ? UvOf(*sprite->texture, sprite->region) : Rect{};
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

// The software renderer paints a quad plain when it shows less than one texel across.
Rect AtLeastOneTexel(Rect uv, const Sprite* sprite) {
  if (!sprite || !sprite->texture) return uv;
  const Vec2 texel = 1.01F / Vec2(sprite->texture->Width(), sprite->texture->Height());
  uv.max.x = std::max(uv.max.x, uv.min.x + texel.x);
  // The vertical coordinate falls from min.y to max.y, so min.y is the end to raise.
  uv.min.y = std::max(uv.min.y, uv.max.y + texel.y);
  return uv;
}

void AddPiece(Mesh& mesh, const SpriteShape& shape, const Rect& piece, const Rect& uv) {
  const Rect shown = piece.Intersection(shape.window);
  if (shown.IsEmpty()) return;
  // Measured over the whole piece, so that a cut piece shows part of its picture instead of
  // squeezing it: with the left quarter cut off, uv starts a quarter of the way along.
  const auto uv_at = [&](Vec2 point) { return PointIn(uv, (point - piece.min) / piece.Size()); };
  const Rect cut_uv{uv_at(shown.min), uv_at(shown.max)};
  mesh.AddQuad(shown, shape.color, shown == piece ? uv : AtLeastOneTexel(cut_uv, shape.sprite));
}

}  // namespace

void SpriteShape::AddStretched(Mesh& mesh) const {
  AddPiece(mesh, *this, area, UseSprite(mesh, sprite));
}

void SpriteShape::AddSliced(Mesh& mesh, float border_scale) const {
  if (!sprite || !sprite->HasBorder() || sprite->region.IsEmpty()) return AddStretched(mesh);
  const Rect uv = UseSprite(mesh, sprite);
  const Vec2 low(sprite->border.left, sprite->border.bottom);
  const Vec2 high(sprite->border.right, sprite->border.top);
  // The 1 avoids dividing by zero where there is no border. Borders of 10 and 10 across a width of
  // 10 give 0.5, so each shrinks to 5 and the empty middle column is skipped.
  const Vec2 room = area.Size() / glm::max(low + high, 1.0F);
  const float scale = std::min({sprite->scale * border_scale, room.x, room.y});
  const Vec2 texel = uv.Size() / Vec2(sprite->region.width, sprite->region.height);

  const std::array cuts = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array uv_cuts = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      AddPiece(mesh, *this, cell(cuts), cell(uv_cuts));
    }
  }
}

void SpriteShape::AddTiled(Mesh& mesh, float tile_scale) const {
  if (!sprite || area.IsEmpty()) return AddStretched(mesh);
  const Rect uv = UseSprite(mesh, sprite);
  // The lower limit bounds the number of quads when tiles are tiny. An area 100 wide with tiles of
  // 30 takes 4 columns, the last reaching 20 past the edge for the window to cut.
  const Vec2 tile = glm::max(sprite->NativeSize() * tile_scale, area.Size() / kMostTilesPerSide);
  const Vec2 count = glm::ceil(area.Size() / tile);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = area.min + tile * Vec2(column, row);
      AddPiece(mesh, *this, {corner, corner + tile}, uv);
    }
  }
}

void SpriteShape::AddSector(Mesh& mesh, float from, float sweep) const {
  if (!(sweep > 0)) return;
  if (sweep >= 1) return AddStretched(mesh);
  const Rect uv = UseSprite(mesh, sprite);
  const auto add_vertex = [&](Vec2 fraction) {
    return mesh.AddVertex(PointIn(area, fraction), color, PointIn(uv, fraction));
  };
  const auto add_rim = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the larger part moves the point from the circle out to the square: at an eighth
    // of a turn, (0.71, 0.71) becomes (1, 1), the top right corner.
    return add_vertex(0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
  };

  // A fan with a spoke at every eighth of a turn, so that it reaches into the corners.
  const int centre = add_vertex({0.5F, 0.5F});
  int previous = add_rim(from);
  for (float turns = from; turns < from + sweep;) {
    // Adding 1 moves on even from an exact eighth, or the loop would not end. From 0.1 with a
    // sweep of 0.2, the spokes are at 0.1, 0.125, 0.25 and 0.3.
    turns = std::min((std::floor(turns * 8) + 1) / 8, from + sweep);
    const int next = add_rim(turns);
    mesh.AddTriangle(centre, previous, next);
    previous = next;
  }
}
