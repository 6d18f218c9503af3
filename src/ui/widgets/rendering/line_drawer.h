// Draws straight lines in its node's own space, in its colour (clear at first) and with the
// material of held lines, which it takes when it starts.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/graphic.h"

class LineDrawer final : public Graphic {
 public:
  static constexpr std::string_view kMaterialPath = "assets/gameassets/Materials/SceneHoldLine";

  LineDrawer();

  // Each two points are one segment.
  void SetVertices(std::vector<Vec2> vertices);
  void SetVertices(std::vector<Vec2> vertices, std::shared_ptr<Material> material);
  const std::vector<Vec2>& Vertices() const { return m_vertices; }
  // Also the material's "_Color".
  void SetColor(Color color);
  void Clear() { SetVertices({}); }
  bool Active() const { return IsEnabled(); }
  void SetActive(bool active) { SetEnabled(active); }
  // Lines are drawn only while this is on, with a material and with two points or more.
  bool m_draw = true;

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void BuildMesh(Mesh& mesh) override;

  std::vector<Vec2> m_vertices;
  float thickness_ = 2;
};

struct Line {
  // The point of the line p1-p2 that is straight above or below the line p3-p4, where y is the
  // height. Nothing when the two are parallel seen from above.
  static std::optional<Vec3> GetCrossPointY(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
};
