/*
 * Connects the home windows and their row components to the names and window types by which the
 * rest of the program refers to them. RegisterHomeWindows does both in one pass: first the
 * components under string names, then the window classes under their WindowType values.
 */
#include "home/ui/windows/feature.h"

#include "engine/scene/component_registry.h"
#include "home/ui/windows/building_windows.h"
#include "home/ui/windows/construction_list_window.h"
#include "home/ui/windows/conversion_window.h"
#include "home/ui/windows/enemy_raid_window.h"
#include "home/ui/windows/pay_with_items_window.h"
#include "home/ui/windows/raid_log_row.h"
#include "home/ui/windows/relocation_window.h"
#include "home/ui/windows/shortage_dialogs.h"
#include "home/ui/windows/stat_rows.h"
#include "home/ui/windows/store_counter.h"
#include "home/ui/windows/watchtower_ad_window.h"
#include "home/ui/windows/watchtower_window.h"
#include "ui/framework/window_registry.h"

void RegisterHomeWindows() {
  // The string is a key of its own, separate from the class name: renaming the class does not
  // change it, and whatever looks the component up must use the same spelling.
  RegisterComponent<BuildingConvertItemScript>("BuildingConvertItemScript");
  RegisterComponent<ConstrustListItemScript>("ConstrustListItemScript");
  RegisterComponent<ItemForTwiceToken>("ItemForTwiceToken");
  RegisterComponent<PvpBattleLogItemScript>("PvpBattleLogItemScript");
  RegisterComponent<StoreCounter>("StoreCounter");
  RegisterComponent<TokenForNorMalBuildScript>("TokenForNorMalBuildScript");
  RegisterComponent<TokenForWatchtowerScript>("TokenForWatchtowerScript");
  RegisterComponent<TokenForFurnaceBuild1>("TokenForFurnaceBuild1");
  RegisterComponent<TokenForFurnaceBuild2>("TokenForFurnaceBuild2");

  using W = WindowType;
  // A window type is tied to its class here, so a new window of this folder needs a line in this
  // list besides its enum value.
  BindWindow<Window_BuildingConvertScript>(W::Window_BuildingConvert);
  BindWindow<Window_BuildingInfoScript>(W::Window_BuildingInfo);
  BindWindow<Window_BuildingRelocate>(W::Window_BuildingRelocate);
  BindWindow<Window_BuildingUpGradeScript>(W::Window_BuildingUpGrade);
  BindWindow<Window_BuildQueueNotEnoughScript>(W::Window_BuildQueueNotEnough);
  BindWindow<Window_ConstrustListScript>(W::Window_ConstrustList);
  BindWindow<Window_EnemyRaidScript>(W::Window_EnemyRaid);
  BindWindow<Window_TwiceResourceLimitEnoughScript>(W::Window_TwiceResourceLimitEnough);
  BindWindow<Window_TwiceTokenConfirmForConstrustScript>(W::Window_TwiceTokenConfirmForConstrust);
  BindWindow<Window_WatchTowerAd>(W::Window_WatchTowerAd);
  BindWindow<Window_WatchTowerScript>(W::Window_WatchTower);
}
