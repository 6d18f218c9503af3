/*
 * Turns a shape layer's attributes into contours of straight pieces. The builders work in the
 * frame's own coordinates, in pixels from its centre, and ReadOutline picks one by tag and moves
 * its points into the sprite in a single pass at the end. A builder must therefore leave to_sprite
 * alone. Curves from paths and rounded corners all go through AddCurve, while ellipses, stars and
 * regular polygons share Ring.
 */
#include "tools/packer/paint/shapes.h"

#include <numbers>

#include "engine/template/values.h"
#include "tools/packer/paint/noise.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kCurveSteps = 14;
// A multiple of four, so that the ellipse touches all four sides of its frame.
constexpr int kEllipseSteps = 96;
constexpr int kStepsPerPeak = 16;
constexpr size_t kMaxCoordinates = 2000;

// As y points down, 0 turns is right, 0.25 down, 0.5 left and 0.75 up.
Vec2 Direction(float turns) { return {std::cos(turns * kTurn), std::sin(turns * kTurn)}; }

// The Bezier curve from the contour's last point through the given control points.
void AddCurve(Contour& contour, const Contour& controls) {
  // The contour must already hold a point to start from.
  const Vec2 start = contour.back();
  for (int step = 1; step <= kCurveSteps; ++step) {
    Contour points{start};
    points.insert(points.end(), controls.begin(), controls.end());
    // De Casteljau's method: each pass blends neighbours and leaves one point fewer, until the
    // first is the point on the curve. It overwrites the points, hence the fresh copy for each
    // step, and it takes any number of controls. The last step lands on the last control.
    for (size_t count = points.size() - 1; count > 0; --count) {
      for (size_t i = 0; i < count; ++i) {
        points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / kCurveSteps);
      }
    }
    contour.push_back(points.front());
  }
}

Contour RoundCorners(const Contour& corners, float radius) {
  if (radius <= 0) return corners;
  Contour rounded;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[i];
    // Goes the radius along the side, but at most to its middle, so the curves of two corners can
    // meet but not cross: on a side of 10, a radius of 8 goes 5. Equal neighbours divide by 0,
    // which the limit of 0.5 also catches.
    const auto towards = [&](size_t offset) {
      const Vec2 other = corners[(i + offset) % corners.size()];
      return glm::mix(corner, other, std::min(0.5F, radius / glm::distance(corner, other)));
    };
    // An offset of size - 1 is the previous corner, without going below index 0.
    rounded.push_back(towards(corners.size() - 1));
    AddCurve(rounded, {corner, towards(1)});
  }
  return rounded;
}

