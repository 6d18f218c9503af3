/*
 * Compares a new draw list with the remembered one to find which parts of the screen differ.
 * ChangedAreas goes batch by batch, then triangle by triangle, gathers the old and new rectangles
 * of what changed, and hands them to MergeAreas to make a short list without overlaps. Begins
 * answers the narrower question of whether the first batches are identical. Compare before calling
 * Remember, which replaces the list that the comparison is made against.
 */
#include "engine/graphics/shown_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/graphics/texture.h"

namespace {

// Vertices fall on fractions of pixels, and filtering reaches one pixel beyond them.
constexpr float kMargin = 1;
// Past this many changed sprites, drawing everything is cheaper than sorting out where.
constexpr size_t kMostChanges = 256;

// The rectangle around some vertices, with the margin, within `clip`.
class Bounds {
 public:
  void Add(const ScreenVertex& vertex) {
    min_x_ = std::min(min_x_, vertex.x);
    min_y_ = std::min(min_y_, vertex.y);
    max_x_ = std::max(max_x_, vertex.x);
    max_y_ = std::max(max_y_, vertex.y);
  }
  // Empty when nothing was added, or all of it is outside.
  PixelRect Within(const PixelRect& clip) const {
    // With nothing added the limits are still infinite, and converting those to int would be
    // undefined.
    if (!(min_x_ <= max_x_)) return {};
    // Rounds outwards after adding the margin: vertices from 10.3 to 20.6 cover pixels 9 up to 22.
    const int left = std::max(clip.x, static_cast<int>(std::floor(min_x_ - kMargin)));
    const int top = std::max(clip.y, static_cast<int>(std::floor(min_y_ - kMargin)));
    const int right = std::min(clip.x + clip.width, static_cast<int>(std::ceil(max_x_ + kMargin)));
    const int bottom =
        std::min(clip.y + clip.height, static_cast<int>(std::ceil(max_y_ + kMargin)));
    // Vertices outside the clip can give a negative width or height here.
    return {left, top, right - left, bottom - top};
  }

 private:
  float min_x_ = INFINITY, min_y_ = INFINITY, max_x_ = -INFINITY, max_y_ = -INFINITY;
};

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::int64_t AreaOf(const PixelRect& rect) {
  // Widened before multiplying, as 50000 by 50000 does not fit in 32 bits.
  return static_cast<std::int64_t>(rect.width) * rect.height;
}

std::span<const ScreenVertex> VerticesOf(const DrawList& list, const DrawBatch& batch) {
  return std::span(list.vertices).subspan(batch.first_vertex, batch.vertex_count);
}

std::span<const int> IndicesOf(const DrawList& list, const DrawBatch& batch) {
  return std::span(list.indices).subspan(batch.first_index, batch.index_count);
}

bool IsSame(const ScreenVertex& a, const ScreenVertex& b) {
  // Compares bits, so ScreenVertex must have no padding. 0 and -0 count as different, which only
  // adds an area to redraw.
  return std::memcmp(&a, &b, sizeof(ScreenVertex)) == 0;
}

PixelRect WholeBatch(const DrawList& list, const DrawBatch& batch) {
  Bounds bounds;
  for (const ScreenVertex& vertex : VerticesOf(list, batch)) bounds.Add(vertex);
  return bounds.Within(batch.paint.clip);
}

}  // namespace

// Each pass joins one pair and starts again, since the joined rectangle may overlap others that
// neither part touched. `most` must be at least 1, because a pair needs two areas.
std::vector<PixelRect> MergeAreas(std::vector<PixelRect> areas, int most) {
  std::erase_if(areas, [](const PixelRect& area) { return area.IsEmpty(); });
  // Overlapping rectangles would be drawn twice; past `most`, the pair that wastes least is merged.
  for (bool merged = true; merged;) {
    merged = false;
    std::int64_t least_waste = INT64_MAX;
    size_t first = 0;
    size_t second = 0;
    for (size_t i = 0; i < areas.size() && !merged; ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (Overlap(areas[i], areas[j])) {
          first = i, second = j, merged = true;
          break;
        }
        // Pixels covered by the union but by neither part: two 10 by 10 squares in a row with a
        // gap of 10 give 300 - 200 = 100.
        const std::int64_t waste =
            AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
        if (waste < least_waste) least_waste = waste, first = i, second = j;
      }
    }
    // No overlap was found and the list is short enough. Otherwise the chosen pair is joined,
    // whether it overlaps or merely wastes least.
    if (!merged && static_cast<int>(areas.size()) <= most) break;
    areas[first] = Union(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    merged = true;
  }
  return areas;
}

