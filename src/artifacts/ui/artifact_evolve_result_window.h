// The artifact after an evolution: its new power and the skill that the rank unlocked. OK goes
// back to evolving it while skills remain locked, else to the artifact itself.
#pragma once

#include "artifacts/params.h"
#include "ui/framework/ui_window.h"

class Image;

class Window_ArtifactEvolveResultScript final : public UIWindow {
 public:
  using Param = ArtifactGrowthResultParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void GoOn();

  Param m_Param;
  Ref<Image> picture_;
  Scope loading_picture_;
};
