// A piece of behaviour on a node.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

class Component;
class Fields;
class Node;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

class Component : public Object {
 public:
  // What drawing makes of it. The draw order meets every component in every frame, and tells
  // them apart by this rather than by a cast.
  enum class DrawRole : uint8_t { kNone, kGraphic, kModifier };

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not yet usable in the constructor.
  Node& GetNode() const { return *node_; }
  DrawRole GetDrawRole() const { return draw_role_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active along with all its ancestors.
  bool IsRunning() const { return running_; }

  // Takes the component off its node. It is dead at once; its memory goes at the end of the frame.
  void Destroy();

  // Names the members that a template can set and that a clone copies (see fields.h).
  virtual void Describe(Fields& fields) {}

  // Ends with the component or when its node is deactivated; never starts on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines() { routines_.End(); }

 protected:
  explicit Component(DrawRole role) : draw_role_(role) {}

  // Once, when the node is first active or created ahead (Node::CreateAhead), even if the
  // component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after OnCreate. The node and its descendants are still alive.
  virtual void OnDestroy() {}

  // These reach running components only.
  virtual void OnRectChanged() {}
  virtual void OnParentChanged() {}
  // A child came, went, moved among its siblings or was switched on or off.
  virtual void OnChildrenChanged() {}
  // A child was resized, or moved by anything but layout.
  virtual void OnChildRectChanged() {}

 private:
  friend class Node;
  friend class Scene;

  enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

  // A component that does not override one of these drops out of that phase after one call.
  virtual void OnFixedUpdate() { idle_[kFixedUpdate] = true; }
  virtual void OnUpdate() { idle_[kUpdate] = true; }
  virtual void OnLateUpdate() { idle_[kLateUpdate] = true; }

  void Call(void (Component::*hook)());
  // Runs the hooks that bring the component in line with its own and its node's state.
  void Refresh();
  void Retire();

  Node* node_ = nullptr;
  ComponentFactory factory_ = nullptr;
  Scope routines_;
  DrawRole draw_role_ = DrawRole::kNone;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool retired_ = false;
  bool idle_[kPhaseCount] = {};
  bool listed_[kPhaseCount] = {};
};
