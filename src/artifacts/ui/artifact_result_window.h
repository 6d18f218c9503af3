// What the windows after an artifact has grown share: the artifact before and after, its picture,
// and OK, which closes the window and opens the next step.
#pragma once

#include "artifacts/params.h"
#include "ui/framework/ui_window.h"

class Image;

class ArtifactResultWindow : public UIWindow {
 public:
  using Param = ArtifactGrowthResultParam;

 protected:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;

  // Runs on OK, once the window has closed.
  virtual void GoOn(const ArtifactPtr& artifact) = 0;

  Param m_Param;
  Ref<Image> picture_;
  Scope loading_picture_;
};
