// The show of a level-up or an evolution: the icon of each consumed artifact flies in from a side
// and bursts into the grown artifact, and a last burst ends it. A tap skips it. It does not close
// itself: what it runs at the end opens the result, which takes its place.
#pragma once

#include <array>

#include "artifacts/params.h"
#include "ui/framework/ui_window.h"
#include "ui/widgets/animation/fly_in.h"

struct ArtifactColorControl;
class Image;
class UTweenPosition;

class Window_ArtifactAnimationScript final : public UIWindow {
 public:
  using Param = ArtifactAnimationParam;
  static constexpr float EndEffectTime = fly_in::kLastBurstDelay;

  bool IsFullScreen() const override { return true; }
  bool IsAutoClose() const override { return false; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void NextIcon();
  void Arrive();
  void Finale();
  void Flash();
  void Burst(std::string_view name, std::string_view anchor, float scale, int sound);
  void After(float seconds, void (Window_ArtifactAnimationScript::*step)());
  void closeUI();

  Param param;
  int Heroindex = 0;
  Ref<Node> light_;
  Ref<ArtifactColorControl> content_;
  Ref<Image> picture_;
  Ref<Image> token_;
  Ref<Image> flash_;
  Ref<UTweenPosition> flight_;
  Scope show_;
  Scope loading_picture_;
};
