/*
 * Drives the components of the node tree through each frame. Enlist puts a component on the
 * newcomers' list and on a list for each phase it is not idle in; Update and LateUpdate start the
 * newcomers before they run those lists, and EndFrame resumes the last routines and then frees
 * what was buried.
 */
#include "engine/scene/scene.h"

#include "engine/base/clock.h"

Scene::Scene() : root_(new Node("Scene")) {
  root_->active_in_tree_ = true;
  root_->ready_in_tree_ = true;
  root_->SetSize(kReferenceCanvasSize);
  // Destroy hooks and destructors run while the services that they use still exist.
  BeforeShutDown([] {
    if (Scene* scene = FindService<Scene>()) {
      scene->root_->DestroyChildren();
      scene->EndFrame();
    }
  });
}

void Scene::Update() {
  StartNewcomers();
  // Time short of a step is carried over: from an empty backlog, a delta of 0.05 runs two steps
  // and leaves about 0.01.
  for (fixed_backlog_ += Clock::Delta(); fixed_backlog_ >= kFixedStep;
       fixed_backlog_ -= kFixedStep) {
    Run(Component::kFixedUpdate, &Component::OnFixedUpdate);
  }
  Run(Component::kUpdate, &Component::OnUpdate);
  ResumeRoutines(RoutinePhase::kUpdate);
}

void Scene::LateUpdate() {
  StartNewcomers();
  Run(Component::kLateUpdate, &Component::OnLateUpdate);
}

void Scene::EndFrame() {
  ResumeRoutines(RoutinePhase::kEndOfFrame);
  // A destructor may bury more.
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void Scene::Step(double seconds) {
  Clock::Advance(seconds);
  Update();
  LateUpdate();
  EndFrame();
}

int Scene::NodeCount() {
  int count = -1;
  root_->Walk([&](Node&) { ++count; });
  return count;
}

void Scene::Enlist(Component& component) {
  if (!component.started_) newcomers_.emplace_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (component.idle_[phase] || std::exchange(component.listed_[phase], true)) continue;
    stepped_[phase].emplace_back(component);
  }
}

void Scene::StartNewcomers() {
  // The size is read anew each round, so what a start hook enlists is started in this same pass.
  for (std::size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i].Get();
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      component->Call(&Component::OnStart);
    }
  }
  newcomers_.clear();
}

void Scene::Run(Component::Phase phase, void (Component::*hook)()) {
  std::vector<Ref<Component>>& list = stepped_[phase];
  // What a hook enlists waits for the next run; the index stays good when the list grows.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running_ && component->started_) component->Call(hook);
  }
  // Clearing listed_ on the way out lets Enlist add the component again.
  std::erase_if(list, [phase](const Ref<Component>& component) {
    if (!component) return true;
    component->listed_[phase] = component->running_ && !component->idle_[phase];
    return !component->listed_[phase];
  });
}
