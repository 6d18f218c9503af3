/*
 * Wires the home scene into the program at start-up: it binds the home screen and the building
 * action window to their type ids, registers the scene's components by name, tells the guide which
 * nodes are map objects, and exposes three harvest target setters by name. Nothing here builds a
 * node; it fills tables that others look things up in.
 */
#include "home/ui/scene/feature.h"

#include "engine/scene/component_registry.h"
#include "home/ui/resource_harvest_manager.h"
#include "home/ui/scene/ambient_life.h"
#include "home/ui/scene/building_operate_window.h"
#include "home/ui/scene/face_give_way.h"
#include "home/ui/scene/home_screen_element.h"
#include "home/ui/scene/person_path_export.h"
#include "home/ui/scene/screen_home.h"
#include "hotupdate/expose.h"
#include "ui/framework/guide_post_event.h"

void RegisterHomeScene() {
  BindScreen<ScreenHome>(ScreenType::HOME_SCREEN);
  ScreenHome::FollowCover();
  BindWindow<Window_BuildingOperate>(WindowType::Window_BuildingOperate);

  RegisterComponent<CityGivesWay>("CityGivesWay");
  RegisterComponent<BubblesGiveWay>("BubblesGiveWay");
  RegisterComponent<GivesWayToTheGuide>("GivesWayToTheGuide");
  RegisterComponent<FaceGiveWay>("FaceGiveWay");
  RegisterComponent<FaceStandsAside>("FaceStandsAside");
  RegisterComponent<HomeBirdFlockLogic>("HomeBirdFlockLogic");
  RegisterComponent<HomeDragon>("HomeDragon");
  RegisterComponent<HomePersonMgr>("HomePersonMgr");
  // An alias of HomeScreenElement, so one C++ type is registered under two names.
  RegisterComponent<HomeScreenBg>("HomeScreenBg");
  RegisterComponent<HomeScreenElement>("HomeScreenElement");
  RegisterComponent<PersonPathExport>("PersonPathExport");
  RegisterComponent<RowGivesWayToTheArrow>("RowGivesWayToTheArrow");
  // A node passes as a map object when it carries a HomeScreenElement; otherwise the test yields
  // false.
  GuidePostEvent::SetMapObjectTest(
      [](const Node& node) { return static_cast<bool>(node.Get<HomeScreenElement>()); });

  Expose("ResourceHarvestManager.SetGemTarget", &ResourceHarvestManager::SetGemTarget);
  Expose("ResourceHarvestManager.SetMainUITarget", &ResourceHarvestManager::SetMainUITarget);
  Expose("ResourceHarvestManager.SetPuzzleTarget", &ResourceHarvestManager::SetPuzzleTarget);
}
