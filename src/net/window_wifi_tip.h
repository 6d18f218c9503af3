// The icon of the network tip, which stays away while the first tutorial plays offline.
#pragma once

#include "engine/scene/component.h"

class Window_WifiTip final : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Refresh();

  Ref<Node> icon_;
};
