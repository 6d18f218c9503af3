// One building of the home city. Times are seconds of the server's clock.
#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "home/model/building_types.h"
#include "protocol/messages_fwd.h"

struct ConfBuilding;
struct ConfBuildingClass;

struct HomeBuildingData {
  void SetBuilding(const msg::DCommonBuilding& building);
  void SetResource(int collect);
  void SetClickReapTime();

  std::string name() const;
  std::string icon() const;
  int buildingClass() const;

  bool IsBusy() const { return State != eBuildingState::Idle; }
  bool IsRelocate() const;
  bool IsResBuilding() const;
  // The gems that finish the running work now.
  int JumpCDGem() const;

  // The stock by now. It is not capped at MaxStoredResource.
  int CurrentCollect() const;
  int MaxStoredResource() const;
  // Whether its balloon is due.
  bool IsHarvest() const;
  bool IsShowCollectBtn() const;
  bool IsResFull() const;
  float ResourceFullRemainTime() const;

  static bool IsNearlyFull(int stock, int capacity);
  static float SecondsToProduce(int amount, int per_hour);
  // A share of `base` by the time left, and at least 1.
  static int SkipPrice(int base, int seconds_left, int total_seconds);

  int gridId = 0;
  int buildingId = 0;
  eBuildingType buildingType = eBuildingType::None;
  int level = 0;
  eBuildingGrid gridType = eBuildingGrid::Stronghold;
  eBuildingState State = eBuildingState::Idle;
  Ptr<const ConfBuilding> config;
  Ptr<const ConfBuildingClass> confBuildingClass;

  int timerEndTime = 0;  // -1 once its builder is freed
  int timerTotalTime = 0;
  int targetBuildingId = 0;  // In a conversion, the backup building that it turns into.

  int collected = 0;  // The stock at resReapTime.
  int resReapTime = 0;
  int resClickReapTime = 0;
};
