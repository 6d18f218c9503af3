/*
 * Registers the windows around the home city: building, upgrading and converting, paying for what
 * is missing, and the watchtower with its raid reports. Buildings are named by slot and looked up
 * in the home model when the steps run, so a building placed beforehand is found as well. Account
 * states such as full stores, a furnace or a converted farm are set up by separate functions and
 * attached with Given. Raids take another way: they are put together as a server update and handed
 * to the battle log model directly.
 */
#include "battle/model/battle_log_model.h"
#include "config/tables/conf_building.h"
#include "engine/base/clock.h"
#include "home/model/build_queue_model.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/pvp.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/raids.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/message_queue_manager.h"

namespace {

using W = WindowType;

constexpr int kStrongholdSlot = 1001;
constexpr int kWatchtowerSlot = 1002;
constexpr int kFarmSlot = 1005;
constexpr int kEmptyTownSlot = 1015;
constexpr int kFurnaceRow = 1201;

BuildingRecord On(int slot) { return HomeModel::Instance().GetBuildingByGId(slot); }

// The lookup sits inside the lambda because the furnace entry needs it there: at registration its
// slot is still empty, and BuildFurnace fills it later. Window and slot are captured by value, so
// the loop that calls this may move on.
GalleryEntry::Steps OpenFor(int window, int slot) {
  return [=](Driver& player) {
    const BuildingRecord building = On(slot);
    player.Open(window,
                BuildingParam{building->buildingType, building->config, building->buildingId});
  };
}

GalleryEntry::Steps OpenConversion(int slot) {
  return [=](Driver& player) {
    player.Open(W::Window_BuildingConvert, BuildingConvertParam{On(slot)});
  };
}

GalleryEntry::Steps OfferPayment(int resource, int lack) {
  return [=](Driver& player) {
    // Needed and lacking amounts are the same number, so the player is shown as having none of it
    // to put in: with lack = 400, 400 are needed and 400 are missing. The gem price is fixed at 24
    // and does not follow the amount.
    player.Open(W::Window_TwiceTokenConfirmForConstrust,
                PayWithItemsParam{.ConfGameResourceSn = resource,
                                  .NeedGemNum = 24,
                                  .NeedTokenNum = lack,
                                  .LackTokenNum = lack});
  };
}

// The farm becomes an estate farm, and is parked until it is wanted back.
void ConvertTheFarm(Driver& player) {
  HomeModel& home = HomeModel::Instance();
  const BuildingRecord farm = On(kFarmSlot);
  // Takes the first conversion on offer; at() needs the list to hold at least one.
  home.CSConvertBuilding(farm->buildingId, home.GetConvertBuildings(farm->buildingType, 1).at(0));
  player.Settle();
  // Skips the wait that the conversion started. The gem price and the end time are read from farm
  // after the Settle above, so this counts on the record having been brought up to date by then.
  // Without that first Settle they would be the values from before the conversion.
  BuildQueueModel::JumpCD(farm->JumpCDGem(), farm->buildingId, farm->timerEndTime);
  player.Settle();
}

void BuildFurnace(Driver& player) {
  // PlaceBuilding needs no sandbox:: here, as it is found through the type of account.
  player.Give(
      [](sandbox::Player& account) { PlaceBuilding(account, kEmptyTownSlot, kFurnaceRow); });
}

// No room for food or iron, so that nothing can be collected.
void FillStores(Driver& player) {
  const PlayerModel& me = PlayerModel::Instance();
  player.Give([&me](sandbox::Player& account) {
    account.Human().setFood(me.Max_Food());
    // The limit for iron is the one that the model calls Max_Mineral.
    account.Human().setIron(me.Max_Mineral());
  });
}

// Food alone is at its limit; iron is left as it was, unlike in FillStores.
void FillFood(Driver& player) {
  const PlayerModel& me = PlayerModel::Instance();
  player.Give([&me](sandbox::Player& account) { account.Human().setFood(me.Max_Food()); });
}

// Raids by the rivals whom the player meets in the arena, as the report lists them.
void SufferRaids(Driver& player) {
  struct Raid {
    int rival;
    int type;
    int medals;
    int loot;
    int revenges;
  };
  constexpr int64_t kHour = 60 * 60 * 1000;
  msg::SCBattleLogUpdate update;
  int id = 0;
  // The lambda fills update and counts id by reference, and both are used right after, so Give has
  // to run it before returning.
  player.Give([&](sandbox::Player& account) {
    for (const Raid& raid :
         {Raid{0, 1, -12, -3400, 0}, {1, 2, -9, 0, 0}, {2, 1, 14, 0, 0}, {0, 1, -21, -12800, 3}}) {
      sandbox::Player& rival = sandbox::StandingRival(account, raid.rival);
      msg::DBattleLog& log = *update.add_adds();
      log.setId(++id);
      log.setType(raid.type);
      // The sign of the medals decides the outcome: 14 is a win, while -12, -9 and -21 are losses.
      log.setIsWin(raid.medals > 0);
      log.setTargetId(rival.Id());
      log.setTargetName(rival.Human().getName());
      log.setImageId(rival.Human().getImageId());
      log.setTargetMedal(rival.Human().getMedal());
      // Reports lie seven hours apart, the latest last: id 1 is (5 - 1) * 7 = 28 hours old and id
      // 4 is 7 hours old. A fifth raid would be dated now, and a sixth in the future.
      log.setCreateTime(Clock::UnixMillis() - (5 - id) * 7 * kHour);
      log.setRevengeAmount(raid.revenges);
      log.setMedalChange(raid.medals);
      log.setFoodChange(raid.loot);
      // Iron is half the food: -3400 food goes with -1700 iron, and 0 stays 0.
      log.setIronChange(raid.loot / 2);
    }
  });
  BattleLogModel::Instance().OnSCBattleLogUpdate(update);
  // Comes after the update, so that a PVP message queued while it was handled is removed too.
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::PVP);
}

}  // namespace

