/*
 * Takes the player to a grid slot, building, window or map and starts a guide that points at the
 * target. GotoWindow picks the destination from a type number and a list of parameters whose
 * meaning depends on that type. Jumps within the home screen are followed by PointOnArrival, which
 * blocks input, waits for the screen and then starts the guide. The lookups give 0 when nothing
 * fits, and the jumps go nowhere on 0.
 */
#include "common/goto_util.h"

#include <algorithm>

#include "alliance/model/alliance_notification_model.h"
#include "common/jump_manager.h"
#include "core/guide_facts.h"
#include "core/log_util.h"
#include "core/persistent_root.h"
#include "engine/base/guard.h"
#include "engine/scene/routine.h"
#include "heroes/model/hero_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/home_model.h"
#include "home/model/watchtower_model.h"
#include "home/ui/scene/screen_home.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Rows of the guide table.
constexpr int kMainMenuGuide = 2000001;
constexpr int kQuestButtonGuide = 2000011;
constexpr int kEmptySlotGuide = 2000021;
constexpr int kForgeGuide = 2000031;
constexpr int kTrainingCampGuide = 2000041;
constexpr int kHeroUpgradeGuide = 2000051;

constexpr int kMainMenuButton = 1;
constexpr int kQuestButton = 2;
constexpr int kWatchtowerSlot = 1002;
constexpr float kArrivalSeconds = 0.15F;

std::vector<BuildingRecord> OwnedBuildings(int type) {
  return HomeModel::Instance().GetBuildings(static_cast<eBuildingType>(type));
}

bool StartGuide(int id) { return GuideFacts::Instance().SetAccwiz(id); }

void CoverInput(bool covered) { GuideFacts::Instance().TransparentCover(covered); }

// A jump home fades out before the screen opens, and may outlast the usual pause.
bool HomeHasArrived() {
  const bool fading = BlackTransitionsManager::Instance().State == TransitionsState::Showing;
  const WindowNavigator& screens = ScreenManager::Navigator();
  // Active but not yet open means still on its way in. If the home screen is not active at all,
  // this is false, so a target elsewhere is not held up.
  const bool opening =
      screens.IsActive(ScreenType::HOME_SCREEN) && !screens.IsOpen(ScreenType::HOME_SCREEN);
  return !fading && !opening;
}

// Keeps the player's hands off while the target comes into view. `point` says whether it started a
// guide, which takes the cover over.
void PointOnArrival(std::function<bool()> point) {
  // Raised before the routine starts, so no tap slips in during the pause.
  CoverInput(true);
  const auto arrive = [point = std::move(point)]() -> Routine {
    // The pause comes first because the fade may not have begun yet, and HomeHasArrived would then
    // be true too early.
    co_await Seconds(kArrivalSeconds);
    co_await Until(HomeHasArrived);
    // Becomes true only if `point` returns true. After a failure it is still false, and the cover
    // is lifted instead of locking the player out.
    bool started = false;
    Guarded("pointing at a target", [&] { started = point(); });
    if (!started) CoverInput(false);
  };
  // Runs on the persistent root and not on the window that asked for the jump, which GotoWindow
  // has hidden by then.
  StartRoutine(PersistentRootScript::Instance(), arrive);
}

// The guide points at the slot's wasteland, which only the open home screen has.
bool PointAtSlot(int gridId) {
  GuideFacts& guide = GuideFacts::Instance();
  // Dropped before the lookups, so that a failed one does not leave the guide with the target of
  // an earlier jump.
  guide.Remove(kEmptySlotGuide);
  const Ref<ScreenHome> home = ScreenManager::GetScreen(ScreenType::HOME_SCREEN).As<ScreenHome>();
  if (!home) {
    LogUtil::LogError("screenHome is null");
    return false;
  }
  BuildingMgr* buildings = home->GetBuildingMgr();
  if (!buildings) {
    LogUtil::LogError("buildingMgr is null");
    return false;
  }
  const Ref<HomeGrid> grid = buildings->GetGrid(gridId);
  if (!grid) {
    LogUtil::LogErrorFormat("grid {0} is not in the city", gridId);
    return false;
  }
  // The target has to be registered before the guide that points at it starts.
  guide.Add(kEmptySlotGuide, grid->GetWastelandObj());
  return StartGuide(kEmptySlotGuide);
}

