// What the player asks of the server: building, upgrading, collecting and moving.

#include <algorithm>

#include "config/tables/conf_building.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "guide/offline/guide_offline_manager.h"
#include "home/model/build_queue_model.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "player/model/sc_account_handler.h"
#include "protocol/buildings.pb.h"
#include "protocol/exchange.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"

namespace {

ResourcePrice PriceOf(const ConfBuilding& row) { return {row.upgradeResource, row.upgradeCost}; }

// The room can be negative when the player holds more than the store's limit, so callers test for
// less than one rather than for zero. Any type other than iron and people is measured as food.
int64_t RoomFor(eHarvestType type) {
  const PlayerModel& player = PlayerModel::Instance();
  if (type == eHarvestType::Iron) return player.Max_Mineral() - player.Mineral();
  if (type == eHarvestType::People) return player.Max_PeopleNum() - player.PeopleNum();
  return player.Max_Food() - player.Food();
}

// The key of the toast; null while there is room.
const char* FullTipKey(eHarvestType type, bool known_full) {
  const auto is_full = [](eHarvestType each) { return RoomFor(each) <= 0; };
  switch (type) {
    case eHarvestType::Food:
      // known_full lets a caller who has already seen goods left behind force the toast, even if
      // the store has room by the player's figures.
      return known_full || is_full(type) ? "collect_food_full_tips" : nullptr;
    case eHarvestType::Iron:
      return known_full || is_full(type) ? "collect_iron_full_tips" : nullptr;
    case eHarvestType::People:
      return known_full || is_full(type) ? "trainee_storage_full_txt" : nullptr;
    case eHarvestType::All:
      // Both stores, as the collect of everything is refused only when neither has room.
      return is_full(eHarvestType::Iron) && is_full(eHarvestType::Food) ? "collect_stores_full_tips"
                                                                        : nullptr;
    default: return "";
  }
}

}  // namespace

void HomeModel::CSBuyBuilding(int confid, int gridId) {
  HOTFIX(this, confid, gridId);
  // The purchase is passed on as a callback, which runs when BuildQueueModel has a builder for it.
  // The ids are captured by value because this call may have ended by then.
  BuildQueueModel::Instance().WithBuilder({this, [=, this] { buyBuilding(confid, gridId); }});
}

void HomeModel::buyBuilding(int confid, int gridId) {
  HOTFIX(this, confid, gridId);
  const auto row = ConfBuilding::Get(confid);
  // A false result ends the purchase here. The parameters, slot first and then row, travel with
  // the offer so that the exchange can carry out the same purchase through CSExchangeFunc.
  if (!row || !CanPayOrOfferExchange(PriceOf(*row), ExchangeFunc::kBuyBuilding, {gridId, confid}))
    return;
  // While the offline guide uses local data, it creates the building itself and no request is
  // sent. The price has been checked by then in either case.
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    return GuideOfflineManager::Instance().CreateBuilding(confid, gridId);
  }
  msg::CSBuyBuilding request;
  request.setId(gridId);
  request.setConfId(confid);
  Net::Send(request, true);
}

void HomeModel::CSUpgradeBuilding(int buildingid) {
  HOTFIX(this, buildingid);
  BuildQueueModel::Instance().WithBuilder({this, [=, this] { SendUpgradeBuilding(buildingid); }});
}

void HomeModel::SendUpgradeBuilding(int buildingid) {
  HOTFIX(this, buildingid);
  // Looked up only now, inside the callback, since the building may have changed or gone since the
  // player asked.
  const BuildingRecord building = GetBuildingByBId(buildingid);
  if (!building || !building->config) return;
  // The price of an upgrade is in the row of the present level, not in that of the next one.
  if (!CanPayOrOfferExchange(PriceOf(*building->config), ExchangeFunc::kUpgradeBuilding,
                             {buildingid}))
    return;
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    return GuideOfflineManager::Instance().UpgradeBuilding(building->config->sn, buildingid);
  }
  msg::CSUpgradeBuilding request;
  request.setBuildingId(buildingid);
  Net::Send(request, true);
}

void HomeModel::CSCompleteBuildingWorker(int buildingid) {
  HOTFIX(nullptr, buildingid);
  constexpr int kAnyWorker = -1;
  msg::CSCompleteBuildingWorker request;
  request.setBuildingId(buildingid);
  request.setWorkerId(kAnyWorker);
  Net::Send(request, true);
}

void HomeModel::CSCollectBuilding(const BuildingRecord& building) {
  HOTFIX(this, building);
  if (!building) return;
  const eHarvestType type = HarvestOf(building->buildingType);
  // None has no toast of its own in FullTipKey, so a building without a harvest type is checked
  // against the food store.
  if (CheckResourceFullTip(type == eHarvestType::None ? eHarvestType::Food : type, false)) return;
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    SCAccountHandler::OnSCHumanUpdate(
        GuideOfflineManager::GetSCHumanUpdate(GuideFacts::Instance().Id()));
  } else {
    msg::CSCollectBuilding request;
    request.setBuildingId(building->buildingId);
    Net::Send(request, false);
  }
  if (building->IsResBuilding()) FakeCollect(*building);
}

// Shows the harvest at once. The stock that remains comes from the server.
void HomeModel::FakeCollect(HomeBuildingData& building) {
  HOTFIX(nullptr, building);
  const eHarvestType type = HarvestOf(building.buildingType);
  // Shows no more than the store can take: a stock of 500 with room for 300 shows 300. The room is
  // narrowed with saturation before the comparison, so a very large room cannot wrap to a negative
  // number.
  const int amount = std::min(building.CurrentCollect(), SaturateCast<int>(RoomFor(type)));
  // Covers an empty stock as well as a full or overfull store. The building's reap time is then
  // not touched.
  if (amount < 1) return;
  building.SetClickReapTime();
  Notify(ApplicationCMD::RemoveRefreshTokenNotify);
  Notify(ApplicationCMD::HARVEST_RES,
         Harvest::Of(type, amount, building.buildingId, building.config->maxStoredResource1));
}

// Nothing moves locally at this point. The slots are swapped in SCBuildingRelocate, once the
// server reports success.
void HomeModel::CSBuildingRelocate(int buildingId, int targetId) {
  HOTFIX(nullptr, buildingId, targetId);
  msg::CSBuildingRelocate request;
  request.setBuildingId(buildingId);
  request.setTargetBuildingId(targetId);
  Net::Send(request, true);
}

void HomeModel::CSExchangeFunc(int functype, const std::vector<int64_t>& param,
                               const ItemUses& paremItems) {
  HOTFIX(nullptr, functype, param, paremItems);
  msg::CSExchangeFunc request;
  request.setFuncType(functype);
  // The order of the values is part of the request: what is added here must match what the
  // function expects, such as slot and then row for kBuyBuilding.
  for (const int64_t value : param) request.add_params(value);
  for (const auto& [sn, count] : paremItems) {
    msg::DItemUse& item = *request.add_useitems();
    item.setSn(sn);
    item.setCount(count);
  }
  Net::Send(request, true);
}

bool HomeModel::CheckResourceFullTip(eHarvestType type, bool isfull) {
  HOTFIX_RETURN(nullptr, type, isfull);
  constexpr float kTipHeight = 400;
  const char* key = FullTipKey(type, isfull);
  if (key) TipManager::ShowErrorTip(key, kTipHeight);
  return key != nullptr;
}
