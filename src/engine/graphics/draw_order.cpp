#include "engine/graphics/draw_order.h"

#include <algorithm>

#include "engine/graphics/graphic.h"

std::span<const DrawOrder::Entry> DrawOrder::Collect(const Node& root) {
  entries_.clear();
  Visit(root, {.clip = root.LocalRect()});
  // Not stable_sort, which allocates.
  const auto rank = [](const Entry& entry) {
    return std::pair(entry.state.order, entry.place_in_tree);
  };
  if (!std::ranges::is_sorted(entries_, {}, rank)) std::ranges::sort(entries_, {}, rank);
  return entries_;
}

void DrawOrder::Visit(const Node& node, DrawState state) {
  const size_t first_own = entries_.size();
  for (const auto& component : node.PeekComponents()) {
    if (!component->IsRunning()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      entries_.push_back({.graphic = graphic, .place_in_tree = entries_.size()});
    } else if (const auto* modifier = dynamic_cast<DrawModifier*>(component.get())) {
      modifier->Apply(state);
    }
  }
  for (Entry& entry : std::span(entries_).subspan(first_own)) entry.state = state;
  for (const auto& child : node.PeekChildren()) {
    if (child->IsActive()) Visit(*child, state);
  }
}
