/*
 * Builds signed distance fields, negative inside a shape and positive outside. MeasureOutline
 * measures the edges of contours directly, working in squared distances until all edges are done.
 * MeasurePicture has only alpha to go by, so it seeds the cells near the silhouette and lets
 * Spread carry the distances onwards, once for each side.
 */
#include "tools/packer/paint/distance_field.h"

#include <numbers>
#include <utility>

namespace {

// The start value of cells that no edge has reached yet; a picture without visible pixels keeps it
// throughout.
constexpr float kFar = 1e6;

// Lowers the squared distances of the pixels within reach of one edge.
void MeasureEdge(Vec2 from, Vec2 to, float reach, DistanceField& squared) {
  const PixelRect area =
      AreaAround({glm::min(from, to), glm::max(from, to)}, reach, squared.Area());
  const PixelRect& limit = squared.Area();
  const Vec2 edge = to - from;
  // Dotting an offset with this gives the share of the way along the edge. For edge (4, 0) and
  // offset (1, 3) it is 0.25, which leaves a gap of (0, 3) and a squared distance of 9. The lower
  // bound lets an edge of no length count as a point.
  const Vec2 scaled = edge / std::max(glm::dot(edge, edge), 1e-9F);
  const int right = std::min(area.x + area.width, limit.x + limit.width);
  const int bottom = std::min(area.y + area.height, limit.y + limit.height);
  for (int y = std::max(area.y, limit.y); y < bottom; ++y) {
    for (int x = std::max(area.x, limit.x); x < right; ++x) {
      const Vec2 offset = PixelCenter(x, y) - from;
      const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, scaled));
      squared.At(x, y) = std::min(squared.At(x, y), glm::dot(gap, gap));
    }
  }
}

void NegateInside(const std::vector<Contour>& contours, DistanceField& field) {
  const PixelRect& area = field.Area();
  std::vector<float> crossings;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const float row = PixelCenter(0, y).y;
    crossings.clear();
    for (const Contour& contour : contours) {
      Vec2 from = contour.back();
      for (const Vec2 to : contour) {
        // Counting one end as inclusive makes a corner that lies on the row count once where the
        // outline passes through it. It also leaves out level edges, which would divide by zero.
        if ((from.y <= row) != (to.y <= row)) {
          crossings.push_back(glm::mix(from.x, to.x, (row - from.y) / (to.y - from.y)));
        }
        from = to;
      }
    }
    std::ranges::sort(crossings);
    size_t passed = 0;
    for (int x = area.x; x < area.x + area.width; ++x) {
      while (passed < crossings.size() && crossings[passed] < PixelCenter(x, y).x) ++passed;
      // An odd number of crossings to the left means inside, so where two contours overlap there
      // is a hole.
      if (passed % 2) field.At(x, y) = -field.At(x, y);
    }
  }
}

// Lets each cell take a neighbour's distance plus the way there, in one sweep down and one up.
void Spread(DistanceField& field) {
  struct Step {
    int x, y;
    float length;
  };
  constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
  // Without the knight's moves, a cell two across and one down would get 2.414 instead of 2.236.
  constexpr float kKnight = 2.236F;
  constexpr Step kSteps[] = {{1, 0, 1},          {0, 1, 1},       {1, 1, kDiagonal},
                             {-1, 1, kDiagonal}, {2, 1, kKnight}, {-2, 1, kKnight},
                             {1, 2, kKnight},    {-1, 2, kKnight}};
  const PixelRect& area = field.Area();
  // The second sweep mirrors both the order and the steps, so a cell always looks at neighbours
  // that its sweep has already visited.
  for (const int way : {1, -1}) {
    for (int row = 0; row < area.height; ++row) {
      const int y = area.y + (way > 0 ? row : area.height - 1 - row);
      for (int column = 0; column < area.width; ++column) {
        const int x = area.x + (way > 0 ? column : area.width - 1 - column);
        float& cell = field.At(x, y);
        for (const Step& step : kSteps) {
          if (!field.Contains(x - way * step.x, y - way * step.y)) continue;
          cell = std::min(cell, field.At(x - way * step.x, y - way * step.y) + step.length);
        }
      }
    }
  }
}

}  // namespace

DistanceField MeasureOutline(const Outline& outline, const PixelRect& area, float reach) {
  const bool is_line = outline.pen_width > 0;
  // A line is measured from its middle: with a pen of 6 and a reach of 10, distances run to 13,
  // and taking off 3 below leaves 10.
  reach += outline.pen_width / 2;
  DistanceField field(area, reach * reach);
  for (const Contour& contour : outline.contours) {
    // A closed shape starts with the edge from its last point to its first. An open line starts
    // with an edge of no length instead. Either way a contour needs at least one point.
    Vec2 from = is_line ? contour.front() : contour.back();
    for (const Vec2 to : contour) MeasureEdge(std::exchange(from, to), to, reach, field);
  }
  field.ForEach([&](int, int, float& cell) { cell = std::sqrt(cell) - outline.pen_width / 2; });
  // The signs come last, since a negative square would have no root.
  if (!is_line) NegateInside(outline.contours, field);
  return field;
}

DistanceField MeasurePicture(const Surface& picture) {
  constexpr float kFaint = 0.15F;
  DistanceField outside(picture.Area(), kFar);
  DistanceField inside(picture.Area(), kFar);
  outside.ForEach([&](int x, int y, float& cell) {
    const float alpha = picture.At(x, y).a;
    // Alpha is read as coverage: at 0.75 the edge lies a quarter pixel beyond the centre, so the
    // cell starts at -0.25. An empty pixel beside a solid one gets -0.5 + 1 = 0.5 from Spread.
    if (alpha > kFaint) cell = 0.5F - alpha;
    if (alpha < 1 - kFaint) inside.At(x, y) = alpha - 0.5F;
  });
  Spread(outside);
  Spread(inside);
  outside.ForEach([&](int x, int y, float& cell) {
    if (picture.At(x, y).a > 0.5F) cell = -inside.At(x, y);
  });
  return outside;
}
