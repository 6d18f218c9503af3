/*
 * Keeps one building's look in step with its record. SetData puts the building on its slot and
 * draws it once; after that OnUpdate redraws the art when the busy state flips, and checks
 * balloons, timers and signs every few frames. Effects come from a pool and are held one per kind,
 * so the repeated checks can ask for them freely, and OnDestroy must hand them back. Choosing or
 * offering a building lays a light over its art.
 */
#include "home/ui/scene/home_building.h"

#include <cmath>
#include <numbers>

#include "assets/asset_resource_manager.h"
#include "assets/pools/pool_instantiater.h"
#include "config/tables/conf_building.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "home/model/home_building_data.h"
#include "home/ui/scene/home_building_check.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"

namespace {

constexpr int kBalloonFrames = 10;
constexpr int kTimerFrames = 15;
constexpr float kBrightRate = 1.4F;

// The guide step that points at this building's art, or 0 for a type that no step points at.
int GuideStepOfArt(eBuildingType type) {
  constexpr int kStrongholdStep = 220003;
  constexpr int kCollegeStep = 1060002;
  return type == eBuildingType::Stronghold ? kStrongholdStep
         : type == eBuildingType::College  ? kCollegeStep
                                           : 0;
}

// From 1 to about 1.47, in step for all buildings.
float FlickerRate() {
  constexpr double kSpeed = 1.5;
  // The wave runs from exp(-1) to exp(1); taking exp(-1) off makes it start at 0 and peak near
  // 2.35, and a fifth of that gives the 0.47.
  const double wave = std::exp(std::sin(Clock::Time() * kSpeed * std::numbers::pi)) - std::exp(-1);
  return static_cast<float>(1 + wave * 0.2);
}

}  // namespace

void BuildingEffectMgr::Keep(Kind kind, std::string_view effect, Node& building) {
  HOTFIX(this, kind, effect, building);
  if (held_[kind]) return;
  held_[kind] = PoolInstantiater::GetPoolObject(effect, {.audoVisible = false, .parent = building});
  // A failed spawn leaves the place empty, so the next call tries again.
  if (!held_[kind]) return;
  held_[kind]->SetActive(true);
  // Half the art's height above the building's origin.
  held_[kind]->SetLocalPosition({0, building.Child("Icon")->Size().y / 2});
}

void BuildingEffectMgr::Remove(Kind kind) {
  HOTFIX(this, kind);
  // The place is emptied before the effect goes back to the pool, so a second Remove of the same
  // kind does nothing and cannot return it twice.
  if (const Ref<Node> effect = std::exchange(held_[kind], nullptr))
    PoolInstantiater::UnSpawn(effect);
}

void BuildingEffectMgr::Dispose() {
  HOTFIX(this);
  for (const Kind kind : {kConstruction, kWorking, kDone}) Remove(kind);
}

Ref<HomeBuilding> HomeBuilding::Create() {
  HOTFIX_RETURN(nullptr);
  return InstantiateUI(GameUINames::HomeBuilding)->Add<HomeBuilding>();
}

// Must run before the first update, which reads the record without a test. The slot's empty art is
// hidden, while the slot's node stays on as the building's parent.
void HomeBuilding::SetData(HomeGrid& grid, BuildingRecord data) {
  HOTFIX(this, grid, data);
  data_ = std::move(data);
  GetNode().SetParent(grid.GetNode());
  GetNode().SetLocalPosition({0, 0});
  grid.SetActive(false);
  // Noted here, so that the first update sees no change and does not draw everything a second
  // time.
  shown_busy_ = data_->IsBusy();
  HomeBuildingCheck::ShowInfo(GetNode(), *data_);
  // Called by hand because an enabling that came before the record was set returned early and
  // checked nothing.
  OnEnable();
  if (const int step = GuideStepOfArt(data_->buildingType))
    GuideFacts::Instance().Add(step, GetNode().Child("Icon"));
}

void HomeBuilding::SetBright(bool isBright) {
  HOTFIX(this, isBright);
  // Choosing or unchoosing ends the flicker; otherwise the next update would overwrite the steady
  // light.
  flickers_ = false;
  Brighten(isBright ? kBrightRate : 1);
}

