/*
 * Turns the graphics that DrawOrder collects into one list of vertices, indices and batches. A
 * visible graphic is projected to pixels once, into projected_, and laid down as one coat, or as
 * two when its material fills it with a colour. A coat extends the last batch while texture, tone,
 * blending and clip stay the same. Project must run before AddCoat, which reads the points it
 * left.
 */
#include "engine/graphics/batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphic.h"

namespace {

// Halves are common, so the threshold is kept away from them: rounding errors must not send two
// edges that coincide to different pixels.
float Snap(float pixels) { return std::floor(pixels + 0.51F); }
Vec2 Snap(Vec2 point) { return {Snap(point.x), Snap(point.y)}; }

// Zero, negatives and NaN give 0, and 1 or more gives 255; 0.5 becomes 128.
uint8_t ToByte(float channel) {
  return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0F) * 255 + 0.5F) : 0;
}
Pixel ToPixel(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The casts cut fractions off, so the corners must already lie on whole pixels.
PixelRect ToPixelRect(const Rect& rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
          static_cast<int>(rect.Width()), static_cast<int>(rect.Height())};
}

}  // namespace

const DrawList& Batcher::Build(const Node& root, Vec2 screen_size) {
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  const Vec2 scale = screen_size / root.Size();
  // The canvas has its origin in the middle and y upwards: at 2 pixels a unit on a 1600 by 1200
  // screen, (100, 50) lands on (1000, 500).
  canvas_to_screen_ = {{scale.x, 0}, {0, -scale.y}, screen_size * 0.5F};
  for (const DrawOrder::Entry& entry : order_.Collect(root))
    AddGraphic(*entry.graphic, entry.state);
  return list_;
}

void Batcher::AddGraphic(Graphic& graphic, const DrawState& state) {
  const Material* material = graphic.GetMaterial().get();
  const float alpha =
      state.alpha * graphic.Alpha() * (material ? material->GetFloat(Material::kAlpha, 1) : 1);
  if (!(alpha > 0) || state.clip.IsEmpty()) return;

  const Affine to_screen = canvas_to_screen_ * graphic.GetNode().ToCanvas();
  const float pixels_per_unit =
      std::max(glm::length(to_screen.x_axis), glm::length(to_screen.y_axis));
  if (!std::isnormal(pixels_per_unit)) return;
  const Mesh& mesh = graphic.CurrentMesh(pixels_per_unit);

  // What rests upright lands on whole pixels and so stays sharp; what turns or zooms stays smooth.
  const bool snap = to_screen.x_axis.y == 0 && to_screen.y_axis.x == 0 && !graphic.IsZooming();
  const Rect exact_clip = canvas_to_screen_.Apply(state.clip);
  // Snapped as the vertices are, so that an edge shared by a clip and its content falls on one
  // pixel.
  const Rect clip{Snap(exact_clip.min), Snap(exact_clip.max)};
  if (!Project(mesh, to_screen, snap, clip)) return;

  using enum Shader::Effect;
  const Shader::Effect effect = material ? material->GetShader().effect : kNone;
  AddCoat(mesh,
          {.tone = graphic.IsGrey() ? Tone::kGrey : Tone::kOriginal,
           .additive = effect == kAdditive,
           .grey_vertices = effect == kGrey,
           .color = kWhite.WithAlpha(alpha)},
          ToPixelRect(clip));
  if (effect != kFill) return;
  const Color fill = material->GetColor(Material::kFillColor);
  // The second coat is as strong as both factors allow: alpha 0.5 at phase 0.5 gives 0.25.
  const float strength = alpha * material->GetFloat(Material::kFillPhase);
  if (strength > 0) {
    AddCoat(mesh, {.tone = Tone::kWhite, .color = fill.WithAlpha(strength)}, ToPixelRect(clip));
  }
}

// False when nothing of the mesh can be seen.
bool Batcher::Project(const Mesh& mesh, const Affine& to_screen, bool snap, const Rect& clip) {
  projected_.clear();
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vertex& vertex : mesh.Vertices()) {
    const Vec2 exact = to_screen.Apply(vertex.position);
    // An infinite or NaN part spoils the sum, so one test covers both; one such vertex drops the
    // whole mesh.
    if (!std::isfinite(exact.x + exact.y)) return false;
    const Vec2 point = projected_.emplace_back(snap ? Snap(exact) : exact);
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
  }
  return bounds.Overlaps(clip);
}

void Batcher::AddCoat(const Mesh& mesh, const Coat& coat, PixelRect clip) {
  for (const Mesh::Run& run : mesh.Runs()) {
    // An empty run would otherwise open a batch and split its neighbours.
    if (run.index_count == 0) continue;
    DrawBatch& batch = BatchFor({run.texture.get(), coat.tone, coat.additive, clip});
    for (const int index : mesh.Indices().subspan(run.first_index, run.index_count)) {
      // Indices count from the batch's first vertex, and so a run's own must count from the run's.
      // With 4 vertices in the batch, 0, 1, 2 become 4, 5, 6; vertex_count may therefore grow only
      // after this loop.
      list_.indices.push_back(batch.vertex_count + index);
    }
    for (int i = run.first_vertex; i < run.first_vertex + run.vertex_count; ++i) {
      const Vertex& vertex = mesh.Vertices()[i];
      Pixel color = ToPixel(vertex.color * coat.color);
      if (coat.grey_vertices) color = WithTone(color, Tone::kGrey);
      list_.vertices.push_back({projected_[i].x, projected_[i].y, color, vertex.uv.x, vertex.uv.y});
    }
    batch.vertex_count += run.vertex_count;
    batch.index_count += run.index_count;
  }
}

DrawBatch& Batcher::BatchFor(const Paint& paint) {
  // Only the last batch can be extended, since joining an earlier one would change what covers
  // what: paints A, B, A make three batches.
  if (list_.batches.empty() || list_.batches.back().paint != paint) {
    list_.batches.push_back({.paint = paint,
                             .first_vertex = static_cast<int>(list_.vertices.size()),
                             .first_index = static_cast<int>(list_.indices.size())});
  }
  return list_.batches.back();
}
