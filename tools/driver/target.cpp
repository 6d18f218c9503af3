/*
 * Resolves a target's path to nodes, and works out whether a node can be seen and where a press
 * would reach it. Matches follows the path step by step, searching at any depth below the nodes of
 * the step before. StateOf gathers clip and alpha from the root down, and the tests for visibility
 * rest on it. PointToPress then asks the raycast and the event router where a press would really
 * go. All of it reads the scene as it stands and plays no frame.
 */
#include "tools/driver/target.h"

#include <charconv>

#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_router.h"
#include "engine/input/pointer_event.h"
#include "engine/text/label.h"
#include "ui/framework/layer_manager.h"

namespace {

constexpr std::string_view kTextPrefix = "text=";

// `name` is a view into the target's path, so a step must not outlive that string.
struct PathStep {
  bool Fits(const Node& node) const {
    if (!by_text) return node.Name() == name;
    const Label* label = node.Peek<Label>();
    return label && label->PlainText() == name;
  }

  std::string_view name;
  bool by_text = false;
  std::optional<size_t> index = {};
};

// Takes the first step off `path`. A text is always the last step, as it may hold slashes.
PathStep TakeStep(std::string_view& path) {
  if (path.starts_with(kTextPrefix)) {
    // Emptying `path` ends the loop in Matches. In "Panel/text=1/2" the second step is the whole
    // text "1/2".
    return {.name = std::exchange(path, {}).substr(kTextPrefix.size()), .by_text = true};
  }
  PathStep step{.name = path.substr(0, path.find('/'))};
  // The last step has no slash after it: for "Shop" the name has 4 characters, and min keeps the 5
  // from running past the end.
  path.remove_prefix(std::min(path.size(), step.name.size() + 1));
  const size_t bracket = step.name.rfind('[');
  if (bracket == std::string_view::npos || !step.name.ends_with(']')) return step;
  size_t index = 0;
  // "Item2[1]" becomes the name Item2 with index 1. Where no number follows the bracket, as in
  // "Item[x]", the brackets stay part of the name.
  if (std::from_chars(&step.name[bracket + 1], &step.name.back(), index).ec != std::errc{}) {
    return step;
  }
  return {.name = step.name.substr(0, bracket), .index = index};
}

// Above the windows, the later child is the one that lies on top.
bool StacksWindows(const Node& node) {
  const Ref<Node> ui = LayerManager::UIRootObject();
  return !node.PeekParent() || (ui && (&node == &*ui || node.PeekParent() == &*ui));
}

// Lists a node before those below it and skips inactive branches whole. Parents may lie within one
// another: with one A inside another, "A/B" comes upon the same B twice, and the search in `found`
// keeps it from being listed and counted twice.
void CollectBelow(const Node& parent, const PathStep& step, std::vector<Ref<Node>>& found) {
  std::vector<Ref<Node>> children = parent.Children();
  if (StacksWindows(parent)) std::ranges::reverse(children);
  for (const Ref<Node>& child : children) {
    if (!child->IsActive()) continue;
    if (step.Fits(*child) && std::ranges::find(found, child) == found.end()) found.push_back(child);
    CollectBelow(*child, step, found);
  }
}

// Starts from the root's rectangle and applies the modifiers from the outermost node inwards, so
// whatever lies outside the root counts as clipped.
DrawState StateOf(const Node& node) {
  DrawState state =
      node.PeekParent() ? StateOf(*node.PeekParent()) : DrawState{.clip = node.CanvasRect()};
  for (const auto& component : node.PeekComponents()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (modifier && modifier->IsRunning()) modifier->Apply(state);
  }
  return state;
}

// The centre is in screen points, as ClickAt takes them, while the size is the node's own.
void AppendTree(const Node& node, int depth, std::string& text) {
  if (!node.IsActive()) return;
  const Vec2 centre = ScreenCentreOf(node);
  text += fmt::format("{:{}}{} ({:.0f}, {:.0f}) {:.0f}x{:.0f}", "", depth * 2, node.Name(),
                      centre.x, centre.y, node.Size().x, node.Size().y);
  if (const Label* label = node.Peek<Label>()) text += " \"" + label->PlainText() + "\"";
  text += '\n';
  for (const auto& child : node.PeekChildren()) AppendTree(*child, depth + 1, text);
}

}  // namespace