// `params` holds the building type and then the grid type; the first number of `info` is the level
// limit. With 3 wanted and 2 owned, it leads to a free slot. With 3 owned, it leads to the highest
// building below the limit, or nowhere if all have reached it.
void BuildOrUpgrade(GotoUtil::Numbers params, int wanted, GotoUtil::Numbers info) {
  if (!GotoUtil::GetBuildingsIsEnough(params, wanted)) {
    return GotoUtil::GoToGrid(GotoUtil::GetGridId(params.at(1)));
  }
  GotoUtil::GotoBuilding(GotoUtil::GetBuildingId(params.at(0), info.at(0)), params.at(0));
}

void PointAtMenuButton(int button) {
  if (button == kMainMenuButton) StartGuide(kMainMenuGuide);
  if (button == kQuestButton) GotoUtil::PointQuestBtn();
}

void GoToWatchtower() {
  JumpManager::Instance().Jump(eJumpType::HomeGrid, {kWatchtowerSlot, false});
}

}  // namespace

// The lists are read with at(), so one too short for its type throws, after the window has been
// hidden. An unknown type changes no screen but still starts the guide.
void GotoUtil::GotoWindow(int hideWindow, int turnToType, Numbers paramList, int guideId,
                          int neednum, Numbers info) {
  HOTFIX(nullptr, hideWindow, turnToType, paramList, guideId, neednum, info);
  WindowManager::HideWindow(hideWindow);
  switch (static_cast<eTurnToType>(turnToType)) {
    using enum eTurnToType;
    case GridType: GoToGrid(GetGridId(paramList.at(0))); break;
    case BuildingType: GotoBuilding(GetBuildingId(paramList.at(0)), paramList.at(0)); break;
    case BuildingTypeOrGridType: BuildOrUpgrade(paramList, neednum, info); break;
    case OpenWindow: GotoNormalWindow(paramList.at(0)); break;
    case OpenAlliance: GotoAlliance(); break;
    case GotoLevel: GotoMap(); break;
    case PointMainUIBtn: PointAtMenuButton(paramList.at(0)); break;
    case UpgradeHero: GotoUpgradedHero(); break;
    case GoMap: JumpManager::Instance().EnterMapScreen(false); break;
  }
  // Starts at once, without waiting for a jump to arrive as PointOnArrival does.
  if (guideId != 0) StartGuide(guideId);
}

void GotoUtil::GoToGrid(int gridId) {
  HOTFIX(nullptr, gridId);
  if (gridId == 0) return LogUtil::LogError("gridId==0!");
  // The jump goes first, since the wait that follows watches the fade and the screen change it
  // sets off.
  JumpManager::Instance().Jump(eJumpType::HomeGrid, {gridId, false});
  PointOnArrival([gridId] { return PointAtSlot(gridId); });
}

void GotoUtil::GotoBuilding(int buildingId, int buildingType) {
  HOTFIX(nullptr, buildingId, buildingType);
  if (buildingId == 0) return;
  JumpManager::Instance().Jump(eJumpType::HomeBuilding, {buildingId});
  // Only the training camp and the forge have a guide. For other types this gives false, and the
  // cover comes off on arrival.
  PointOnArrival([type = static_cast<eBuildingType>(buildingType)] {
    if (type == eBuildingType::TrainingCamp) return StartGuide(kTrainingCampGuide);
    return type == eBuildingType::Forge && StartGuide(kForgeGuide);
  });
}

void GotoUtil::GotoNormalWindow(int windowType) {
  HOTFIX(nullptr, windowType);
  // Only this window has a condition. Until it is met, a tip opens instead, and its button jumps
  // to the watchtower's slot.
  if (windowType != WindowType::WINDOW_RADIS || WatchtowerModel::Instance().WatchtowerValid()) {
    return WindowManager::ShowWindow(windowType);
  }
  WindowManager::ShowWindow(WindowType::Window_FunctionOpenTip,
                            FunctionOpenTipParam{.TitleID = "outpost_unlock_title_002",
                                                 .InfoID = "outpost_unlock_desc_002",
                                                 .BtnID = "insufficient_gems_panel_btn_001",
                                                 .IconType = IconType::MainUI,
                                                 .Icon = "Ui_main_face_btn_raid",
                                                 .action = {Owner::Forever(), &GoToWatchtower}});
}

