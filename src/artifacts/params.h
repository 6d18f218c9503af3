// The records that the artifact windows are opened with.
#pragma once

#include <map>
#include <memory>
#include "artifacts/model/artifact_data.h"

#include "engine/base/callback.h"

// The buttons of the info window: none, OK, or level-up and evolution.
enum class ArtifactInfoType { AIT_None, AIT_One, AIT_Two };

struct ArtifactInfoParam {
  ::ArtifactInfoType ArtifactInfoType = ::ArtifactInfoType::AIT_None;
  ArtifactPtr ArtifactData;
  bool IsShowLock = false;
  bool IsFromSummon = false;
  Action OKClick;
  Action OKAllClick;  // Its button shows only when this is set.
  int CurteamID = 0;  // The team that the artifact is shown for.
};

// The artifact to level up, or to evolve.
struct ArtifactLevelUpParam {
  ArtifactPtr ArtifactData;
};

struct ArtifactEvolveParam {
  ArtifactPtr ArtifactData;
};

// What a growth window hands to its result window.
struct ArtifactGrowthResultParam {
  ArtifactPtr OldArtifactData;  // As it was when the request went out.
  ArtifactPtr CurArtifactData;  // As the reply tells.
  std::shared_ptr<const std::map<int, ArtifactPtr>> ArtifactDataDict;  // What was consumed.
};

// The show of a growth: `ArtifactDatas` fly into `ArtifactData`, and then `CallBack` runs.
struct ArtifactAnimationParam {
  ArtifactPtr ArtifactData;
  ArtifactList ArtifactDatas;
  Action CallBack;
};
