// Components that pass the events of the clips on their node on to code.
#pragma once

#include "engine/animation/clip_player.h"

class AnimationAction final : public Component, public ClipEventHandler {
 public:
  // Also the name of the clip's event.
  void handleOnShowFinished();

  Action OnShowFinished;

 private:
  void OnClipEvent(const ClipEvent& event) override;
};

// Hands the events "Cao" and "DeadAnimEnd" to the nearest ViewSkin at or above it.
class MiniObjAnComp final : public Component, public ClipEventHandler {
  void OnClipEvent(const ClipEvent& event) override;
};
