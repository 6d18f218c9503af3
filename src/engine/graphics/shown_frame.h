// The last frame that a display showed, so that the next one need only be drawn where it differs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"

// Pixels on the screen that may need drawing again.
std::vector<PixelRect> MergeAreas(std::vector<PixelRect> areas, int most);

class ShownFrame {
 public:
  // At most this many rectangles come back; more are merged.
  static constexpr int kMostAreas = 12;

  // Where `next` differs from the frame remembered, in the list's pixels, as rectangles that do
  // not overlap: none when nowhere, and nothing when it may differ anywhere, as when no frame is
  // remembered.
  std::optional<std::vector<PixelRect>> ChangedAreas(const DrawList& next) const;

  void Remember(const DrawList& list);
  void Forget() { known_ = false; }

 private:
  struct Sampled {
    std::weak_ptr<const Texture> texture;
    uint32_t revision = 0;
  };

  bool IsSameTexture(const Sampled& sampled, const Texture* texture) const;

  bool known_ = false;
  DrawList list_;
  std::vector<Sampled> textures_;  // One for each batch.
};
