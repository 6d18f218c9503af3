// The triangles of one graphic, in the space of its node.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/texture.h"

struct Vertex {
  Vec2 position{};
  Color color;
  Vec2 uv{};  // From the texture's top left (0, 0) to its bottom right (1, 1).
};

class Mesh {
 public:
  // A stretch of triangles that share a texture, or have none.
  struct Run {
    std::shared_ptr<Texture> texture;
    int first_vertex = 0;
    int vertex_count = 0;
    int first_index = 0;  // Indices count from `first_vertex`.
    int index_count = 0;
  };

  void Clear();

  // For what is added from now on. A mesh starts without a texture.
  void UseTexture(const std::shared_ptr<Texture>& texture);
  // Returns the number that AddTriangle knows it by, until the texture changes.
  int AddVertex(Vec2 position, Color color, Vec2 uv = {});
  void AddTriangle(int a, int b, int c);

  // Adds the corners top left, top right, bottom right, bottom left. `uv.min` goes with `area.min`.
  void AddQuad(const Rect& area, Color color, const Rect& uv = {});
  void AddPicture(const Rect& area, Color color, const std::shared_ptr<Texture>& texture,
                  PixelRect region);

  std::span<Vertex> Vertices() { return vertices_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const int> Indices() const { return indices_; }
  std::span<const Run> Runs() const { return runs_; }
  Rect Bounds() const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
};

// The texture coordinates of a region, with its bottom left corner as `min`.
Rect UvOf(const Texture& texture, PixelRect region);
