/*
 * Paints a tree of layers by recursion. PaintLayer reads a layer's frame and finish, then tries
 * its tag as a shape, as a container and last as a picture. The layer usually gets a clear surface
 * of its own, is finished there and then composed onto the target, so later siblings land on top
 * of earlier ones. Children take their places from the frame handed down to them. Each reader
 * takes its attributes from one shared Attributes object, and whatever is left unread at the end
 * is refused.
 */
#include "tools/packer/paint/painter.h"

#include <fmt/core.h>

#include "tools/packer/paint/distance_field.h"
#include "tools/packer/paint/finish.h"
#include "tools/packer/paint/lettering.h"
#include "tools/packer/paint/noise.h"
#include "tools/packer/paint/shapes.h"

namespace {

// An amount such as "1,000", "1 000", "10000" or "10K": each language writes it its own way, so a
// picture, which is one for all, leaves it to a label. A digit or three, as a rank, is the same in
// each.
bool WritesAnAmount(std::string_view text) {
  // In "1,000" the comma follows a digit and sets after_mark, so the next 0 settles it; "10K" is
  // caught at the K, and "10000" by its five digits. "Top 10" passes.
  constexpr int kMostDigits = 3;
  int digits = 0;
  bool after_digit = false;
  bool after_mark = false;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (digit && after_mark) return true;
    if (after_digit && (c == 'K' || c == 'k' || c == 'M')) return true;
    if (digit) ++digits;
    // A point, comma or space between digits, also the narrow spaces of UTF-8, which start so.
    const bool mark = c == '.' || c == ',' || c == ' ' || static_cast<unsigned char>(c) >= 0x80;
    // A mark keeps the state alive through further marks, because a narrow space takes several
    // bytes in UTF-8.
    after_mark = (after_digit || after_mark) && mark;
    after_digit = digit;
  }
  return digits > kMostDigits;
}

// The centre is in the parent's own coordinates, so the parent's turn and mirroring carry over to
// the new frame.
Frame Within(const Frame& parent, Vec2 center, Vec2 size, float degrees = 0, Vec2 mirror = {1, 1}) {
  return {parent.to_sprite * Affine::From(center, degrees, mirror), size};
}

// Places are percentages of the parent; only `inset` is in pixels.
Frame ReadFrame(Attributes& attributes, const Frame& parent) {
  // Without attributes the frame is the whole parent. The order below matters: "at" and "size"
  // override the two halves of "box", and "inset" then trims the result.
  Vec2 center(0);
  Vec2 size = parent.size;
  if (const auto box = attributes.Numbers("box", 4, 4); !box.empty()) {
    // In a 200 by 100 parent, the box 10 20 50 40 has its middle at 35% and 40%, which is (-30,
    // -10) from the centre, and measures 100 by 40.
    center = parent.FromPercent({box[0] + box[2] / 2, box[1] + box[3] / 2});
    size *= Vec2(box[2], box[3]) / 100.0F;
  }
  if (const auto at = attributes.Numbers("at", 2, 2); !at.empty()) {
    center = parent.FromPercent({at[0], at[1]});
  }
  if (const auto share = attributes.Numbers("size", 1, 2); !share.empty()) {
    // A single number is a share of the shorter side and gives a square: 50 in a 200 by 100 parent
    // is 50 by 50, while 50 50 is 100 by 50.
    const Vec2 whole =
        share.size() == 1 ? Vec2(std::min(parent.size.x, parent.size.y)) : parent.size;
    size = whole * Vec2(share.front(), share.back()) / 100.0F;
  }
  if (const auto inset = attributes.Numbers("inset", 1, 4); !inset.empty()) {
    // The order is left, top, right, bottom, and a shorter list repeats: two numbers serve the
    // sides and then the top and bottom. An inset of 10 0 0 0 moves the centre right by 5 and
    // takes 10 off the width.
    const auto side = [&](size_t i) { return inset[i % inset.size()]; };
    center += Vec2(side(0) - side(2), side(1) - side(3)) / 2.0F;
    size -= Vec2(side(0) + side(2), side(1) + side(3));
  }
  const std::string_view flip = attributes.Text("flip");
  if (!flip.empty() && flip != "x" && flip != "y") attributes.Refuse("flip", "x or y");
  // An inset larger than the frame leaves a size of 0, not a negative one.
  return Within(parent, center, glm::max(size, Vec2(0)), attributes.Number("rotate", 0),
                {flip == "x" ? -1 : 1, flip == "y" ? -1 : 1});
}

