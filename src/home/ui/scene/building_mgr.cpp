/*
 * Binds the scene's slots, gives each placed building of the model a view, and then follows the
 * events it subscribed to. A tap on a building usually runs ClickBuilding, LookBuild, the camera's
 * glide, LookBuildCallback and ShowBuildOperate, in that order. While relocating_ holds an id, the
 * same tap instead picks the building to change places with. The tutorial cuts across both: it can
 * block taps, alter how the camera arrives and wait for a handler here to move it on.
 */
#include "home/ui/scene/building_mgr.h"

#include <algorithm>

#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/graphics/screen.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/talent_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "home/ui/resource_harvest_manager.h"
#include "home/ui/scene/building_operate_window.h"
#include "home/ui/scene/face_give_way.h"
#include "script/hot_fix.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/ui_ids.h"

namespace {

constexpr int kFirstSlot = 1001;
constexpr int kCollegeSlot = 1037;
constexpr float kGlideSpeed = 10;
// Between the chosen building's row of actions and the face's buttons below it.
constexpr float kRowClearance = 16;

HomeModel& Home() { return HomeModel::Instance(); }

void Play(int sound) { SoundManager::Instance().PlaySound(sound); }

GuideManager& Guide() { return GuideManager::Instance(); }

// The camera arrives at the stronghold without a glide, and no ring opens.
constexpr int kLookAtStrongholdStep = 220002;
// The camera centres on the college, and only the guide goes on.
constexpr int kLookAtCollegeStep = 1060001;
// At these steps LookBuildCallback opens the actions first and then moves the guide on.
constexpr int kRingAfterGlideSteps[] = {270005, 400005};
// Started by ShowBuildOperate when a forge offers Convert1.
constexpr int kForgeConversionGuide = 1090005;

// During a step only its target, which is a child of the tapped slot or building, takes the tap.
bool GuideLetsThrough(const Node& holder) {
  if (!Guide().IsGuide()) return true;
  const Ref<Node> target = Guide().GetGuideTf();
  // Only a direct child counts as the holder's target. A guide step without a target blocks the
  // tap altogether.
  return target && target->PeekParent() == &holder;
}

}  // namespace

BuildingMgr::BuildingMgr(Ref<ScreenMoveCtl> view, const Node& near_group) : view_(std::move(view)) {
  Subscribe();
  // The slots must be known before the buildings are added, because SetBuilding drops a record
  // whose slot is not in grids_.
  InitGrid(near_group);
  for (const BuildingRecord& building : Home().GetBuildings()) SetBuilding(building);
}

// RemoveBuilding erases from the map, so the loop takes the first entry anew each time instead of
// iterating. The slots belong to the scene and are left standing.
BuildingMgr::~BuildingMgr() {
  while (!buildings_.empty()) RemoveBuilding(buildings_.begin()->first);
}

// Null for an unknown id; SetBuilding and MoveToGrid count on that to skip slots the scene lacks.
Ref<HomeGrid> BuildingMgr::GetGrid(int gridId) const {
  HOTFIX_RETURN(this, gridId);
  return grids_.contains(gridId) ? grids_.at(gridId) : nullptr;
}

Ref<HomeBuilding> BuildingMgr::Find(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return buildings_.contains(buildingId) ? buildings_.at(buildingId) : nullptr;
}

void BuildingMgr::InitGrid(const Node& near_group) {
  HOTFIX(this, near_group);
  const Ref<Node> places = near_group.Child("ScenePos");
  // Slots are numbered without gaps, and the first missing one ends the search: without Pos1005,
  // Pos1006 would not be bound either.
  for (int id = kFirstSlot; const Ref<Node> place = places->FindPath(Format("Pos{0}", id)); ++id) {
    // The college's slot is hidden when the talent feature is switched off, but is still
    // registered, so the numbering goes on.
    if (id == kCollegeSlot) place->SetActive(TalentModel::Instance().TalentSwitch());
    const Ref<HomeGrid> grid = grids_[id] = place->GetOrAdd<HomeGrid>();
    grid->SetData(id, {this, [this, grid] { ClickGrid(*grid); }});
  }
}

