// Gathers the meshes of a scene into as few draw calls as their order allows.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/mesh.h"

class Batcher {
 public:
  // The root's rectangle covers a screen of that many pixels. Good until the next call.
  const DrawList& Build(const Node& root, Vec2 screen_size);

 private:
  // One pass over a mesh.
  struct Coat {
    Tone tone = Tone::kOriginal;
    bool additive = false;
    bool grey_vertices = false;
    Color color;
  };

  void AddGraphic(Graphic& graphic, const DrawState& state);
  bool Project(const Mesh& mesh, const Affine& to_screen, bool snap, const Rect& clip);
  void AddCoat(const Mesh& mesh, const Coat& coat, PixelRect clip);
  DrawBatch& BatchFor(const Paint& paint);

  DrawOrder order_;
  Affine canvas_to_screen_;
  std::vector<Vec2> projected_;  // The vertices of the mesh at hand, in pixels.
  DrawList list_;
};
