// The artifact after a level-up: its new figures beside what the feeding added. OK goes back to
// feeding it, or to the artifact itself once it is at the top.
#pragma once

#include "artifacts/params.h"
#include "ui/framework/ui_window.h"

class Image;
struct LoadAssetItem;

class Window_ArtifactLevelUpResultScript final : public UIWindow {
 public:
  using Param = ArtifactGrowthResultParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  int SetProperty();
  void SetPropertyInfo(int addLevel);
  void GoOn();

  Param m_Param;
  bool m_IsMaxLevel = false;
  Ref<Image> picture_;
  Scope loading_picture_;
};
