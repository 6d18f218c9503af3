/*
 * Plugs the home feature into the game: its scene and windows, the handler of building messages,
 * the clearing of its models at a session reset, and the functions scripts may call. RegisterHome
 * does all of it in one call and holds no state of its own.
 */
#include "home/feature.h"

#include "core/session_reset.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/home_model.h"
#include "home/model/sc_building_handler.h"
#include "home/ui/scene/feature.h"
#include "home/ui/windows/feature.h"
#include "hotupdate/expose.h"
#include "protocol/buildings.pb.h"
#include "protocol/exchange.pb.h"
#include "protocol/production.pb.h"

namespace {

// The strings are the names scripts look these functions up by. A C++ function can be renamed
// freely as long as its string stays the same.
void ExposeToScripts() {
  Expose("HomeModel.StrongholdLevel", &HomeModel::StrongholdLevel);
  Expose("HomeModel.CSExchangeFunc",
         [](int functype, std::vector<int64_t> param, std::vector<msg::DItemUse> paremItems) {
           ItemUses items;
           for (const msg::DItemUse& item : paremItems)
             items.push_back({item.getSn(), item.getCount()});
           HomeModel::CSExchangeFunc(functype, param, items);
         });
  Expose("HomeModel.CheckTroopConvertAccwiz", &HomeModel::CheckTroopConvertAccwiz);
  Expose("HomeModel.CheckJumpUpgradableBuildingOrGrid",
         &HomeModel::CheckJumpUpgradableBuildingOrGrid);
  Expose("HomeModel.JumpUpgradableBuildingOrGrid", &HomeModel::JumpUpgradableBuildingOrGrid);
  Expose("HomeModel.CheckConvertAccwiz", &HomeModel::CheckConvertAccwiz);
  Expose("HomeModel.SkipToConvertFoge", &HomeModel::SkipToConvertFoge);
  Expose("SCBuildingHandler.SCBuildingTimerSucceed", &SCBuildingHandler::SCBuildingTimerSucceed);
  Expose("MainUIModel.IsMapEffectOverTime", &MainUIModel::IsMapEffectOverTime);
  Expose("LackResourcesUsageModel.ShowUsageView", &LackResourcesUsageModel::ShowUsageView);
}

}  // namespace

void RegisterHome() {
  RegisterHomeScene();
  RegisterHomeWindows();
  MessageManger::Add<SCBuildingHandler>();
  // These models are singletons that outlive a session, so without this the next one would start
  // with the old buildings and builders. A new home model with session data belongs in this list.
  SessionReset::Add([] {
    HomeModel::Instance().Clear();
    BuildQueueModel::Instance().Clear();
    BuildingTipModel::Instance().Clear();
    HomeGridLockModel::Instance().Clear();
  });
  ExposeToScripts();
}
