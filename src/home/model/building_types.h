// The kinds and states of the home city, numbered as in the tables and messages.
#pragma once

#include <cstdint>
#include <memory>

enum class eBuildingType {
  None,
  Stronghold,
  House,
  FoodStorage,
  IronStorage,
  Forge,
  Farm,
  Mine,
  TrainingCamp,
  Watchtower,
  Magic,
  College,
  ArtifactFurnace,
  AdvancedMine,
  AdvancedFarm,
  AdvancedIronStorage,
  AdvancedFoodStorage,
  AdvancedHouse,
  HunterLodge,
  AlchemyLab,
};

enum class eBuildingState : uint8_t { Idle, Construct, Upgrade, Convert };

// What a slot is for.
enum class eBuildingGrid : uint8_t { Stronghold, Resource, Storage, Watchtower, Other };

enum class eHarvestType : uint8_t {
  None = 0,
  Food = 2,
  Iron = 3,
  Gem = 4,
  MineToken = 5,
  People = 6,
  Puzzle = 7,
  All = 100,
};

// What a kind of building produces by itself; None for most.
constexpr eHarvestType HarvestOf(eBuildingType type) {
  switch (type) {
    case eBuildingType::Farm:
    case eBuildingType::AdvancedFarm: return eHarvestType::Food;
    case eBuildingType::Mine:
    case eBuildingType::AdvancedMine: return eHarvestType::Iron;
    case eBuildingType::AdvancedHouse: return eHarvestType::People;
    case eBuildingType::Watchtower: return eHarvestType::All;
    default: return eHarvestType::None;
  }
}

struct HomeBuildingData;

// Windows and scene objects may hold a record after the model has dropped it.
using BuildingRecord = std::shared_ptr<HomeBuildingData>;

// The value of ApplicationCMD::HARVEST_RES.
struct Harvest {
  // Five icons fly for a trickle, and ten for a full store.
  static Harvest Of(eHarvestType type, int amount, int buildingId, int capacity);

  eHarvestType type;
  int amount;
  int buildingId;
  int iconCount;
};

// The value of ApplicationCMD::RELOCATE_SUCESS. A record is null when its building is unknown.
struct Relocation {
  BuildingRecord from;
  BuildingRecord to;
};
