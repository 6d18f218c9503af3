// How a test or a script names a node on the screen, and what a player can see of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

class Label;

// A node, a component, or a path. The steps of a path may lie any number of levels apart:
//
//   "GameButton_Close"           in the topmost window that shows one
//   "Window_Bag/Item[2]/Icon"    below the third "Item"
//   "Tabs/text=Heroes"           the label that reads so
class Target {
 public:
  Target(std::string path) : path_(std::move(path)) {}
  Target(const char* path) : path_(path) {}
  Target(Ref<Node> node) : node_(std::move(node)) {}
  template <std::derived_from<Component> T>
  Target(const Ref<T>& component) : node_(component ? &component->GetNode() : nullptr) {}

  // The active ones. Upper windows come first, and within a window the order is the tree's.
  std::vector<Ref<Node>> Matches() const;
  std::string Describe() const;

 private:
  std::string path_;
  Ref<Node> node_;
};

// Active, not faded out, and at least partly on the screen and inside its clips.
bool IsShown(const Node& node);
// In canvas space, what its clips leave of it. Its corners have changed places when nothing is.
Rect UnclippedPart(const Node& node);
// In canvas space, what the clips around it leave visible; the screen when there are none.
Rect ClipOf(const Node& node);
// How opaque the groups that it lies in make it, from 0 to 1.
float ShownAlpha(const Node& node);

// The components of that kind on shown nodes at or below `root`.
template <class T>
std::vector<Ref<T>> AllShown(Node& root) {
  std::vector<Ref<T>> found = root.GetAllInChildren<T>();
  std::erase_if(found,
                [](const Ref<T>& it) { return !it->IsRunning() || !IsShown(it->GetNode()); });
  return found;
}

Vec2 ScreenCentreOf(const Node& node);

// A point of the screen at which a press reaches the node; nothing when it is covered or hidden.
std::optional<Vec2> PointToPress(Node& node);

// The active nodes, one a line, with their places and texts.
std::string DescribeTree(const Node& root);