void GotoUtil::GotoAlliance() {
  HOTFIX(nullptr);
  AllianceNotificationModel::ShowAllianceWindow();
}

void GotoUtil::GotoMap() {
  HOTFIX(nullptr);
  JumpManager::Instance().Jump(eJumpType::MapS1Chapter);
}

void GotoUtil::PointQuestBtn() {
  HOTFIX(nullptr);
  JumpManager::Instance().EnterHomeScreen(true, true);
  PointOnArrival([] { return StartGuide(kQuestButtonGuide); });
}

void GotoUtil::GotoUpgradedHero() {
  HOTFIX(nullptr);
  // Cleared before the hero list opens, so that the guide does not point at a target from an
  // earlier visit.
  GuideFacts::Instance().Remove(kHeroUpgradeGuide);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST);
  // Without such a hero the list simply opens, and input is never covered.
  if (HasUpgradedHero()) PointOnArrival([] { return StartGuide(kHeroUpgradeGuide); });
}

int GotoUtil::GetGridId(int gridType) {
  HOTFIX_RETURN(nullptr, gridType);
  return HomeGridLockModel::Instance().GetCanBuildGrid(static_cast<eBuildingGrid>(gridType));
}

// Picks the lowest level: of levels 3, 1 and 2 it returns the building at 1, and the first one on
// a tie. The empty case is split off because ranges::min needs at least one element.
int GotoUtil::GetBuildingId(int buildingType) {
  HOTFIX_RETURN(nullptr, buildingType);
  const std::vector<BuildingRecord> buildings = OwnedBuildings(buildingType);
  return buildings.empty() ? 0
                           : std::ranges::min(buildings, {}, &HomeBuildingData::level)->buildingId;
}

// Picks the highest level still below the limit: with levels 2, 4 and 5 and a limit of 5, the one
// at 4. A building at the limit is out.
int GotoUtil::GetBuildingId(int buildingType, int limitLevel) {
  HOTFIX_RETURN(nullptr, buildingType, limitLevel);
  std::vector<BuildingRecord> buildings = OwnedBuildings(buildingType);
  std::erase_if(buildings, [&](const BuildingRecord& each) { return each->level >= limitLevel; });
  return buildings.empty() ? 0
                           : std::ranges::max(buildings, {}, &HomeBuildingData::level)->buildingId;
}

// `buildingId` is overwritten in either case, with 0 when none is owned.
bool GotoUtil::GetBuildingId(Numbers paramList, int& buildingId) {
  HOTFIX_RETURN(nullptr, paramList, buildingId);
  buildingId = GetBuildingId(paramList.at(0));
  return buildingId != 0;
}

bool GotoUtil::GetBuildingId(Numbers paramList, int& buildingId, int limitLevel) {
  HOTFIX_RETURN(nullptr, paramList, buildingId, limitLevel);
  buildingId = GetBuildingId(paramList.at(0), limitLevel);
  return buildingId != 0;
}

// At most one of the two ids is set. The second parameter is read only when no building is owned,
// and `gridId` can then still be 0 if no slot is free.
bool GotoUtil::GetBuildingIdOrGridId(Numbers paramList, int& buildingId, int& gridId) {
  HOTFIX_RETURN(nullptr, paramList, buildingId, gridId);
  const bool found = GetBuildingId(paramList, buildingId);
  gridId = found ? 0 : GetGridId(paramList.at(1));
  return found;
}

bool GotoUtil::GetBuildingsIsEnough(Numbers paramList, int neednum) {
  HOTFIX_RETURN(nullptr, paramList, neednum);
  // ssize is signed, so a negative `neednum` compares as less than any count and gives true.
  return std::ssize(OwnedBuildings(paramList.at(0))) >= neednum;
}

// Upgraded means a rank above 0 here. Without heroes it is false.
bool GotoUtil::HasUpgradedHero() {
  HOTFIX_RETURN(nullptr);
  return std::ranges::any_of(HeroModel::Instance().GetAllValues(),
                             [](const HeroPtr& hero) { return hero->Dhero->getRank() > 0; });
}
