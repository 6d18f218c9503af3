// A named rectangle in the scene's tree, anchored to its parent, that carries components.
//
// A node's own space has its origin at its pivot. Canvas space is that of the scene's root, whose
// origin is the middle of the screen; world space is canvas space in world units.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

// Where a node sits in its parent. Anchors and pivot are fractions from the lower left corner.
struct Placement {
  static Placement Stretched() { return {.anchor_min{0, 0}, .anchor_max{1, 1}, .size_delta{0, 0}}; }

  friend bool operator==(const Placement&, const Placement&) = default;

  Vec2 anchor_min{0.5F, 0.5F};
  Vec2 anchor_max{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};
  Vec2 position{};            // of the pivot, from the anchors
  Vec2 size_delta{100, 100};  // added to the distance between the anchors
};

class Node final : public Object {
 public:
  // Without a parent the node goes under the scene's root. Build a subtree under an inactive node
  // and activate it last, so that create hooks see it whole.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr, bool active = true);

  // Copies the subtree. References between its parts point into the copy.
  Ref<Node> Clone(Ref<Node> parent = nullptr) const;

  // The subtree is dead at once; its memory goes at the end of the frame.
  void Destroy();
  void DestroyChildren();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top down, joined by slashes.
  std::string Path() const;

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return active_in_tree_; }
  void SetActive(bool active);

  // Creates the subtree's components as if it were shown, though an ancestor is hidden: those that
  // are active below this node now, and those that are added or switched on there later. For the
  // rows and cells that a list fills while it is hidden, whose fill may rely on their create hooks.
  // Build the subtree whole first.
  void CreateAhead();

  // --- The tree ---

  // Empty only for the scene's root.
  Ref<Node> Parent() const { return parent_; }
  // Keeps the placement, or with `stay` the place and size on screen.
  void SetParent(Ref<Node> parent, bool stay = false);
  // True also for the node itself.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> ChildAt(int index) const { return children_.at(index).get(); }
  // A snapshot, so the loop over it may change the tree.
  std::vector<Ref<Node>> Children() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(INT32_MAX); }
  void MoveToBack() { SetSiblingIndex(0); }

  // The child of that name, or the descendant at a path such as "Panel/Title". Empty if absent.
  Ref<Node> FindPath(std::string_view path) const;
  // As FindPath, but the name or path may begin at any depth; the shallowest match wins.
  Ref<Node> Find(std::string_view name_or_path) const;
  // As Find, but a missing child throws.
  Ref<Node> Child(std::string_view name_or_path) const;
  template <class T>
  Ref<T> Child(std::string_view name_or_path) const {
    if constexpr (std::same_as<T, Node>) {
      return Child(name_or_path);
    } else {
      return Child(name_or_path)->Require<T>();
    }
  }

  // Visits the node and its descendants, parents first. The visitor must not change the tree.
  void Walk(FunctionRef<void(Node&)> visit);

  // --- Components ---

  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);

  // The first component of that class; empty if there is none.
  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  template <class T>
  Ref<T> Require() const {
    if (T* found = Peek<T>()) return found;
    ThrowMissingComponent(typeid(T));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    return Peek<T>() ? Get<T>() : Add<T>();
  }

  // These begin with the node itself and include inactive nodes.
  template <class T>
  Ref<T> GetInParents() const {
    return Peek<T>() || !parent_ ? Get<T>() : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() {
    T* found = nullptr;
    Walk([&](Node& node) { found = found ? found : node.Peek<T>(); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> found;
    Walk([&](Node& node) {
      for (const auto& component : node.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
    });
    return found;
  }

  // --- The rectangle ---

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);

  Vec2 Position() const { return placement_.position; }
  void SetPosition(Vec2 position);
  Vec2 Pivot() const { return placement_.pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchorMin() const { return placement_.anchor_min; }
  Vec2 AnchorMax() const { return placement_.anchor_max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 SizeDelta() const { return placement_.size_delta; }
  void SetSizeDelta(Vec2 size_delta);

  // The real size, whatever the anchors.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  // The lower left and upper right corners, each from its anchor.
  Vec2 OffsetMin() const { return Position() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  // Degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);

  // The pivot in the parent's own space, in canvas space and in world space.
  Vec2 LocalPosition() const { return AnchorPoint() + Position(); }
  void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
  void SetWorldPosition(Vec2 position) { SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }

  Rect LocalRect() const { return {-size_ * Pivot(), size_ - size_ * Pivot()}; }
  Rect CanvasRect() const { return ToCanvas().Apply(LocalRect()); }
  // From the node's own space to canvas space, and a point back.
  const Affine& ToCanvas() const;
  Vec2 FromCanvas(Vec2 point) const { return ToCanvas().Inverse().Apply(point); }

  // --- Layout (see engine/layout); axis 0 is horizontal and 1 vertical ---

  // An automatic width or height is left to layout, until code gives it another value.
  bool HasAutoSize(int axis) const { return auto_size_[axis]; }
  void SetAutoSize(bool width, bool height);
  // How layout writes: the size stays automatic, and a position that code has set is kept.
  void ArrangeSize(int axis, float size);
  void ArrangePosition(int axis, float local_position);

  // --- For the engine's own passes, which run no game code while they hold these ---

  Node* PeekParent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& PeekChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& PeekComponents() const { return components_; }
  template <class T>
  T* Peek() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

 private:
  friend class Component;
  friend class Scene;
  class Cloner;

  explicit Node(std::string name) : name_(std::move(name)) {}

  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Release(Component& component);
  void Notify(void (Component::*hook)());
  void RefreshActivity();
  std::vector<Component*> SubtreeComponents();

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void RefreshSize();
  void InvalidateTransform();
  void NotifyParentOfRect();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement placement_;
  Vec2 size_ = placement_.size_delta;
  Vec2 arranged_position_{};  // Differs from the position only where code has moved the node.
  glm::bvec2 auto_size_{false, false};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable Affine to_canvas_;
  mutable bool transform_stale_ = true;
  bool active_ = true;
  bool active_in_tree_ = false;
  bool created_ahead_ = false;
  // Active, or would be once the node that was created ahead above it is shown.
  bool ready_in_tree_ = false;
  bool dying_ = false;
};
