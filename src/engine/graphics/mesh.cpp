/*
 * Collects vertices and indices in shared arrays, divided into runs by texture. UseTexture opens a
 * run, AddVertex numbers vertices within it, and AddTriangle accepts only those numbers; quads and
 * pictures are built from these calls.
 */
#include "engine/graphics/mesh.h"

#include <stdexcept>

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void Mesh::UseTexture(const std::shared_ptr<Texture>& texture) {
  // Only the latest run is compared, so going back to an earlier texture opens a new one.
  if (!runs_.empty() && runs_.back().texture == texture) return;
  runs_.push_back({.texture = texture,
                   .first_vertex = static_cast<int>(vertices_.size()),
                   .first_index = static_cast<int>(indices_.size())});
}

int Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
  if (runs_.empty()) UseTexture(nullptr);
  vertices_.push_back({position, color, uv});
  // The count before the increment is the number: the first vertex after a change of texture is 0
  // again.
  return runs_.back().vertex_count++;
}

void Mesh::AddTriangle(int a, int b, int c) {
  // All three are checked before any is stored, so a throw leaves the mesh as it was.
  for (const int index : {a, b, c}) {
    if (runs_.empty() || index < 0 || index >= runs_.back().vertex_count) {
      throw std::out_of_range("a triangle names a vertex that its mesh does not have");
    }
  }
  indices_.insert(indices_.end(), {a, b, c});
  runs_.back().index_count += 3;
}

void Mesh::AddQuad(const Rect& area, Color color, const Rect& uv) {
  const int first = AddVertex({area.min.x, area.max.y}, color, {uv.min.x, uv.max.y});
  AddVertex(area.max, color, uv.max);
  AddVertex({area.max.x, area.min.y}, color, {uv.max.x, uv.min.y});
  AddVertex(area.min, color, uv.min);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void Mesh::AddPicture(const Rect& area, Color color, const std::shared_ptr<Texture>& texture,
                      PixelRect region) {
  // Adds nothing at all, rather than a plain quad.
  if (!texture) return;
  UseTexture(texture);
  AddQuad(area, color, UvOf(*texture, region));
}

Rect Mesh::Bounds() const {
  if (vertices_.empty()) return {};
  // Starts from a real vertex, as an empty rectangle would pull the origin into the bounds.
  Rect bounds{vertices_.front().position, vertices_.front().position};
  for (const Vertex& vertex : vertices_) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

Rect UvOf(const Texture& texture, PixelRect region) {
  // At least 1, so that a texture without a size does not divide by zero.
  const Vec2 size = glm::max(Vec2(texture.Width(), texture.Height()), 1.0F);
  // Regions count down from the top, so `min` has the larger v: the top left 32 by 32 of a 64 by
  // 64 texture gives (0, 0.5) to (0.5, 0).
  return {Vec2(region.x, region.y + region.height) / size,
          Vec2(region.x + region.width, region.y) / size};
}
