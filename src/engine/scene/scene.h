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
};
