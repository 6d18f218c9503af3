#include "common/jump_manager.h"
#include "config/tables/conf_building.h"
#include "home/model/home_model.h"
#include "production/model/craft_model.h"
#include "production/model/train_model.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kEmptyField = 1013;
// The scaffolding, and the highlight that copies it, have a name that ends as a placeholder's does.
constexpr char kScaffolding[] = "Pos1013/HomeBuilding/Icon/";

// A farm goes up on an empty field, under scaffolding and a count-down.
void BuildAFarm(Driver& player) {
  HomeModel::Instance().CSBuyBuilding(HomeModel::GetFirstConfig(eBuildingType::Farm)->sn,
                                      kEmptyField);
  player.Settle();
}

// Over to the land that the next stronghold level opens.
void LookEast(Driver& player) {
  constexpr int kLockedSlot = 1022;
  JumpManager::Instance().Jump(eJumpType::HomeGrid, {kLockedSlot, false});
  player.WaitForScreen(ScreenType::HOME_SCREEN);
}

// An artifact furnace in a town slot that the sample city leaves free, and the city looking at it:
// its level badge beside its invitation, as the camp's and the forge's are.
void LookAtAFurnace(Driver& player) {
  constexpr int kTownSlot = 1015;
  constexpr int kFurnaceRow = 1201;
  player.Give(
      [](sandbox::Player& account) { sandbox::PlaceBuilding(account, kTownSlot, kFurnaceRow); });
  player.Wait(1);
  JumpManager::Instance().Jump(eJumpType::HomeGrid, {kTownSlot, false});
  player.WaitForScreen(ScreenType::HOME_SCREEN);
}

// Twenty days of VIP: its pegasus stands in the city, the day's gems in a balloon over it.
void GiveVip(Driver& player) {
  constexpr int64_t kTwentyDays = 20LL * 24 * 60 * 60 * 1000;
  constexpr int kVipPackage = 201;
  player.Give([](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + kTwentyDays);
    account.Human().setVipSn(kVipPackage);
  });
}

// Two days of VIP left: the pet says that it ends soon.
void GiveEndingVip(Driver& player) {
  constexpr int64_t kTwoDays = 2LL * 24 * 60 * 60 * 1000;
  constexpr int kVipPackage = 201;
  player.Give([](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + kTwoDays);
    account.Human().setVipSn(kVipPackage);
  });
}

// With the pet, the training camp beside it researches and goes up a level: three count-downs.
void GiveVipAndBusyCamp(Driver& player) {
  constexpr int kCamp = 1010;
  constexpr int kFirstFormula = 1;
  GiveVip(player);
  player.Wait(1);
  const int camp = HomeModel::Instance().GetBuildingByGId(kCamp)->buildingId;
  TrainModel::CSTrainResearch(camp, kFirstFormula);
  player.Settle();
  player.Wait(1);
  HomeModel::Instance().CSUpgradeBuilding(camp);
  player.Settle();
}

// The forge researches its first formula.
void GiveBusyForge(Driver& player) {
  constexpr int kForge = 1011;
  constexpr int kFirstFormula = 1;
  CraftModel::CSCraftResearchItem(HomeModel::Instance().GetBuildingByGId(kForge)->buildingId,
                                  kFirstFormula);
  player.Settle();
  player.Wait(1);
}

// The dragon over the castle, beneath its level badge.
void AwaitTheDragon(Driver& player) {
  const Ref<Node> sky = player.Find("DragonContainer");
  const Ref<Node> badge = player.Find("Pos1001/HomeBuilding/Icon/Mark/LevelImage");
  constexpr float kSeconds = 300;
  player.WaitUntil(
      [&] {
        const Ref<Node> dragon = sky->FindPath("HomeDragon/Body");
        return dragon && dragon->CanvasRect().Overlaps(badge->CanvasRect());
      },
      "the dragon over the castle", kSeconds);
}

GalleryEntry::Steps Select(const char* building) {
  return [=](Driver& player) {
    player.Click(building);
    player.WaitForWindow(WindowType::Window_BuildingOperate);
  };
}

}  // namespace

void AddHomeSceneEntries(Gallery& gallery) {
  gallery.Screen(ScreenType::HOME_SCREEN);
  gallery.Screen(ScreenType::HOME_SCREEN, LookEast).Variant("east");
  gallery.Screen(ScreenType::HOME_SCREEN, LookAtAFurnace).Variant("furnace");
  gallery.Screen(ScreenType::HOME_SCREEN).Given(BuildAFarm).Variant("building").Allow(kScaffolding);
  gallery.Screen(ScreenType::HOME_SCREEN).Given(GiveVip).Variant("vip");
  gallery.Screen(ScreenType::HOME_SCREEN).Given(GiveEndingVip).Variant("vip-ending");
  gallery.Screen(ScreenType::HOME_SCREEN, AwaitTheDragon).Variant("dragon").ShotAfter(0);
  gallery.Screen(ScreenType::HOME_SCREEN)
      .Given(GiveVipAndBusyCamp)
      .Variant("vip-busy")
      .Allow("Pos1010/HomeBuilding/Icon/");
  gallery.Window(WindowType::Window_BuildingOperate, Select("Pos1005/HomeBuilding/Icon"));
  gallery.Window(WindowType::Window_BuildingOperate, Select("Pos1013/HomeBuilding/Icon"))
      .Given(BuildAFarm)
      .Variant("busy")
      .Allow(kScaffolding);
  gallery.Window(WindowType::Window_BuildingOperate, Select("Pos1010/HomeBuilding/Icon"))
      .Given(GiveVipAndBusyCamp)
      .Variant("busy-camp")
      .Allow("Pos1010/HomeBuilding/Icon/");
  // The question before gems finish the camp's upgrade, which names the camp and its next level.
  gallery
      .Window(WindowType::Window_TwiceTokenConfirm,
              [](Driver& player) {
                Select("Pos1010/HomeBuilding/Icon")(player);
                player.Click("Btn_BuildingSpeedUp");
                player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
              })
      .Given(GiveVipAndBusyCamp)
      .Variant("builder-finish")
      .Allow("Pos1010/HomeBuilding/Icon/");
  gallery.Window(WindowType::Window_BuildingOperate, Select("Pos1011/HomeBuilding/Icon"))
      .Given(GiveBusyForge)
      .Variant("busy-forge");
  // The iron storage over the forge: the forge's count-down moves off the ring's buttons.
  gallery.Window(WindowType::Window_BuildingOperate, Select("Pos1008/HomeBuilding/Icon"))
      .Given(GiveBusyForge)
      .Variant("over-busy-forge");
}
