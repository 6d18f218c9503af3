// The ways in which a sprite covers a rectangle. Without a sprite, each draws plain colour.
#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

struct SpriteShape {
  // Each of these draws only the part inside `window`.
  void AddStretched(Mesh& mesh) const;
  // The border keeps its size times `border_scale`, or shrinks evenly where there is no room.
  void AddSliced(Mesh& mesh, float border_scale) const;
  void AddTiled(Mesh& mesh, float tile_scale) const;

  // The part that a clock hand sweeps over. Both values are in turns, clockwise from the top.
  void AddSector(Mesh& mesh, float from, float sweep) const;

  const Sprite* sprite = nullptr;
  Color color;
  Rect area;
  Rect window = area;
};
