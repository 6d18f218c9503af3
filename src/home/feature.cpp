#include "home/feature.h"

#include "core/session_reset.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/home_model.h"
#include "home/model/sc_building_handler.h"
#include "home/ui/scene/feature.h"
#include "home/ui/windows/feature.h"

void RegisterHome() {
  RegisterHomeScene();
  RegisterHomeWindows();
  MessageManger::Add<SCBuildingHandler>();
  SessionReset::Add([] {
    HomeModel::Instance().Clear();
    BuildQueueModel::Instance().Clear();
    BuildingTipModel::Instance().Clear();
    HomeGridLockModel::Instance().Clear();
  });
}
