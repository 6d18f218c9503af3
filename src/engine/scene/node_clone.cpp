/*
 * Clones a subtree in two passes. CopyTree builds the nodes and components and notes the twin of
 * each original; CopyFields then copies the described members and points references at the twins.
 * The fields wait for the second pass because a reference may lead to a part that is built later.
 * Only when the copy is complete does Adopt put it in the tree and refresh its activity.
 */
#include <unordered_map>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

class Node::Cloner {
 public:
  // The copy is inactive and has no parent yet.
  std::unique_ptr<Node> Copy(const Node& original) {
    std::unique_ptr<Node> copy = CopyTree(original);
    for (const auto& [from, to] : components_) CopyFields(*from, *to);
    return copy;
  }

 private:
  std::unique_ptr<Node> CopyTree(const Node& original) {
    std::unique_ptr<Node> copy(new Node(original.name_));
    copies_[&original] = copy.get();
    copy->placement_ = original.placement_;
    copy->size_ = original.size_;
    copy->arranged_position_ = original.arranged_position_;
    copy->auto_size_ = original.auto_size_;
    copy->scale_ = original.scale_;
    copy->rotation_ = original.rotation_;
    copy->active_ = original.active_;
    for (const auto& component : original.components_) {
      Component& twin = copy->Add(component->factory_);
      twin.SetEnabled(component->IsEnabled());
      copies_[component.get()] = &twin;
      components_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) {
      // Linked by hand instead of through Adopt, which would refresh and notify a half-built copy.
      copy->children_.emplace_back(CopyTree(*child))->parent_ = copy.get();
    }
    return copy;
  }

  void CopyFields(Component& from, Component& to) const {
    const auto remap = [this](Object* target) {
      const auto copy = copies_.find(target);
      // A target outside the subtree, or null, has no entry and is kept as it is.
      return copy == copies_.end() ? target : copy->second;
    };
    const Fields originals(from);
    const Fields copies(to);
    for (std::size_t i = 0; i < originals.All().size(); ++i) {
      // Fields are paired by position, so Describe must list the same members in the same order
      // for both components. A shorter list in the copy throws.
      copies.All().at(i).CopyFrom(originals.All()[i], remap);
    }
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

Ref<Node> Node::Clone(Ref<Node> parent) const {
  std::unique_ptr<Node> copy = Cloner().Copy(*this);
  const Ref<Node> clone = copy.get();
  (parent ? *parent : Service<Scene>().Root()).Adopt(std::move(copy));
  return clone;
}
