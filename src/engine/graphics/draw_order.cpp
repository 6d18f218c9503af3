/*
 * Flattens the active part of a node tree into a list of graphics, then sorts it by canvas order
 * and, within one order, by place in the tree. The state travels down by value, so what a node's
 * modifiers change reaches its children but not its siblings.
 */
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
  // Places are unique, so no two ranks are equal and an unstable sort still gives one fixed
  // result.
  if (!std::ranges::is_sorted(entries_, {}, rank)) std::ranges::sort(entries_, {}, rank);
  return entries_;
}

void DrawOrder::Visit(const Node& node, DrawState state) {
  const size_t first_own = entries_.size();
  for (const auto& component : node.PeekComponents()) {
    if (!component->IsRunning()) continue;
    switch (component->GetDrawRole()) {
      case Component::DrawRole::kGraphic:
        entries_.push_back(
            {.graphic = static_cast<Graphic*>(component.get()), .place_in_tree = entries_.size()});
        break;
      case Component::DrawRole::kModifier:
        static_cast<const DrawModifier*>(component.get())->Apply(state);
        break;
      case Component::DrawRole::kNone: break;
    }
  }
  // Set only after the loop, so that a modifier also affects graphics that come before it on the
  // same node.
  for (Entry& entry : std::span(entries_).subspan(first_own)) entry.state = state;
  for (const auto& child : node.PeekChildren()) {
    if (child->IsActive()) Visit(*child, state);
  }
}
