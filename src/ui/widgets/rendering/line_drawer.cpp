/*
 * Turns pairs of points into thin quads. Setting points only stores them and invalidates the mesh,
 * which BuildMesh fills later, provided there is a material. Line is a separate helper that
 * crosses two lines seen from above.
 */
#include "ui/widgets/rendering/line_drawer.h"

#include "assets/loading/resources_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/scene/fields.h"

LineDrawer::LineDrawer() {
  SetRaycastTarget(false);
  SetTint(kClear);
}

void LineDrawer::OnStart() {
  const std::shared_ptr<Material> held = ResourcesManager::Instance().LoadMaterial(kMaterialPath);
  if (!held) return LogError("LineDrawer missing Material");
  // A copy of its own, so that its colour is its own.
  SetMaterial(std::make_shared<Material>(*held));
  // A colour set before the start may have reached only the tint, so it is passed on to the new
  // material here.
  SetColor(Tint());
}

void LineDrawer::SetVertices(std::vector<Vec2> vertices) {
  m_vertices = std::move(vertices);
  InvalidateMesh();
}

void LineDrawer::SetVertices(std::vector<Vec2> vertices, std::shared_ptr<Material> material) {
  SetMaterial(std::move(material));
  SetVertices(std::move(vertices));
}

void LineDrawer::SetColor(Color color) {
  SetTint(color);
  if (GetMaterial()) GetMaterial()->SetColor("_Color", color);
}

void LineDrawer::BuildMesh(Mesh& mesh) {
  if (!m_draw || !GetMaterial()) return;
  for (size_t i = 1; i < m_vertices.size(); i += 2) {
    const Vec2 from = m_vertices[i - 1];
    const Vec2 to = m_vertices[i];
    // Normalizing a zero vector would give corners that are not numbers.
    if (from == to) continue;
    const Vec2 along = glm::normalize(to - from) * (thickness_ / 2);
    const Vec2 side(-along.y, along.x);
    const int first = mesh.AddVertex(from + side, MeshColor());
    for (const Vec2 corner : {to + side, to - side, from - side})
      mesh.AddVertex(corner, MeshColor());
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
  }
}

void LineDrawer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("points", m_vertices);
  fields("thickness", thickness_);
  fields("draw", m_draw);
}

std::optional<Vec3> Line::GetCrossPointY(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  const Vec3 other = p4 - p3;
  const float divisor = (p1.z - p2.z) * other.x - (p1.x - p2.x) * other.z;
  if (divisor == 0) return std::nullopt;
  // The factor is solved in x and z alone and is not held to 0..1, so the point may lie beyond p1
  // or p2. For p1 (2, 4, 0), p2 (0, 0, 0), p3 (1, 9, -1) and p4 (1, 9, 1) it is -2 / -4 = 0.5,
  // giving (1, 2, 0).
  return p2 + (p1 - p2) * ((other.x * (p4.z - p2.z) - (p4.x - p2.x) * other.z) / divisor);
}
