// The bubbles that float over a building while something waits there, and the number that fades
// out after a harvest.
#pragma once

#include <map>

#include "home/model/building_types.h"
#include "home/ui/scene/home_screen_element.h"

enum class BalloonType {
  ResHarvest,
  ResHarvestAnimation,
  WatchtowerHarvest,
  Training,
  Forge,
  Vip,
  ArtifactFurnace,
  AlchemyLab,
  College,
};

// The token icon of what a kind of building produces.
const char* GetResIcon(eBuildingType type);

class BuildingBalloon final : public HomeScreenElement {
 public:
  // `building` is null for the VIP's pet.
  static Ref<BuildingBalloon> Create(BalloonType type, BuildingRecord building, Node& anchor);

  void SetText(int value);
  void SetBgImage(bool isResFull);
  bool IsFull() const { return is_full_; }
  // Then it is gone.
  void FadeOut();

 private:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnLateUpdate() override;
  void ClickBalloon();

  BalloonType type_ = BalloonType::ResHarvest;
  BuildingRecord building_;
  double next_tap_time_ = 0;
  bool is_full_ = false;
};

// The balloons of one anchor, at most one of each kind.
class BuildingBalloonMgr {
 public:
  // Makes the balloon of that kind of building exist, or not.
  void Check(const BuildingRecord& building, Node& anchor);
  void CheckVip(Node& anchor);
  // The amount takes the place of the collect balloon. Without a building it is the VIP's gems.
  void SetHarvestAnimation(int value, const BuildingRecord& building, Node& anchor);
  void Dispose();

 private:
  void CheckMagic(const BuildingRecord& building, Node& anchor);
  void Keep(BalloonType type, bool shown, const BuildingRecord& building, Node& anchor);
  void DestroyPao(BalloonType type);

  std::map<BalloonType, Ref<BuildingBalloon>> balloons_;
};
