// Draws straight lines in its node's own space.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/graphic.h"

class LineDrawer final : public Graphic {
 public:
  LineDrawer() { SetRaycastTarget(false); }

  // Each two points are one segment.
  void SetVertices(std::vector<Vec2> vertices);
  const std::vector<Vec2>& Vertices() const { return m_vertices; }
  void SetColor(Color color) { SetTint(color); }
  void Clear() { SetVertices({}); }

  void Describe(Fields& fields) override;

 private:
  void BuildMesh(Mesh& mesh) override;

  std::vector<Vec2> m_vertices;
  float thickness_ = 2;
};

struct Line {
  // The point of the line p1-p2 that is straight above or below the line p3-p4, where y is the
  // height. Nothing when the two are parallel seen from above.
  static std::optional<Vec3> GetCrossPointY(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
};
