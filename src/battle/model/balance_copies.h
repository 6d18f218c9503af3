// The player's units as they fight in balance matches, by the ids of the owned ones. Each store is
// kept in step by the feature whose units it copies.
#pragma once

#include "artifacts/model/artifact_data.h"
#include "core/dic_list.h"
#include "core/singleton.h"
#include "heroes/model/hero_data.h"
#include "troops/model/troop_data.h"

struct BalanceCopies final : SimpleSingleton<BalanceCopies> {
  DicList<int, HeroPtr> BalanceHeroData;
  DicList<int, TroopPtr> BalanceTroopData;
  DicList<int, ArtifactPtr> BalanceArtifactData;
};
