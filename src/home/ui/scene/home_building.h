// One building standing on its slot, with its bars, balloons, effects and highlights.
#pragma once

#include "home/ui/scene/building_balloon.h"
#include "home/ui/scene/building_time.h"
#include "home/ui/scene/home_grid.h"

// The pooled effects on one building: at most one of each kind.
class BuildingEffectMgr {
 public:
  enum Kind { kConstruction, kWorking, kDone, kKindCount };

  // Spawns it unless one of its kind is held.
  void Keep(Kind kind, std::string_view effect, Node& building);
  void Remove(Kind kind);
  void Dispose();

 private:
  Ref<Node> held_[kKindCount];
};

class HomeBuilding final : public HomeScreenElement {
 public:
  static Ref<HomeBuilding> Create();

  void SetData(HomeGrid& grid, BuildingRecord data);
  const BuildingRecord& Data() const { return data_; }

  // Chosen; and one of those that it may change places with.
  void SetBright(bool isBright);
  void SetFlicker();

  void HarvestRes(int value);
  void SetBuildDoneEffect();
  void HideScreen();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void CheckBuildingTimeAndEffect();
  void Brighten(float rate) const;

  BuildingRecord data_;
  BuildingBalloonMgr balloons_;
  BuildingTimeMgr timers_;
  BuildingEffectMgr effects_;
  bool shown_busy_ = false;
  bool flickers_ = false;
};
