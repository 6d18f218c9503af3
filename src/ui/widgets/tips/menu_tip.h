// A pop-up of three buttons beside a tap, each running what it was shown with. It opens below a
// tap in the upper half of the screen and above one in the lower half.
#pragma once

#include <array>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

class GameButton;

class MenuTipScript : public Component {
 public:
  struct Shape {
    float furthest_aside;  // How far the tip may stand from the middle, either way.
    bool hide_idle_third;  // The third button shows only when it has something to do.
  };

  void InitUI(Vec2 position, const Action& first, const Action& second, const Action& third);
  void Describe(Fields& fields) override;

 protected:
  explicit MenuTipScript(Shape shape) : shape_(shape) {}

 private:
  void OnStart() override;

  Shape shape_;
  std::array<Ref<GameButton>, 3> buttons_;
  std::array<Action, 3> callbacks_;
};