std::vector<Frame> ScatteredFrames(Attributes& attributes, const Frame& frame) {
  const int seed = attributes.Count("seed", 1);
  const float tilt = attributes.Number("tilt", 0);
  std::vector<float> sizes = attributes.Numbers("pixels-each", 1, 2);
  if (sizes.empty()) sizes = {32};
  std::vector<Vec2> spots;
  // Each spot depends only on the seed and its own i, so a higher count adds spots without moving
  // the others.
  for (int i = attributes.Count("count", 10); i > 0; --i) {
    spots.push_back(frame.FromPercent(Vec2(Noise(seed, 2 * i), Noise(seed, 2 * i + 1)) * 100.0F));
  }
  // What stands lower is nearer, and covers what stands behind it.
  std::ranges::stable_sort(spots, {}, [](Vec2 spot) { return spot.y; });
  std::vector<Frame> frames;
  for (int i = 0; const Vec2 spot : spots) {
    // Sizes and tilts are drawn after the sort, by rank from the back. The increment here also
    // serves the next line, which turns the frame by -tilt up to tilt.
    const float size = glm::mix(sizes.front(), sizes.back(), Noise(-seed, ++i));
    frames.push_back(Within(frame, spot, Vec2(size), tilt * (2 * Noise(-seed, -i) - 1)));
  }
  return frames;
}

std::vector<Frame> TiledFrames(Attributes& attributes, const Frame& frame) {
  const int columns = attributes.Count("columns", 1);
  const int rows = attributes.Count("rows", 1);
  const bool is_staggered = attributes.Flag("stagger");
  const Vec2 cell = frame.size / Vec2(columns, rows);
  std::vector<Frame> frames;
  for (int row = 0; row < rows; ++row) {
    // Every second row starts half a cell further left and has one tile more, so it sticks out by
    // half a cell at both ends. With 3 columns its centres lie at 0, 1, 2 and 3 cells instead of
    // 0.5, 1.5 and 2.5.
    const bool is_shifted = is_staggered && row % 2;
    for (int column = 0; column < columns + is_shifted; ++column) {
      const Vec2 index(column + (is_shifted ? 0 : 0.5F), row + 0.5F);
      frames.push_back(Within(frame, index * cell - frame.size / 2.0F, cell));
    }
  }
  return frames;
}

// The frames in which a container paints its children; nothing when `tag` is not a container.
std::optional<std::vector<Frame>> ReadCopies(std::string_view tag, Attributes& attributes,
                                             const Frame& frame) {
  if (tag == "Group" || tag == "Sprite") return std::vector{frame};
  if (tag == "Scatter") return ScatteredFrames(attributes, frame);
  if (tag == "Tiles") return TiledFrames(attributes, frame);
  // The children are painted twice, the second time flipped left to right and over the first.
  if (tag == "Mirror") return std::vector{frame, Within(frame, Vec2(0), frame.size, 0, {-1, 1})};
  if (tag != "Around") return std::nullopt;
  const int count = attributes.Count("count", 4);
  std::vector<Frame> frames;
  for (int i = 0; i < count; ++i) {
    // Four copies are turned by 0, 90, 180 and 270 degrees about the frame's centre.
    frames.push_back(Within(frame, Vec2(0), frame.size, 360.0F * i / count));
  }
  return frames;
}

class Painter {
 public:
  explicit Painter(Lettering& lettering) : lettering_(lettering) {}

  void PaintLayer(const Markup& layer, const Frame& parent, Surface& target) {
    Attributes attributes(layer);
    // These describe a whole sprite, and a design brings them along when it is only a layer.
    for (const char* name : {"name", "pixels", "border", "scale"}) attributes.Text(name);
    const Frame frame = ReadFrame(attributes, parent);
    const Finish finish(attributes, frame);
    if (const auto outline = ReadOutline(layer.tag, attributes, frame)) {
      PaintShape(layer, *outline, frame, finish, target);
    } else if (const auto copies = ReadCopies(layer.tag, attributes, frame)) {
      PaintCopies(layer, *copies, finish, target);
    } else {
      const auto picture = ReadPicture(layer, attributes);
      // Only the part that the picture and its finish can touch gets a surface.
      Surface body(AreaAround(frame.Bounds(), finish.Reach(), target.Area()), Ink(0));
      DrawPicture(*picture, frame, attributes.Flag("stretch"), body);
      FinishPicture(body, finish, target);
    }
    // This has to come last, once the frame, the finish and the layer's own kind have read theirs.
    attributes.RefuseUnread();
  }

