/*
 * Keeps a component's hooks in step with its state. Switching and retiring both go through
 * Refresh, which compares the state wanted with the flags and calls a hook only on a change.
 */
#include "engine/scene/component.h"

#include "engine/base/guard.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Destroy() {
  if (retired_) return;
  Retire();
  EndLife();
  node_->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired_ || !node_->IsActiveInTree()) return {};
  return ::StartRoutine(routines_, std::move(routine));
}

// An exception from a hook is logged and goes no further, so the caller's remaining steps still
// run.
void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogCurrentException(TypeName(typeid(*this)) + " of " + node_->Path());
  }
}

void Component::Refresh() {
  // Asked afresh each time, since OnCreate may itself destroy the component or deactivate the
  // node.
  const auto is_active = [this] { return !retired_ && node_->IsActiveInTree(); };
  const bool ready = !retired_ && node_->ready_in_tree_;
  if (ready && !std::exchange(created_, true)) Call(&Component::OnCreate);
  if (!is_active()) StopRoutines();

  const bool should_run = enabled_ && is_active();
  if (std::exchange(running_, should_run) == should_run) return;
  Scene::MarkChanged();
  if (should_run) Service<Scene>().Enlist(*this);
  Call(should_run ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  // With retired_ already set, this stops a running component, so OnDisable comes before
  // OnDestroy.
  Refresh();
  if (created_) Call(&Component::OnDestroy);
}
