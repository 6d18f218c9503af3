/*
 * Keeps the tree of nodes, in which each node owns its children and components. Creating, moving
 * and destroying a node all go through Adopt and Detach, which keep parent_ and children_ in step
 * and tell the parent's components. Activity flows downwards: RefreshActivity settles the flags of
 * a subtree, then refreshes its components. Hooks may change the tree at almost any step, so loops
 * that call them use snapshots or indices, and removed objects are handed to the scene to bury
 * instead of being freed here.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/scene.h"

namespace {

template <class T>
auto PlaceOf(const std::vector<std::unique_ptr<T>>& list, const T& element) {
  return std::ranges::find(list, &element, &std::unique_ptr<T>::get) - list.begin();
}

// The element must be in the list: for any other, PlaceOf gives the list's size, which is no valid
// place to move from.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& element) {
  const auto place = list.begin() + PlaceOf(list, element);
  std::unique_ptr<T> extracted = std::move(*place);
  list.erase(place);
  return extracted;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent, bool active) {
  std::unique_ptr<Node> node(new Node(std::move(name)));
  node->active_ = active;
  const Ref<Node> created = node.get();
  (parent ? *parent : Service<Scene>().Root()).Adopt(std::move(node));
  return created;
}

void Node::Destroy() {
  // The root has no parent and so is never destroyed. Setting dying_ here makes a second call from
  // a hook return at once.
  if (!IsAlive() || !parent_ || std::exchange(dying_, true)) return;
  // With dying_ set the whole subtree counts as inactive, so its components are refreshed as such
  // before they are retired.
  RefreshActivity();
  for (Component* component : SubtreeComponents()) component->Retire();
  if (!IsAlive()) return;  // A hook destroyed an ancestor.

  // Lives end before Detach, so the parent's OnChildrenChanged hooks run when the subtree is
  // already dead.
  Walk([](Node& node) {
    for (const auto& component : node.components_) component->EndLife();
    node.EndLife();
  });
  Service<Scene>().Bury(Detach());
}

void Node::DestroyChildren() {
  for (const Ref<Node>& child : Children()) {
    // Destroying one child may run hooks that destroy another in the snapshot, hence the test.
    if (child) child->Destroy();
  }
}

std::string Node::Path() const {
  // The root's name is left out unless the node is the root: Title in Panel under the root gives
  // "Panel/Title".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  Scene::MarkChanged();
  RefreshActivity();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

void Node::CreateAhead() {
  if (std::exchange(created_ahead_, true)) return;
  RefreshActivity();
}

void Node::SetParent(Ref<Node> parent, bool stay) {
  Node& adopter = parent ? *parent : Service<Scene>().Root();
  if (&adopter == parent_ || !IsAlive()) return;
  if (adopter.IsWithin(*this)) throw std::invalid_argument(Path() + " cannot go inside itself");

  // Taken before Detach, because both values depend on the old parent and Adopt works them out
  // anew.
  const Affine to_canvas = ToCanvas();
  const Vec2 size = size_;
  adopter.Adopt(Detach());
  if (stay) {
    const Affine local = adopter.ToCanvas().Inverse() * to_canvas;
    // A length loses the sign, so mirroring is taken from the old scale. Scale (-2, 1) moved from
    // an unscaled parent to one scaled by 2 becomes (-1, 0.5).
    SetScale(glm::sign(scale_) * Vec2(glm::length(local.x_axis), glm::length(local.y_axis)));
    SetSize(size);
    SetLocalPosition(local.origin);
    // Otherwise ArrangePosition would take the new position for a move by code and leave the node
    // there.
    arranged_position_ = Position();
  }
  for (Component* component : SubtreeComponents()) {
    if (component->running_) component->Call(&Component::OnParentChanged);
  }
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.emplace_back(child.get());
  return snapshot;
}

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(PlaceOf(parent_->children_, *this)) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  // This is what lets MoveToFront pass INT32_MAX: among three siblings it becomes 2.
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = Extract(siblings, *this);
  // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
  siblings.insert(siblings.begin() + index, std::move(self));
  Scene::MarkChanged();
  parent_->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::FindPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != first) continue;
    if (slash == std::string_view::npos) return child.get();
    // A dead end does not stop the search, since a later sibling may have the same name and hold
    // the rest of the path.
    if (Ref<Node> found = child->FindPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Searches breadth first, which makes the shallowest match win. The node's own name is not tested,
// as FindPath looks only at children.
Ref<Node> Node::Find(std::string_view name_or_path) const {
  std::vector<const Node*> queue = {this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Node& node = *queue[next];
    if (Ref<Node> found = node.FindPath(name_or_path)) return found;
    for (const auto& child : node.children_) queue.push_back(child.get());
  }
  return nullptr;
}

Ref<Node> Node::Child(std::string_view name_or_path) const {
  if (Ref<Node> found = Find(name_or_path)) return found;
  throw std::out_of_range(Path() + " has no child \"" + std::string(name_or_path) + "\"");
}

void Node::Walk(FunctionRef<void(Node&)> visit) {
  visit(*this);
  for (const auto& child : children_) child->Walk(visit);
}

Component& Node::Add(ComponentFactory factory) {
  if (!IsAlive()) ThrowEmptyHandle(typeid(Node*));
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.factory_ = factory;
  // Refresh comes last because it may run hooks, which need node_. The reference outlives growth
  // of components_, since it is to the component and not to its slot.
  component.Refresh();
  return component;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw std::out_of_range(Path() + " has no " + TypeName(type));
}

// The order matters: size and transform are worked out from parent_, and they are settled before
// RefreshActivity may run hooks in the child. The parent's own components hear of it last.
void Node::Adopt(std::unique_ptr<Node> child) {
  Scene::MarkChanged();
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.arranged_position_ = adopted.Position();
  adopted.InvalidateTransform();
  adopted.RefreshSize();
  adopted.RefreshActivity();
  Notify(&Component::OnChildrenChanged);
}

// Needs a parent. The caller must keep the result, as it is now the only owner of the subtree.
std::unique_ptr<Node> Node::Detach() {
  Scene::MarkChanged();
  Node& parent = *std::exchange(parent_, nullptr);
  std::unique_ptr<Node> self = Extract(parent.children_, *this);
  parent.Notify(&Component::OnChildrenChanged);
  return self;
}

void Node::Release(Component& component) { Service<Scene>().Bury(Extract(components_, component)); }

void Node::Notify(void (Component::*hook)()) {
  // The size is read anew each time and components are reached by index, because a hook may add
  // one and move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->Call(hook);
  }
}

// The whole subtree changes state before any hook runs, so that hooks find it consistent.
void Node::RefreshActivity() {
  const auto shown = [](const Node& node) { return node.active_ && !node.dying_ && node.parent_; };
  const auto should_be_active = [&](const Node& node) {
    return shown(node) && node.parent_->active_in_tree_;
  };
  const auto should_be_ready = [&](const Node& node) {
    // A node created ahead is ready even under a hidden parent, and its descendants inherit that,
    // while active_in_tree_ stays false for them.
    return shown(node) && (node.created_ahead_ || node.parent_->ready_in_tree_);
  };
  // If this node's flags already fit, those below do too, as they depend only on their own state
  // and their parent's flags.
  if (!parent_ ||
      (active_in_tree_ == should_be_active(*this) && ready_in_tree_ == should_be_ready(*this))) {
    return;
  }
  // Walk goes parents first, so each node reads flags of its parent that are already up to date.
  Walk([&](Node& node) {
    node.active_in_tree_ = should_be_active(node);
    node.ready_in_tree_ = should_be_ready(node);
  });
  for (Component* component : SubtreeComponents()) component->Refresh();
}

// The pointers stay valid whatever hooks destroy, since nothing is freed within a frame.
std::vector<Component*> Node::SubtreeComponents() {
  std::vector<Component*> all;
  Walk([&](Node& node) {
    for (const auto& component : node.components_) all.push_back(component.get());
  });
  return all;
}