 private:
  void PaintChildren(const Markup& layer, const Frame& frame, Surface& target) {
    for (const Markup& child : layer.children) PaintLayer(child, frame, target);
  }

  void PaintShape(const Markup& layer, const Outline& outline, const Frame& frame,
                  const Finish& finish, Surface& target) {
    const PixelRect area = AreaAround(outline.Bounds(), finish.Reach(), target.Area());
    const DistanceField edge = MeasureOutline(outline, area, finish.Reach());
    Surface body(area, Ink(0));
    finish.FillShape(body);
    // Children go on top of the fill but under the decoration, and are placed by the shape's
    // frame, not by its outline.
    PaintChildren(layer, frame, body);
    finish.Decorate(body, edge);
    // Cutting the whole body at the edge, after the children are in, clips them to the shape.
    body.ForEach([&](int x, int y, Ink& ink) { ink *= finish.ShapeCoverage(edge.At(x, y)); });
    finish.Compose(body, &edge, target);
  }

  void PaintCopies(const Markup& layer, const std::vector<Frame>& copies, const Finish& finish,
                   Surface& target) {
    // With nothing to finish, the children can go straight onto the target. Otherwise the copies
    // are gathered first, so that the finish treats them as one picture.
    if (finish.IsPlain()) {
      for (const Frame& copy : copies) PaintChildren(layer, copy, target);
      return;
    }
    // Children may lie outside the container's frame, so the body covers the whole target.
    Surface body(target.Area(), Ink(0));
    for (const Frame& copy : copies) PaintChildren(layer, copy, body);
    FinishPicture(body, finish, target);
  }

  static void FinishPicture(Surface& body, const Finish& finish, Surface& target) {
    finish.Recolor(body);
    if (!finish.NeedsEdge()) return finish.Compose(body, nullptr, target);
    const DistanceField edge = MeasurePicture(body);
    // The body keeps the undecorated alpha, which the loop below needs.
    Surface decorated = body;
    finish.Decorate(decorated, edge);
    // A stroke must not spill past the picture's own soft edge.
    decorated.ForEach([&](int x, int y, Ink& ink) {
      // Brings each pixel back to its former alpha: where the body has 0.5 and the decorated pixel
      // 1, colour and alpha are halved. Clear pixels are skipped, as they would divide by 0.
      if (ink.a > 0) ink *= body.At(x, y).a / ink.a;
    });
    finish.Compose(decorated, &edge, target);
  }

  std::shared_ptr<const Surface> ReadPicture(const Markup& layer, Attributes& attributes) {
    const bool is_emoji = layer.tag == "Emoji";
    if (!is_emoji && layer.tag != "Text") layer.Fail(fmt::format("unknown layer <{}>", layer.tag));
    if (!layer.children.empty()) layer.Fail(fmt::format("<{}> cannot hold layers", layer.tag));
    const std::string_view source = is_emoji ? "glyph" : "text";
    const std::string text(attributes.Text(source));
    if (!is_emoji && WritesAnAmount(text)) {
      attributes.Refuse(source, "no amount, which each language writes its own way: a label's");
    }
    auto picture = is_emoji ? lettering_.Emoji(text) : lettering_.Word(text);
    // PaintLayer dereferences the picture unchecked, so a null one must not get past here. Blank
    // text ends up here too.
    if (!picture) attributes.Refuse(source, is_emoji ? "one emoji" : "some text");
    return picture;
  }

  Lettering& lettering_;
};

}  // namespace

Bitmap PaintRecipe(const Markup& recipe, int width, int height, Lettering& lettering) {
  const Vec2 size(width, height);
  Surface surface({0, 0, width, height}, Ink(0));
  // A frame counts from its centre, so a 64 by 64 sprite puts the origin at (32, 32).
  Painter(lettering).PaintLayer(recipe, {Affine{.origin = size / 2.0F}, size}, surface);
  return ToBitmap(surface);
}