void BuildingMgr::Subscribe() {
  HOTFIX(this);
  using CMD = ApplicationCMD;
  Listen<BuildingRecord>(CMD::SET_BUILDING, {this, &BuildingMgr::SetBuilding});
  Listen<Harvest>(CMD::HARVEST_RES, {this, &BuildingMgr::HarvestRes});
  Listen<int>(CMD::SHOW_BUILD_OPERATE, {this, &BuildingMgr::ShowBuildOperate});
  Listen<int>(CMD::BUILDING_UP_LV, {this, &BuildingMgr::BuildingUpLv});
  Listen<Payload>(CMD::MOVE_TO_BUILDING, {this, &BuildingMgr::MoveToBuilding});
  Listen<Payload>(CMD::MOVE_TO_GRID, {this, &BuildingMgr::MoveToGrid});
  Listen<int>(CMD::CONVERT_SUCESS_DEL, {this, &BuildingMgr::RemoveBuilding});
  // Plays the effect only; the view itself comes from SetBuilding, and without one nothing
  // happens.
  Listen<int>(CMD::CONVERT_SUCESS_ADD, {this, [this](int id) {
                                          if (Find(id)) Find(id)->SetBuildDoneEffect();
                                        }});
  Listen<BuildingRecord>(CMD::START_RELOCATE, {this, &BuildingMgr::StartRelocate});
  Listen(CMD::CANCLE_RELOCATE, {this, &BuildingMgr::EndRelocate});
  Listen<Relocation>(CMD::RELOCATE_SUCESS, {this, &BuildingMgr::RelocateSucess});
}

// Serves for a new building, a changed one and one that has moved. The record must be the very
// object the model holds now: an older record with the same id is dropped too.
void BuildingMgr::SetBuilding(const BuildingRecord& data) {
  HOTFIX(this, data);
  // The event is queued, so a conversion may have taken the building away meanwhile.
  if (!data || Home().GetBuildingByBId(data->buildingId) != data || !GetGrid(data->gridId)) return;
  // The lookup creates an empty entry for a new id, which the next line fills; a known building
  // keeps its view.
  Ref<HomeBuilding>& building = buildings_[data->buildingId];
  if (!building) building = HomeBuilding::Create();
  // Bound again on each update, because the handlers capture the record and would otherwise act on
  // the former one.
  building->OnClick = {this, [this, data, node = Ref<Node>(building->GetNode())] {
                         if (node && GuideLetsThrough(*node)) ClickBuilding(*data);
                       }};
  building->OnLongPress = {this, [this, data] {
                             if (!relocating_ && data->IsRelocate()) StartRelocate(data);
                           }};
  // The slot is read from the record each time, which is how a relocated building reaches its new
  // place.
  building->SetData(*GetGrid(data->gridId), data);
}

void BuildingMgr::RemoveBuilding(int buildingId) {
  HOTFIX(this, buildingId);
  if (const Ref<HomeBuilding> building = Find(buildingId)) building->GetNode().Destroy();
  // Runs even if the view is already gone, so the destructor's loop comes to an end. An unknown id
  // changes nothing.
  buildings_.erase(buildingId);
}

void BuildingMgr::BuildingUpLv(int buildingId) {
  HOTFIX(this, buildingId);
  if (!Find(buildingId)) return;
  Find(buildingId)->SetBuildDoneEffect();
  // The sound depends on the current window, but the effect and the guide's progress do not.
  if (WindowManager::CurrentWindow() < 0) Play(SoundType::MUSIC_Construction_End);
  Guide().NextIfGuide();
}

void BuildingMgr::HarvestRes(const Harvest& harvest) {
  HOTFIX(this, harvest);
  const Ref<HomeBuilding> building = Find(harvest.buildingId);
  // The watchtower gets no flying icons, no amount and no guide progress from this event.
  if (!building || building->Data()->buildingType == eBuildingType::Watchtower) return;
  const eHarvestTarget target = harvest.type == eHarvestType::Iron     ? eHarvestTarget::MainIron
                                : harvest.type == eHarvestType::People ? eHarvestTarget::MainPeople
                                                                       : eHarvestTarget::MainFood;
  ResourceHarvestManager::Instance().Play(target, harvest.amount, building->GetNode(), {0, 1},
                                          harvest.iconCount);
  building->HarvestRes(harvest.amount);
  Guide().NextIfGuide();
}

void BuildingMgr::HideScreen() {
  HOTFIX(this);
  for (const auto& [id, building] : buildings_) building->HideScreen();
}