// A paint compares only the texture's address; this also asks for the same living object at the
// same revision.
bool ShownFrame::IsSameTexture(const Sampled& sampled, const Texture* texture) const {
  if (!texture) return sampled.texture.expired() && sampled.revision == 0;
  // A texture that died may leave its address to a new one.
  return sampled.texture.lock().get() == texture && sampled.revision == texture->Revision();
}

bool ShownFrame::IsSameKind(const DrawList& next, size_t i) const {
  const DrawBatch& before = list_.batches[i];
  const DrawBatch& after = next.batches[i];
  // The place of a batch within the shared arrays is not compared, so one that merely moved there
  // still matches. Equal vertex counts and indices are what let callers compare the two batches
  // vertex by vertex.
  return before.paint == after.paint && IsSameTexture(textures_[i], after.paint.texture) &&
         before.vertex_count == after.vertex_count &&
         std::ranges::equal(IndicesOf(list_, before), IndicesOf(next, after));
}

bool ShownFrame::Begins(const DrawList& next, size_t count) const {
  if (!known_ || count > next.batches.size() || count > list_.batches.size()) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!IsSameKind(next, i)) return false;
    const std::span<const ScreenVertex> before = VerticesOf(list_, list_.batches[i]);
    const std::span<const ScreenVertex> after = VerticesOf(next, next.batches[i]);
    // IsSameKind has made the lengths equal. Empty spans are skipped because their data may be
    // null.
    if (!before.empty() && std::memcmp(before.data(), after.data(), before.size_bytes()) != 0) {
      return false;
    }
  }
  return true;
}

// Gives nothing when the lists cannot be compared or too much changed, and an empty list when they
// look the same. `first_changed` receives the lowest batch that differs, or the number of batches
// if none does; it is not written when there is no result.
std::optional<std::vector<PixelRect>> ShownFrame::ChangedAreas(const DrawList& next,
                                                               size_t* first_changed) const {
  if (!known_ || next.batches.size() != list_.batches.size()) return std::nullopt;
  std::vector<PixelRect> areas;
  size_t first = next.batches.size();
  for (size_t i = 0; i < next.batches.size(); ++i) {
    const DrawBatch& before = list_.batches[i];
    const DrawBatch& after = next.batches[i];
    if (!IsSameKind(next, i)) {
      // Both places count: the old one must be repainted with what lies behind it, the new one
      // with the batch itself.
      areas.push_back(WholeBatch(list_, before));
      areas.push_back(WholeBatch(next, after));
      first = std::min(first, i);
      continue;
    }
    const std::span<const int> new_indices = IndicesOf(next, after);
    const std::span<const ScreenVertex> old_vertices = VerticesOf(list_, before);
    const std::span<const ScreenVertex> new_vertices = VerticesOf(next, after);
    // Adding 2 on the left avoids subtracting from an unsigned size, which would wrap for fewer
    // than three indices.
    for (size_t corner = 0; corner + 2 < new_indices.size(); corner += 3) {
      const std::span<const int> triangle = new_indices.subspan(corner, 3);
      if (std::ranges::all_of(triangle, [&](int index) {
            return IsSame(old_vertices[index], new_vertices[index]);
          })) {
        continue;
      }
      first = std::min(first, i);
      Bounds old_bounds;
      Bounds new_bounds;
      for (const int index : triangle) {
        old_bounds.Add(old_vertices[index]);
        new_bounds.Add(new_vertices[index]);
      }
      // A sprite is two triangles: the second one usually lands in the same rectangle.
      for (const PixelRect& area :
           {old_bounds.Within(before.paint.clip), new_bounds.Within(after.paint.clip)}) {
        if (areas.empty() || !Overlap(areas.back(), area)) {
          areas.push_back(area);
        } else {
          areas.back() = Union(areas.back(), area);
        }
      }
    }
    // Counted before merging, whose search for pairs grows with the square of the number: 256
    // areas make 32640 pairs in one pass.
    if (areas.size() > kMostChanges) return std::nullopt;
  }
  if (first_changed) *first_changed = first;
  return MergeAreas(std::move(areas), kMostAreas);
}

void ShownFrame::Remember(const DrawList& list) {
  // The copied batches still hold plain texture pointers, which are compared but never followed,
  // as the textures may be gone by then.
  list_ = list;
  textures_.clear();
  for (const DrawBatch& batch : list.batches) {
    Texture* texture = batch.paint.texture;
    // One entry for each batch, at the same index. The weak reference does not keep the texture
    // alive; for a texture that no shared_ptr owns it is empty, and its batch then counts as
    // changed.
    textures_.push_back(texture ? Sampled{texture->weak_from_this(), texture->Revision()}
                                : Sampled{});
  }
  known_ = true;
}
