/*
 * Reads the attributes that place a node in its parent and folds them into one Placement. The
 * anchor comes first, since its words also set the pivot, then the other attributes in the order
 * written. The margin comes last, because its effect depends on the final anchors and pivot.
 * Malformed numbers and unknown anchor words raise a ContentError through the element.
 */
#include "engine/template/placement_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/template/markup.h"
#include "engine/template/values.h"

namespace {

// The planner skips the names listed here, so a name that ReadPlacement does not handle would be
// ignored silently.
constexpr std::string_view kAttributes[] = {"anchor", "pivot",  "position", "x",     "y",
                                            "size",   "height", "width",    "margin"};

// One axis of an anchor word: 0 is horizontal and 1 vertical, with edges as fractions of the
// parent. "fill" has a row for each axis, so it sets both.
struct AnchorWord {
  std::string_view word;
  int axis;
  float min, max;
};
constexpr AnchorWord kAnchorWords[] = {
    {"left", 0, 0, 0},   {"right", 0, 1, 1}, {"wide", 0, 0, 1},
    {"bottom", 1, 0, 0}, {"top", 1, 1, 1},   {"tall", 1, 0, 1},
    {"fill", 0, 0, 1},   {"fill", 1, 0, 1},  {"center", 0, 0.5F, 0.5F}};

std::vector<float> Numbers(const Markup& element, const Markup::Attribute& attribute, size_t most) {
  auto numbers = ToNumbers(attribute.value);
  // Three numbers are refused whatever `most` is, as the wrap-around in ApplyMargin pairs up sides
  // only for one, two or four.
  if (!numbers || numbers->empty() || numbers->size() > most || numbers->size() == 3) {
    element.Fail(fmt::format("bad value {}=\"{}\"", attribute.name, attribute.value));
  }
  return std::move(*numbers);
}

// Words such as "top left" or "bottom wide", or a point, or two corners.
void ReadAnchor(const Markup& element, std::string_view text, Placement& placement) {
  // "0 0 1 1" gives the corners (0, 0) and (1, 1), while "0.5 1" puts both corners on that point.
  // Numbers leave the pivot alone.
  if (const auto n = ToNumbers(text); n && (n->size() == 2 || n->size() == 4)) {
    placement.anchor_min = {(*n)[0], (*n)[1]};
    placement.anchor_max = {(*n)[n->size() - 2], n->back()};
    return;
  }
  for (const std::string_view word : SplitList(text, " ")) {
    if (!std::ranges::count(kAnchorWords, word, &AnchorWord::word)) {
      element.Fail(fmt::format("unknown anchor \"{}\"", word));
    }
    for (const AnchorWord& known : kAnchorWords) {
      if (known.word != word) continue;
      placement.anchor_min[known.axis] = known.min;
      placement.anchor_max[known.axis] = known.max;
      // The pivot follows the anchor: 1 for "right", 0.5 for "wide". When two words share an axis,
      // the later one wins.
      placement.pivot[known.axis] = (known.min + known.max) / 2;
    }
  }
}

// Margins are left, top, right and bottom. A stretched axis keeps both of its own; any other is
// pushed away from the edge it is anchored to.
void ApplyMargin(const std::vector<float>& margin, Placement& placement) {
  // The index wraps, so "10 20" means 10 for left and right and 20 for top and bottom.
  const auto side = [&](size_t i) { return margin[i % margin.size()]; };
  const Vec2 low(side(0), side(3));
  const Vec2 high(side(2), side(1));
  for (const int axis : {0, 1}) {
    if (placement.anchor_min[axis] != placement.anchor_max[axis]) {
      // With 10 on the left, 30 on the right and a pivot of 0.5, the size is -40 and the position
      // moves by -10. In a parent 200 wide the node then spans 10 to 170. A width given for a
      // stretched axis is overwritten here.
      placement.size_delta[axis] = -low[axis] - high[axis];
      placement.position[axis] += glm::mix(low[axis], -high[axis], placement.pivot[axis]);
    } else {
      // An anchor at 0 moves by the low margin, one at 1 back by the high margin, and one between
      // by a blend.
      placement.position[axis] += glm::mix(low[axis], -high[axis], placement.anchor_min[axis]);
    }
  }
}

}  // namespace

bool IsPlacementAttribute(std::string_view name) { return std::ranges::count(kAttributes, name); }

Placement ReadPlacement(const Markup& element) {
  Placement placement;
  ReadAnchor(element, element.Get("anchor"), placement);
  // Even without a margin attribute, a zero passes through ApplyMargin and sets the size of a
  // stretched axis to 0.
  std::vector<float> margin{0};
  for (const Markup::Attribute& attribute : element.attributes) {
    const std::string& name = attribute.name;
    if ((name == "width" || name == "height") && attribute.value == kAutomaticSize) continue;
    const auto pair = [&] {
      const std::vector<float> numbers = Numbers(element, attribute, 2);
      // A single number serves both axes, so size="40" means 40 by 40.
      return Vec2(numbers.front(), numbers.back());
    };
    const auto single = [&] { return Numbers(element, attribute, 1).front(); };
    if (name == "pivot") placement.pivot = pair();
    if (name == "position") placement.position = pair();
    if (name == "x") placement.position.x = single();
    if (name == "y") placement.position.y = single();
    // The later attribute wins: size="100 40" and then width="60" gives 60 by 40, the other order
    // 100 by 40.
    if (name == "size") placement.size_delta = pair();
    if (name == "width") placement.size_delta.x = single();
    if (name == "height") placement.size_delta.y = single();
    if (name == "margin") margin = Numbers(element, attribute, 4);
  }
  ApplyMargin(margin, placement);
  return placement;
}