// Where the view's target must go for the node to reach the canvas origin, given that the node
// moves with it. With the target at 100 and the node at 300 the result is -200: a shift of -300,
// which takes the node to 0.
Vec2 BuildingMgr::PointThatCentres(const Node& node) const {
  HOTFIX_RETURN(this, node);
  return view_->TargetTf()->CanvasPosition() - node.CanvasPosition();
}

void BuildingMgr::LookBuild(const HomeBuildingData& data) {
  HOTFIX(this, data);
  const Ref<HomeBuilding> building = Find(data.buildingId);
  if (!building) return;
  const Vec2 centre = PointThatCentres(building->GetNode());
  if (Guide().Id() == kLookAtStrongholdStep) {
    view_->Point = centre;
    view_->UpdatePosition(false, false);
    // Returning here skips the callback, so no actions open.
    return Guide().Next();
  }
  Vec2 point = centre;
  if (Guide().Id() != kLookAtCollegeStep) {
    // Up or down only as far as it takes to leave room for the actions, whose row stands clear of
    // the face's lowest buttons, as the activities over the bottom bar; the glide brings the
    // building to the middle across.
    const Rect row = Window_BuildingOperate::RowReach(
        static_cast<int>(BuildingOperate::ActionsOf(*building->Data()).size()));
    // Only buttons within the row's width count, and that width depends on the number of actions.
    const float clear_of = CanvasToScreen({0, FaceReachFromBelow(row.min.x, row.max.x)}).y;
    // The row's lower edge is measured from the building, so it is subtracted. With buttons up to
    // 200, a lower edge of -120 and a clearance of 16, the building must stand at 336 or higher,
    // unless skipMoveBottom asks for more.
    const float lowest =
        std::max<float>(view_->moveParam.skipMoveBottom, clear_of - row.min.y + kRowClearance);
    const float height = CanvasToScreen(building->GetNode().CanvasPosition()).y;
    // With limits of 336 and 900, a building at 250 shifts by 86, one at 500 stays and one at 1000
    // shifts by -100. The inner max keeps the upper limit from falling below the lower, which
    // std::clamp does not allow.
    const float shift =
        std::clamp<float>(height, lowest, std::max(lowest, view_->moveParam.SkipMoveTop())) -
        height;
    point.y = view_->TargetTf()->LocalPosition().y + shift;
  }
  // Captures the id and not the data, because the building may be gone when the glide ends;
  // ShowBuildOperate looks it up again.
  view_->SkipMoveTo(point, {this, [this, id = data.buildingId] { LookBuildCallback(id); }},
                    kGlideSpeed);
}

void BuildingMgr::LookBuildCallback(int buildingId) {
  HOTFIX(this, buildingId);
  if (Guide().Id() == kLookAtCollegeStep) return Guide().Next();
  ShowBuildOperate(buildingId);
  if (std::ranges::count(kRingAfterGlideSteps, Guide().Id()) > 0) Guide().Next();
}

// The payload holds either a building type, which leads to the highest-level building of that
// type, or a plain building id.
void BuildingMgr::MoveToBuilding(const Payload& id_or_type) {
  HOTFIX(this, id_or_type);
  const auto* type = id_or_type.If<eBuildingType>();
  const int value = type ? static_cast<int>(*type) : id_or_type.As<int>();
  const BuildingRecord data =
      type ? Home().GetMaxLevelBuilding(*type) : Home().GetBuildingByBId(value);
  data ? LookBuild(*data) : LogError("建筑建筑为空,value ={}", value);
}

// The payload holds the slot's id and then whether to glide. Either way `arrived` moves the guide
// on, after the glide or at once.
void BuildingMgr::MoveToGrid(const Payload& id_and_animate) {
  HOTFIX(this, id_and_animate);
  const Ref<HomeGrid> grid = GetGrid(id_and_animate.At(0).As<int>());
  if (!grid) return;
  const Vec2 point = PointThatCentres(grid->GetNode());
  const Action arrived{this, [] { Guide().NextIfGuide(); }};
  if (id_and_animate.At(1).As<bool>()) return view_->SkipMoveTo(point, arrived, kGlideSpeed);
  view_->Point = point;
  view_->UpdatePosition(false, false);
  arrived();
}

