// One frame as plain triangles in screen pixels: all that the display needs to know.
#pragma once

#include <vector>

#include "engine/graphics/bitmap.h"

class Texture;

// Which version of a texture is sampled.
enum class Tone { kOriginal, kGrey, kWhite };

inline Pixel WithTone(Pixel pixel, Tone tone) {
  if (tone == Tone::kOriginal) return pixel;
  const auto level = static_cast<uint8_t>(
      tone == Tone::kWhite ? 255 : (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
  return {level, level, level, pixel.a};
}

struct ScreenVertex {
  float x, y;
  Pixel color;
  float u, v;
};

// What triangles must share to be drawn in one call.
struct Paint {
  Texture* texture = nullptr;
  Tone tone = Tone::kOriginal;
  bool additive = false;
  PixelRect clip;

  bool operator==(const Paint&) const = default;
};

struct DrawBatch {
  Paint paint;
  int first_vertex = 0;
  int vertex_count = 0;
  int first_index = 0;  // Indices count from `first_vertex`.
  int index_count = 0;
};

// Good only until the scene changes, as it does not own its textures.
struct DrawList {
  std::vector<ScreenVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};