void HomeBuilding::SetBuildDoneEffect() {
  HOTFIX(this);
  // Without this, Keep would find the former effect still held and return, and the effect would
  // not start anew.
  effects_.Remove(BuildingEffectMgr::kDone);
  effects_.Keep(BuildingEffectMgr::kDone, "building_effect_build_done_001", GetNode());
}

void HomeBuilding::OnCreate() {
  HOTFIX(this);
  HomeScreenElement::OnCreate();
  Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE, {this, [this] {
                                                     // The language may change between the node's
                                                     // creation and SetData, when there is no record to
                                                     // read.
                                                     if (data_)
                                                       HomeBuildingCheck::LanguageChange(GetNode(),
                                                                                         *data_);
                                                   }});
}

void HomeBuilding::OnEnable() {
  HOTFIX(this);
  if (!data_) return;
  CheckBuildingTimeAndEffect();
  balloons_.Check(data_, GetNode());
}

void HomeBuilding::OnUpdate() {
  HOTFIX(this);
  if (flickers_) Brighten(FlickerRate());
  // The exchange stores the new state and yields the old one, so the full redraw runs once for
  // each flip, not on each frame.
  if (std::exchange(shown_busy_, data_->IsBusy()) != data_->IsBusy())
    HomeBuildingCheck::ShowInfo(GetNode(), *data_);
  // Each building on frames of its own, so that no frame bears them all.
  const int64_t frame = Clock::Frame() + data_->gridId;
  // On slot 1004 this falls on frames ending in 6, on slot 1006 on those ending in 4.
  if (frame % kBalloonFrames == 0) balloons_.Check(data_, GetNode());
  if (frame % kTimerFrames == 0) {
    HomeBuildingCheck::SetMarkShow(GetNode(), *data_);
    CheckBuildingTimeAndEffect();
  }
}

void HomeBuilding::OnDestroy() {
  HOTFIX(this);
  balloons_.Dispose();
  timers_.Dispose();
  effects_.Dispose();
}

// An upgrade comes first: while its timer runs, the working effect is taken away and the
// building's function timer is not checked. Once it is over, the construction effect goes and the
// function timer has its turn.
void HomeBuilding::CheckBuildingTimeAndEffect() {
  HOTFIX(this);
  if (timers_.CheckBuilding(*data_, GetNode())) {
    effects_.Remove(BuildingEffectMgr::kWorking);
    return effects_.Keep(BuildingEffectMgr::kConstruction, "building_effect_build_upgrade_001",
                         GetNode());
  }
  effects_.Remove(BuildingEffectMgr::kConstruction);
  timers_.CheckFunction(*data_, GetNode());
  const bool has_effect = data_->buildingType == eBuildingType::Forge ||
                          HarvestOf(data_->buildingType) == eHarvestType::Iron;
  // Asked for on each check, yet spawned once, since Keep returns while one is held.
  if (has_effect && data_->config)
    effects_.Keep(BuildingEffectMgr::kWorking, data_->config->buildingEffect, GetNode());
}

// A white copy of the art lies over it.
void HomeBuilding::Brighten(float rate) const {
  HOTFIX(this, rate);
  // The copy follows whichever art is visible, scaffolding or building. A rate of 1 switches it
  // off; 1.4 gives an alpha of 0.28, and the flicker's peak of 1.47 about 0.33.
  const Ref<Image> light = GetNode().Child<Image>("Light");
  light->GetNode().SetActive(rate > 1);
  light->SetSprite(GetNode().Child<Image>(data_->IsBusy() ? "BusyIcon" : "Icon")->GetSprite());
  light->SetAlpha((rate - 1) * 0.7F);
}

void HomeBuilding::SetFlicker() {
  HOTFIX(this);
  // Lasts until SetBright is called, with either value.
  flickers_ = true;
}

void HomeBuilding::HarvestRes(int value) {
  HOTFIX(this, value);
  balloons_.SetHarvestAnimation(value, data_, GetNode());
}

void HomeBuilding::HideScreen() {
  HOTFIX(this);
  effects_.Remove(BuildingEffectMgr::kDone);
}
