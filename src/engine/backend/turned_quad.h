// Software drawing of a picture onto a turned (and perhaps enlarged or reduced) quad, such as a
// marker that rocks or a glow that turns. It knows no backend: it reads and writes plain rows.
#pragma once

#include <cstddef>
#include <span>

#include "engine/graphics/draw_list.h"

// Rows of 32-bit pixels whose colour channels are whole bytes, at these bit shifts.
struct PixelRows {
  std::byte* first = nullptr;
  int pitch = 0;  // bytes from a row to the next
  int width = 0;
  int height = 0;
  int red_shift = 0;
  int green_shift = 8;
  int blue_shift = 16;
  int alpha_shift = 24;  // none when negative

  // Texels are read as Pixels, whatever the shifts.
  const Pixel& At(int x, int y) const {
    return reinterpret_cast<const Pixel*>(first + static_cast<ptrdiff_t>(y) * pitch)[x];
  }
};

// Draws the picture in `texels` on the quad with these corners, as Mesh::AddQuad makes them, in
// `target`'s pixels, cut to `clip`. Each pixel whose centre lies inside the quad takes the texel
// that its centre falls on, multiplied by the corners' colour, and blends it over what is there,
// or adds it. A pixel's colour depends only on its place, so that a frame drawn again in parts
// matches one drawn whole, and two quads that share an edge cover each pixel along it once.
//
// Draws nothing and is false unless the corners and the texture's corners form parallelograms,
// and the corners share one colour: the caller draws such a quad another way.
bool DrawTurnedQuad(std::span<const ScreenVertex, 4> corner, const PixelRows& texels,
                    const PixelRows& target, PixelRect clip, bool additive);
