// The "go" button of a task: takes the player to where it can be done, and points at the spot.
#pragma once

#include <vector>

// Each with what its parameter list holds.
enum class eTurnToType {
  GridType = 1,            // slot type
  BuildingType,            // building type
  BuildingTypeOrGridType,  // building type, slot type: builds until there are enough, then upgrades
  OpenWindow,              // window id
  OpenAlliance,
  GotoLevel,
  PointMainUIBtn,  // 1 for the main menu's button, 2 for the quests'
  UpgradeHero,
  GoMap,
};

struct GotoUtil {
  using Numbers = const std::vector<int>&;

  // `neednum` buildings are wanted, of the level `info[0]`. A `guideId` of 0 starts no guide.
  static void GotoWindow(int hideWindow, int turnToType, Numbers paramList, int guideId,
                         int neednum, Numbers info);

  static void GoToGrid(int gridId);
  static void GotoBuilding(int buildingId, int buildingType);
  static void GotoNormalWindow(int windowType);
  static void GotoAlliance();
  static void GotoMap();
  static void PointQuestBtn();
  static void GotoUpgradedHero();

  // These give 0 when there is none: the first free slot, the lowest building of a type, and its
  // highest below a level.
  static int GetGridId(int gridType);
  static int GetBuildingId(int buildingType);
  static int GetBuildingId(int buildingType, int limitLevel);

  // The same for a parameter list. True when a building was found.
  static bool GetBuildingId(Numbers paramList, int& buildingId);
  static bool GetBuildingId(Numbers paramList, int& buildingId, int limitLevel);
  static bool GetBuildingIdOrGridId(Numbers paramList, int& buildingId, int& gridId);

  static bool GetBuildingsIsEnough(Numbers paramList, int neednum);
  static bool HasUpgradedHero();
};
