// The artifact after an evolution: its new power and the skill that the rank unlocked. OK goes
// back to evolving it while skills remain locked, else to the artifact itself.
#pragma once

#include "artifacts/ui/artifact_result_window.h"

class Window_ArtifactEvolveResultScript final : public ArtifactResultWindow {
 public:
  using Param = ArtifactGrowthResultParam;

  Window_ArtifactEvolveResultScript() : ArtifactResultWindow("Window_ArtifactEvolveResultScript") {}

 private:
  void OnOpen() override;
  void GoOn(const ArtifactPtr& artifact) override;
};