void BuildingMgr::ShowBuildOperate(int buildingId) {
  HOTFIX(this, buildingId);
  const Ref<HomeBuilding> building = Find(buildingId);
  if (!building) return;
  const BuildingRecord data = building->Data();
  const auto act = [data](eBuildSelect action) { BuildingOperate::OnClickAction(action, data); };
  // Tests the view because the building may have been removed while its actions were open.
  const auto deselect = [building] {
    Home().operateBuildingData = nullptr;
    if (building) building->SetBright(false);
  };
  const std::vector<eBuildSelect> actions = BuildingOperate::ActionsOf(*data);
  WindowManager::HideWindow(WindowType::Window_BuildingOperate);
  WindowManager::ShowWindow(WindowType::Window_BuildingOperate,
                            Window_BuildingOperate::Param{
                                actions, {this, act}, {this, deselect}, building->GetNode(), data});
  // Offered only outside a guide, so that it does not interrupt one; forceConvertAccwiz picks the
  // forced variant.
  if (data->buildingType == eBuildingType::Forge && !Guide().IsGuide() &&
      std::ranges::count(actions, eBuildSelect::Convert1) > 0) {
    if (Home().forceConvertAccwiz) {
      Guide().ForceAccwize(kForgeConversionGuide);
    } else {
      Guide().SetAccwiz(kForgeConversionGuide);
    }
  }
  // Set after HideWindow, so that a deselect run by that call cannot clear the new choice.
  Home().operateBuildingData = data;
  // The request counts once: opening any building's actions uses it up, not just a forge's.
  Home().forceConvertAccwiz = false;
  building->SetBright(true);
}

void BuildingMgr::ClickGrid(const HomeGrid& grid) {
  HOTFIX(this, grid);
  if (!HomeGridLockModel::Instance().IsUnlockGrid(grid.gridId)) return;
  // An occupied slot acts as its building, also during a relocation, so a tap beside the building
  // can still choose it.
  if (const BuildingRecord data = Home().GetBuildingByGId(grid.gridId)) return ClickBuilding(*data);
  // An empty slot is no destination for a relocation, which needs a second building.
  if (relocating_ || !GuideLetsThrough(grid.GetNode())) return;
  Play(SoundType::MUSIC_Click);
  WindowManager::ShowWindow(WindowType::Window_ConstrustList,
                            ConstrustListParam{grid.gridId, grid.gridType});
  Guide().NextIfGuide();
}

void BuildingMgr::ClickBuilding(const HomeBuildingData& data) {
  HOTFIX(this, data);
  if (relocating_) {
    // With 7 being moved, a tap on a movable 12 sends the pair 7 and 12, while a tap on 7 or on a
    // fixed building does nothing. The mode stays on until the success or cancel event.
    if (data.IsRelocate() && data.buildingId != *relocating_)
      HomeModel::CSBuildingRelocate(*relocating_, data.buildingId);
    return;
  }
  Play(SoundType::MUSIC_Click);
  const TalentModel& talents = TalentModel::Instance();
  // If either tip returns true, the tap ends here, with the sound already played.
  if (data.buildingType == eBuildingType::College &&
      (talents.TalentCloseTip() || talents.TalentLockTip()))
    return;
  LookBuild(data);
  Guide().NextIfGuide();
}

void BuildingMgr::StartRelocate(const BuildingRecord& data) {
  HOTFIX(this, data);
  WindowManager::ShowWindow(WindowType::Window_BuildingRelocate);
  relocating_ = data->buildingId;
  // Flickering marks the buildings that ClickBuilding will accept as a partner.
  for (const auto& [id, building] : buildings_) {
    if (id == relocating_) {
      building->SetBright(true);
    } else if (building->Data()->IsRelocate()) {
      building->SetFlicker();
    }
  }
}

void BuildingMgr::EndRelocate() {
  HOTFIX(this);
  // Tests and clears the mode in one step, so a second end event leaves the highlights alone,
  // including that of a building whose actions are open.
  if (!std::exchange(relocating_, std::nullopt)) return;
  for (const auto& [id, building] : buildings_) building->SetBright(false);
}

void BuildingMgr::RelocateSucess(const Relocation& moved) {
  HOTFIX(this, moved);
  // Ends the mode first, then seats both buildings in the slots their records now name;
  // SetBuilding skips a null record.
  EndRelocate();
  SetBuilding(moved.from);
  SetBuilding(moved.to);
}
