/*
 * Turns the callbacks of one component on the persistent root node into signals that other objects
 * join. The stored times are written just before the signals that follow, so listeners read
 * current values. With no root at construction, no pump is added.
 */
#include "core/run_timer.h"

#include <cmath>

#include "core/persistent_root.h"
#include "engine/scene/scene.h"

class RunTimer::Pump final : public Component {
  void OnUpdate() override {
    // Frozen game time brings no fixed steps, but unscaled cool-downs must still end.
    if (Clock::TimeScale() == 0) OnFixedUpdate();
    Instance().now_time_ = Clock::Time();
    Instance().OnUpdate.EmitAs("OnUpdate");
  }

  void OnLateUpdate() override { Instance().OnLateUpdate.EmitAs("OnLateUpdate"); }

  void OnFixedUpdate() override {
    Instance().unscaled_time_ = Clock::RealTime();
    Instance().OnFixedUpdate.EmitAs("OnFixedUpdate");
  }
};

RunTimer::RunTimer() {
  if (const auto root = PersistentRootScript::Instance()) root->GetNode().Add<Pump>();
}

double RunTimer::FixedRunTime() {
  // With a step of 0.02, a time of 1.05 holds 52 whole steps and gives 1.04.
  return std::floor(Clock::Time() / Scene::kFixedStep) * Scene::kFixedStep;
}

float RunTimer::FixedDeltaTime() { return Scene::kFixedStep; }
