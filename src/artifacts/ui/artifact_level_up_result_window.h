// The artifact after a level-up: its new figures beside what the feeding added. OK goes back to
// feeding it, or to the artifact itself once it is at the top.
#pragma once

#include "artifacts/ui/artifact_result_window.h"

struct LoadAssetItem;

class Window_ArtifactLevelUpResultScript final : public ArtifactResultWindow {
 public:
  using Param = ArtifactGrowthResultParam;

  Window_ArtifactLevelUpResultScript()
      : ArtifactResultWindow("Window_ArtifactLevelUpResultScript") {}

 private:
  void OnOpen() override;

  int SetProperty();
  void SetPropertyInfo(int addLevel);
  void GoOn(const ArtifactPtr& artifact) override;

  bool m_IsMaxLevel = false;
};
