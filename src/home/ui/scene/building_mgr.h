// The slots and buildings of the open home screen: it keeps them in step with HomeModel, moves the
// view to them, and decides what a tap means, in the usual mode and while one is being relocated.
#pragma once

#include <map>
#include <optional>

#include "engine/base/payload.h"
#include "home/ui/scene/home_building.h"

class ScreenMoveCtl;

class BuildingMgr final : public Object {
 public:
  BuildingMgr(Ref<ScreenMoveCtl> view, const Node& near_group);
  ~BuildingMgr() override;

  Ref<HomeGrid> GetGrid(int gridId) const;
  // Brings the building into view, and then opens its actions.
  void LookBuild(const HomeBuildingData& data);
  void HideScreen();

 private:
  Ref<HomeBuilding> Find(int buildingId) const;
  void InitGrid(const Node& near_group);
  void Subscribe();
  void SetBuilding(const BuildingRecord& data);
  void RemoveBuilding(int buildingId);
  void BuildingUpLv(int buildingId);
  void HarvestRes(const Harvest& harvest);

  Vec2 PointThatCentres(const Node& node) const;
  // Once the camera has come to the building.
  void LookBuildCallback(int buildingId);
  void MoveToBuilding(const Payload& id_or_type);
  void MoveToGrid(const Payload& id_and_animate);
  void ShowBuildOperate(int buildingId);

  void ClickGrid(const HomeGrid& grid);
  void ClickBuilding(const HomeBuildingData& data);
  void StartRelocate(const BuildingRecord& data);
  void EndRelocate();
  void RelocateSucess(const Relocation& moved);

  Ref<ScreenMoveCtl> view_;
  std::map<int, Ref<HomeGrid>> grids_;
  std::map<int, Ref<HomeBuilding>> buildings_;
  std::optional<int> relocating_;
};