Contour RectContour(Attributes& attributes, const Frame& frame) {
  const std::vector<float> radii = attributes.Numbers("radius", 1, 4);
  const Vec2 half = frame.size / 2.0F;
  // Clockwise from the top left. Corner 0 turns from left (2 quarters) to up (3 quarters), and
  // each next corner carries on from there.
  const Vec2 sides[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // A single step joins the ends of the arc with a straight cut.
  const int steps = attributes.Flag("cut") ? 1 : kCurveSteps;
  Contour contour;
  for (size_t corner = 0; corner < 4; ++corner) {
    const float radius =
        radii.empty() ? 0 : std::min({radii[corner % radii.size()], half.x, half.y});
    // Without a radius, the corner is one point.
    for (int step = 0; step <= (radius > 0 ? steps : 0); ++step) {
      const float quarters = static_cast<float>(corner + 2) + static_cast<float>(step) / steps;
      contour.push_back(sides[corner] * (half - radius) + Direction(quarters / 4) * radius);
    }
  }
  return contour;
}

// `count` points around the frame's ellipse from the top, every second one pulled in to `inner`.
Contour Ring(const Frame& frame, int count, float inner) {
  Contour contour;
  for (int i = 0; i < count; ++i) {
    // For a star the even points are the tips, so 5 tips ask for 10 points. An inner reach of 1
    // leaves a plain ring.
    const float reach = i % 2 ? inner : 1;
    contour.push_back(Direction(static_cast<float>(i) / count - 0.25F) * frame.size / 2.0F * reach);
  }
  return contour;
}

Contour PolygonContour(Attributes& attributes, const Frame& frame) {
  // Three points at least; without any, the shape is a regular polygon.
  const std::vector<float> numbers = attributes.Numbers("points", 6, kMaxCoordinates);
  if (numbers.empty()) return Ring(frame, attributes.Count("sides", 3), 1);
  if (numbers.size() % 2) attributes.Refuse("points", "pairs of numbers");
  Contour contour;
  for (size_t i = 0; i < numbers.size(); i += 2) {
    contour.push_back(frame.FromPercent({numbers[i], numbers[i + 1]}));
  }
  return contour;
}

// A skyline whose summits reach the top of the frame and whose valleys lie up to `depth` below.
Contour HillsContour(Attributes& attributes, const Frame& frame) {
  const int seed = attributes.Count("seed", 1);
  // Even turns are valleys and odd ones summits, so the skyline starts and ends in a valley.
  const int turns = 2 * attributes.Count("peaks", 3);
  const float depth = attributes.Number("depth", 40);
  const bool is_sharp = attributes.Flag("sharp");
  // In percent below the frame's top: with a depth of 40, summits lie from 0 to 16 and valleys
  // from 24 to 40.
  const auto height = [&](int i) { return depth * (0.4F * Noise(seed, i) + (i % 2 ? 0 : 0.6F)); };
  // The two bottom corners come first, right then left, so the skyline can run from left to right
  // and close the contour.
  Contour contour{frame.FromPercent({100, 100}), frame.FromPercent({0, 100})};
  const int steps = is_sharp ? kStepsPerPeak / 4 : kStepsPerPeak;
  for (int step = 0; step <= turns * steps; ++step) {
    const float along = static_cast<float>(step % steps) / steps;
    const float eased = is_sharp ? along : glm::smoothstep(0.0F, 1.0F, along);
    // Crags only push the line down, so with a positive depth no summit rises above the frame.
    const float crag = is_sharp ? depth * 0.12F * Noise(-seed, step) : 0;
    const float y = glm::mix(height(step / steps), height(step / steps + 1), eased) + crag;
    contour.push_back(frame.FromPercent({100.0F * step / (turns * steps), y}));
  }
  return contour;
}

// M x y starts a contour; L, Q and C continue it with a line or a curve, and repeat until the next
// letter. Z returns to the contour's start.
std::vector<Contour> PathContours(Attributes& attributes, const Frame& frame) {
  constexpr std::string_view kExpected = "a path such as \"M 0 0 L 100 0 Q 100 100 0 100 Z\"";
  std::string_view rest = attributes.Text("d");
  // Starting with M also ensures that a contour exists before any other command adds to it.
  if (!rest.starts_with('M')) attributes.Refuse("d", kExpected);
  std::vector<Contour> contours;
  while (!rest.empty()) {
    const char command = rest.front();
    // The search skips the command's own letter; for the last command it finds nothing and the
    // rest is taken.
    const size_t end = std::min(rest.find_first_of("MLQCZ", 1), rest.size());
    const auto numbers = ToNumbers(rest.substr(1, end - 1));
    rest.remove_prefix(end);
    const size_t stride = command == 'C' ? 6 : command == 'Q' ? 4 : 2;
    // The numbers must fill whole steps: 2 for M and L, 4 for Q, 6 for C. Z takes none, and each
    // other command needs some.
    if (!numbers || numbers->size() % stride || numbers->empty() != (command == 'Z')) {
      attributes.Refuse("d", kExpected);
    }
    if (command == 'M') contours.emplace_back();
    Contour& contour = contours.back();
    // M always brings a point, so there is a first one to return to. What follows Z goes on from
    // there.
    if (command == 'Z') contour.push_back(contour.front());
    for (size_t first = 0; first < numbers->size(); first += stride) {
      Contour points;
      for (size_t i = first; i < first + stride; i += 2) {
        points.push_back(frame.FromPercent({(*numbers)[i], (*numbers)[i + 1]}));
      }
      // One point is a line and more are a curve from the contour's last point, so a Q with 8
      // numbers adds two curves, the second starting where the first ends.
      points.size() == 1 ? contour.push_back(points.front()) : AddCurve(contour, points);
    }
  }
  return contours;
}

}  // namespace

Rect Outline::Bounds() const {
  // Needs a point in the first contour to start from.
  Rect bounds{contours.front().front(), contours.front().front()};
  for (const Contour& contour : contours) {
    for (const Vec2 point : contour) {
      bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
  }
  return {bounds.min - pen_width / 2, bounds.max + pen_width / 2};
}

std::optional<Outline> ReadOutline(std::string_view tag, Attributes& attributes,
                                   const Frame& frame) {
  Outline outline;
  if (tag == "Rect") {
    outline.contours = {RectContour(attributes, frame)};
  } else if (tag == "Ellipse") {
    outline.contours = {Ring(frame, kEllipseSteps, 1)};
  } else if (tag == "Polygon") {
    outline.contours = {
        RoundCorners(PolygonContour(attributes, frame), attributes.Number("radius", 0))};
  } else if (tag == "Star") {
    const Contour corners =
        Ring(frame, 2 * attributes.Count("tips", 5), attributes.Number("waist", 50) / 100);
    outline.contours = {RoundCorners(corners, attributes.Number("radius", 0))};
  } else if (tag == "Hills") {
    outline.contours = {HillsContour(attributes, frame)};
  } else if (tag == "Path") {
    outline = {PathContours(attributes, frame), attributes.Number("width", 0)};
  } else {
    return std::nullopt;
  }
  // The pen width is not converted, as the painter's frames move, turn and mirror but never scale.
  for (Contour& contour : outline.contours) {
    for (Vec2& point : contour) point = frame.to_sprite.Apply(point);
  }
  return outline;
}
