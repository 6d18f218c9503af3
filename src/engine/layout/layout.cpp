/*
 * Queues nodes whose layout is out of date and settles them on a flush. Each queued node is traced
 * up to the outermost group that decides its rectangle, and those roots are laid out from the top
 * down, widths before heights. Resizing may queue more nodes, so the flush works in rounds until
 * the queue is empty or the limit is reached.
 */
#include "engine/layout/layout.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_group.h"

namespace {

// Layout resizes nodes, which asks for more layout. Sound trees settle within a few rounds.
constexpr int kMostRounds = 16;

// Goes by the component's own switch, not IsRunning, so one on an inactive node still counts.
template <class T>
T* PeekEnabled(const Node& node) {
  T* component = node.Peek<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// The top of the nest of groups that decide the node's rectangle.
Node& LayoutRootOf(Node& node) {
  Node* parent = node.PeekParent();
  const bool is_arranged =
      parent && PeekEnabled<LayoutGroup>(*parent) && LayoutGroup::TakesPart(node);
  return is_arranged ? LayoutRootOf(*parent) : node;
}

int DepthOf(const Node& node) { return node.PeekParent() ? DepthOf(*node.PeekParent()) + 1 : 0; }

// A group is arranged before the groups inside it, because they divide up the size it has just
// given them.
void ArrangeBelow(Node& node, Axis axis) {
  LayoutGroup* group = PeekEnabled<LayoutGroup>(node);
  if (!group) return;
  const std::vector<Node*> members = group->Members();
  group->Arrange(members, axis);
  for (Node* member : members) {
    if (member->IsAlive()) ArrangeBelow(*member, axis);
  }
}

void LayOut(Node& root) {
  for (const Axis axis : {kHorizontal, kVertical}) {
    // No group above sizes the root, so it takes its own size here. Without measurable content it
    // keeps the size it has.
    if (HasAutomaticSize(root, axis) && ContentSize(root, axis)) {
      root.ArrangeSize(axis, PreferredSize(root, axis));
    }
    ArrangeBelow(root, axis);
  }
}

class LayoutQueue {
 public:
  void Add(Node& node) {
    // Catches only repeats in a row; TakeRoots drops the others.
    if (pending_.empty() || pending_.back().Get() != &node) pending_.emplace_back(node);
  }

  void Flush() {
    // A flush called during layout returns at once, with its nodes still pending; the outer loop
    // gets to them in a later round.
    if (std::exchange(flushing_, true)) return;
    for (int round = 0; !pending_.empty() && round < kMostRounds; ++round) {
      for (const Ref<Node>& root : TakeRoots()) {
        // Laying out an earlier root may have ended this one.
        if (!root) continue;
        LayOut(*root);
        ++count_;
      }
    }
    if (!pending_.empty() && pending_.back()) {
      LogError("The layout of {0} does not settle", pending_.back()->Path());
    }
    // What has not settled is dropped, or it would use up the rounds of the next flush too.
    pending_.clear();
    flushing_ = false;
  }

  int Count() const { return count_; }

 private:
  // Outer ones first, as they may resize the inner ones.
  std::vector<Ref<Node>> TakeRoots() {
    std::vector<std::pair<int, Node*>> by_depth;
    for (const Ref<Node>& node : pending_) {
      if (!node) continue;
      Node& root = LayoutRootOf(*node);
      by_depth.emplace_back(DepthOf(root), &root);
    }
    pending_.clear();
    // Equal roots end up side by side, so comparing with the last one is enough: two changed
    // members of one column lay it out once.
    std::ranges::sort(by_depth);
    std::vector<Ref<Node>> roots;
    for (const auto& [depth, root] : by_depth) {
      if (roots.empty() || roots.back().Get() != root) roots.emplace_back(root);
    }
    return roots;
  }

  std::vector<Ref<Node>> pending_;
  bool flushing_ = false;
  int count_ = 0;
};

}  // namespace

void InvalidateLayout(Node& node) { Service<LayoutQueue>().Add(node); }

void FlushLayout() { Service<LayoutQueue>().Flush(); }

void RebuildLayoutNow(Node& node) {
  InvalidateLayout(node);
  FlushLayout();
}

int LayoutCount() { return Service<LayoutQueue>().Count(); }

bool HasAutomaticSize(const Node& node, Axis axis) {
  const FitContent* fitter = PeekEnabled<FitContent>(node);
  if (fitter && fitter->Fits(axis)) return true;
  // A node with its anchors apart along the axis is not automatic by itself, though a FitContent
  // makes it so.
  return node.HasAutoSize(axis) && node.AnchorMin()[axis] == node.AnchorMax()[axis];
}

// The largest need wins: 30 and 50 give 50. Content that measures 0 still counts as content.
std::optional<float> ContentSize(const Node& node, Axis axis) {
  std::optional<float> size;
  for (const auto& component : node.PeekComponents()) {
    const auto* content = dynamic_cast<const Measurable*>(component.get());
    if (content && component->IsEnabled())
      size = std::max(size.value_or(0), content->Measure(axis));
  }
  return size;
}

float PreferredSize(const Node& node, Axis axis) {
  const LayoutElement* element = PeekEnabled<LayoutElement>(node);
  std::optional<float> size = element ? element->Preferred(axis) : std::nullopt;
  if (!size && HasAutomaticSize(node, axis)) size = ContentSize(node, axis);
  if (!size) size = node.Size()[axis];
  // The limits hold wherever the size came from: a preferred 120 with a maximum of 100 gives 100.
  return element ? element->Limit(axis, *size) : *size;
}