std::vector<Ref<Node>> Target::Matches() const {
  if (path_.empty()) {
    if (node_ && node_->IsActiveInTree()) return {node_};
    return {};
  }
  std::vector<Ref<Node>> found = {&Service<Scene>().Root()};
  for (std::string_view rest = path_; !rest.empty();) {
    const PathStep step = TakeStep(rest);
    // The exchange empties `found` while the loop still holds the old nodes, so the next step's
    // matches gather in a fresh list.
    for (const Ref<Node>& parent : std::exchange(found, {})) CollectBelow(*parent, step, found);
    if (!step.index) continue;
    if (*step.index >= found.size()) return {};
    // The index counts over all parents together: "List/Item[1]" is the second Item below any
    // List, not the second in each.
    found = {found[*step.index]};
  }
  return found;
}

std::string Target::Describe() const {
  if (!path_.empty()) return '"' + path_ + '"';
  return node_ ? node_->Path() : "a node that is gone";
}

// Where node and clip do not meet, the result has its minimum beyond its maximum: a node from 0 to
// 50 under a clip from 80 to 200 gives 80 to 50. IsShown recognises a hidden node by this.
Rect UnclippedPart(const Node& node) {
  const Rect rect = node.CanvasRect();
  const Rect clip = StateOf(node).clip;
  return {glm::max(rect.min, clip.min), glm::min(rect.max, clip.max)};
}

float ShownAlpha(const Node& node) { return StateOf(node).alpha; }

Rect ClipOf(const Node& node) { return StateOf(node).clip; }

bool IsShown(const Node& node) {
  if (!node.IsActiveInTree() || StateOf(node).alpha <= 0) return false;
  const Rect part = UnclippedPart(node);
  // Equality counts as shown, so a node without width or height passes if it lies within the clip.
  return part.min.x <= part.max.x && part.min.y <= part.max.y;
}

Vec2 ScreenCentreOf(const Node& node) {
  const Rect rect = node.CanvasRect();
  return CanvasToScreen((rect.min + rect.max) * 0.5F);
}

// Tries 25 points of the visible part, the centre first and those near the edges last in each
// direction, until a press would end at the handler that the node's own click goes to. That
// handler may be an ancestor, or null if nothing handles the click.
std::optional<Vec2> PointToPress(Node& node) {
  if (!node.IsActiveInTree()) return std::nullopt;
  const Rect part = UnclippedPart(node);
  const Ref<Node> own_handler = FindHandler(&node, PointerEvent::kClick);
  const HitTestBatch unchanging_scene;
  const EventRouter& router = Service<EventRouter>();
  // A button inside the node takes the press only if there is no way round it.
  std::optional<Vec2> on_inner_button;
  for (const float y : {0.5F, 0.25F, 0.75F, 0.05F, 0.95F}) {
    for (const float x : {0.5F, 0.25F, 0.75F, 0.05F, 0.95F}) {
      const Vec2 point = CanvasToScreen(part.min + part.Size() * Vec2(x, y));
      const Ref<Node> hit = Raycast(point);
      // A window that has just come unasked takes no press yet.
      if (!hit || router.RefusesPress(PointerEvent{.position = point, .hit = hit})) continue;
      const Ref<Node> handler = FindHandler(hit, PointerEvent::kClick);
      const bool inside = hit->IsWithin(node);
      // A hit outside the node also counts if it ends at the same handler, such as an icon lying
      // over the label of one button. Without a handler the hit has to be inside the node, as two
      // nulls would otherwise match anywhere.
      if (handler == own_handler && (inside || (handler && IsShown(node)))) return point;
      if (inside && !on_inner_button) on_inner_button = point;
    }
  }
  return on_inner_button;
}

std::string DescribeTree(const Node& root) {
  std::string text;
  AppendTree(root, 0, text);
  return text;
}
