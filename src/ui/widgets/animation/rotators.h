// Components that keep their node turning; anticlockwise for positive values.
#pragma once

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

inline void Turn(Node& node, float degrees) {
  node.SetRotation(std::fmod(node.Rotation() + degrees, 360.0F));
}

// In fixed steps.
class Rotator final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("direction", direction);
    fields("speed", speed);
  }

  float direction = 1;
  float speed = 1;  // In hundreds of degrees per second.

 private:
  void OnFixedUpdate() override { Turn(GetNode(), direction * speed * Scene::kFixedStep * 100); }
};

// In every frame.
class Rotato_OBJ final : public Component {
 public:
  void Describe(Fields& fields) override { fields("rotate", rotate); }

  float rotate = 0;  // Degrees per second.

 private:
  void OnUpdate() override { Turn(GetNode(), rotate * Clock::Delta()); }
};
