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
  // remembered. With areas, `first_changed` is set to the first batch that differs, or to the
  // number of batches when none does.
  std::optional<std::vector<PixelRect>> ChangedAreas(const DrawList& next,
                                                     size_t* first_changed = nullptr) const;
  // Whether the first `count` batches of `next` draw what those of the frame remembered drew.
  bool Begins(const DrawList& next, size_t count) const;

  void Remember(const DrawList& list);
  void Forget() { known_ = false; }

 private:
  struct Sampled {
    std::weak_ptr<const Texture> texture;
    uint32_t revision = 0;
  };

  bool IsSameTexture(const Sampled& sampled, const Texture* texture) const;
  // Whether batch `i` is drawn the same in both, but perhaps at other vertices.
  bool IsSameKind(const DrawList& next, size_t i) const;

  bool known_ = false;
  DrawList list_;
  std::vector<Sampled> textures_;  // One for each batch.
};
