// Which actions a building offers, and what each does.
#pragma once

#include <vector>

#include "home/model/building_types.h"

// The ring shows the highest first.
enum class eBuildSelect {
  None = 0,
  Info = 10,
  Convert1 = 20,
  Convert2 = 21,
  Upgrade = 30,
  BuildingSpeedUp = 40,
  FunctionSpeedUp = 50,
  Collect = 60,
  Train = 70,
  Forge = 80,
  Watchtower = 90,
  TroopsConvert = 100,
  TalentBreakUp = 110,
  Talent = 120,
  ArtifactFurnace = 130,
  ArtifactInventory = 140,
  AlchemyLab = 150,
  HeroDispatch = 160,
  Troops = 170,
};

struct BuildingOperate {
  static std::vector<eBuildSelect> ActionsOf(const HomeBuildingData& building);
  static void OnClickAction(eBuildSelect action, const BuildingRecord& building);
};
