// The tree of all nodes, and the phases of a frame that step their components.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/node.h"

class Scene {
 public:
  static constexpr float kFixedStep = 0.02F;

  Scene();

  // As large as the canvas.
  Node& Root() { return *root_; }

  // A frame is Clock::Advance and then these three, with tweens, layout and drawing between them.
  void Update();  // start hooks, fixed steps, update hooks, routines
  void LateUpdate();
  void EndFrame();  // routines that wait for it; then the dead are freed

  // A whole frame of the scene alone, `seconds` after the last.
  void Step(double seconds);

  int NodeCount();

  // Whether anything that is drawn changed since the last drawing: a node moved, appeared or went,
  // a graphic's looks changed, a pointer or key arrived, or the window needs painting again. The
  // window's frame draws and presents only then.
  static void MarkChanged() {
    if (Scene* scene = FindService<Scene>()) scene->changed_ = true;
  }
  bool HasChanged() const { return changed_; }
  void ClearChanged() { changed_ = false; }

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void Bury(std::unique_ptr<Object> dead) { graveyard_.push_back(std::move(dead)); }
  void StartNewcomers();
  void Run(Component::Phase phase, void (Component::*hook)());

  std::unique_ptr<Node> root_;
  std::vector<Ref<Component>> newcomers_;
  std::vector<Ref<Component>> stepped_[Component::kPhaseCount];
  std::vector<std::unique_ptr<Object>> graveyard_;
  double fixed_backlog_ = 0;
  bool changed_ = true;
};
