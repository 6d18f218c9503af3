// The components that pooled effects and skeletal bodies carry.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class ParticleEffect;

// On a pool's wrapper: replays the effect each time it is shown, and gives it back when it is over.
class EffectObject final : public Component {
 public:
  void ResourceEffectEnd();

  // Adds to the authored sorting orders, once in the life of the copy.
  void setParticleSystemSortingLayerByActor(int order);
  // Gives everything that is shown this very order.
  void setParticleSystemSortingLayerByActor2(int order);

  // In seconds; -1 for an effect that loops.
  float time() const { return time_; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine EndWhenPlayed();

  std::vector<Ref<ParticleEffect>> particleSystem;
  float time_ = 0;
  int curOrderLayer = -1;
};

class SkeletonObject final : public Component {
 public:
  // Adds to the sorting orders, each time a different order is given.
  void setParticleSystemSortingLayerByActor(int order);

 private:
  int curOrderLayer = -1;
};

// Inside an effect: gives the wrapper above it back a set time after it is shown.
class EffectAnimation final : public Component {
 public:
  void DestroyObj();
  void Describe(Fields& fields) override;

  float DestroyTime = 0;

 private:
  void OnEnable() override;

  RoutineHandle pending_;
};

// On the wrapper of the blast that runs in four directions. A missing trail stays empty.
class EffectSuperBoom final : public Component {
 public:
  Ref<Node> LeftObj;
  Ref<Node> RightObj;
  Ref<Node> UpObj;
  Ref<Node> DownObj;

 private:
  void OnCreate() override;
};