void AddHomeWindowsEntries(Gallery& gallery) {
  gallery.Window(W::Window_ConstrustList, [](Driver& player) {
    player.Open(W::Window_ConstrustList,
                ConstrustListParam{kEmptyTownSlot, eBuildingGrid::Storage});
  });
  // Both windows take the same parameter, so they share four entries: farm, stronghold, watchtower
  // and furnace.
  for (const int window : {W::Window_BuildingUpGrade, W::Window_BuildingInfo}) {
    gallery.Window(window, OpenFor(window, kFarmSlot));
    gallery.Window(window, OpenFor(window, kStrongholdSlot)).Variant("stronghold");
    gallery.Window(window, OpenFor(window, kWatchtowerSlot)).Variant("watchtower");
    // The slot is empty in the city, so this entry depends on BuildFurnace having run before its
    // steps.
    gallery.Window(window, OpenFor(window, kEmptyTownSlot)).Given(BuildFurnace).Variant("furnace");
  }
  gallery.Window(W::Window_BuildingConvert, OpenConversion(kFarmSlot));
  gallery.Window(W::Window_BuildingConvert, OpenConversion(kFarmSlot))
      .Given(ConvertTheFarm)
      .Variant("back");
  gallery.Window(W::Window_BuildingRelocate);
  gallery.Window(W::Window_BuildQueueNotEnough, [](Driver& player) {
    player.Open(W::Window_BuildQueueNotEnough, BuildQueueNotEnoughParam{.NeedTokNum = 18});
  });
  gallery.Window(W::Window_TwiceTokenConfirmForConstrust, OfferPayment(sandbox::kIron, 23'500));
  gallery.Window(W::Window_TwiceTokenConfirmForConstrust, OfferPayment(sandbox::kOre, 400))
      .Variant("no-items");
  gallery.Window(W::Window_TwiceResourceLimitEnough, [](Driver& player) {
    player.Open(W::Window_TwiceResourceLimitEnough, ResourceLimitParam{"Mineral"});
  });
  gallery.Window(W::Window_EnemyRaid).Given(SufferRaids);
  gallery.Window(W::Window_WatchTower).Given(SufferRaids);
  // No raids are given here, in contrast to the entry above.
  gallery.Window(W::Window_WatchTower).Variant("quiet");
  gallery.Window(W::Window_WatchTower).Given(FillStores).Variant("full");
  gallery.Window(W::Window_WatchTowerAd);
  gallery.Window(W::Window_WatchTowerAd).Given(FillStores).Variant("full");
  gallery.Window(W::Window_WatchTowerAd).Given(FillFood).Variant("food-full");
}
