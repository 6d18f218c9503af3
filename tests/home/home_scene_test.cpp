#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/global_constants.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_path_point.h"
#include "config/tables/conf_sell.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "engine/base/service.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/material.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/storage/preferences.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "home/ui/resource_harvest_manager.h"
#include "home/ui/scene/ambient_life.h"
#include "home/ui/scene/building_operate.h"
#include "home/ui/scene/person_path_export.h"
#include "home/ui/scene/scene_overlay.h"
#include "player/model/player_model.h"
#include "production/model/craft_model.h"
#include "production/model/train_model.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "shop/gifts/gift_windows.h"
#include "tests/support/city_flights.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_shapes.h"
#include "tools/driver/sample_offers.h"
#include "tools/gallery/checks.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/rendering/debug_lines.h"
#include "ui/widgets/rendering/line_drawer.h"
#include "util/sys_util.h"

namespace {

constexpr int kRing = WindowType::Window_BuildingOperate;
constexpr char kStronghold[] = "Pos1001/HomeBuilding/Icon";
constexpr char kBigFarm[] = "Pos1005/HomeBuilding/Icon";
constexpr char kForge[] = "Pos1011/HomeBuilding/Icon";

HomeModel& Home() { return HomeModel::Instance(); }

class HomeScene : public PlayedGame {
 protected:
  void Select(const char* building) {
    player.Click(building);
    player.WaitForWindow(kRing);
    player.Wait(0.5);
  }
  // Twenty days of VIP, whose pet waits by the training camp with its count-down.
  void GiveTheVip() {
    player.Give([](sandbox::Player& account) {
      constexpr int64_t kTwentyDays = 20LL * 24 * 60 * 60 * 1000;
      account.Human().setVipExpireTime(account.Now() + kTwentyDays);
      account.Human().setVipSn(201);
    });
    player.Wait(1);
  }
};

TEST_F(HomeScene, AnIdleWorkshopsInvitationSpeaksANewLanguageAtOnce) {
  EXPECT_EQ(player.TextOf("Pos1011/FunctionText"), "Craft");
  PlayerModel::Instance().SetLanguageSetting("de");
  player.Step();
  EXPECT_EQ(player.TextOf("Pos1011/FunctionText"), "Herstellen");
}

TEST_F(HomeScene, ADragPansTheCityAndSelectsNothing) {
  const Ref<Node> scene = player.Find("Screen_Home/ScreenContainer");
  const Vec2 before = scene->Position();
  player.Drag(kStronghold, {300, 0});
  EXPECT_GT(scene->Position().x, before.x + 200);
  EXPECT_FALSE(player.IsOpen(kRing));
}

// The city with the newcomer's chest held and nothing over it; the name of its entry.
constexpr int kNewcomersChest = 10101;
std::string ShowTheNewcomersChestInTheCity(Driver& player) {
  HoldOffer(player, kNewcomersChest);
  player.Wait(2);
  MessageQueueManager::Instance().ClearAllData();  // The new offer's pop-up.
  WindowManager::HideAllWindow();
  player.Settle();
  return fmt::format("Offer_{}", ConfSell::Get(kNewcomersChest)->type);
}

// The gift offers' column takes a press only on its entries: below the last one the city takes it.
TEST_F(HomeScene, TheOfferColumnTakesPressesOnlyOnItsEntries) {
  const std::string entry = ShowTheNewcomersChestInTheCity(player);
  ASSERT_EQ(player.Find<VirtualList>("OfferColumn")->Count(), 1);

  // Well below the only entry, in the column's empty part: a drag there pans the city.
  const Rect column = player.Find("OfferColumn")->CanvasRect();
  const Rect row = player.Find(entry)->CanvasRect();
  ASSERT_GT(row.min.y - column.min.y, 200);
  const Vec2 below = CanvasToScreen({column.Center().x, (column.min.y + row.min.y) / 2});
  const Ref<Node> hit = Raycast(below);
  EXPECT_TRUE(hit && !hit->IsWithin(*player.Find("OfferColumn"))) << (hit ? hit->Path() : "");
  const Ref<Node> scene = player.Find("Screen_Home/ScreenContainer");
  const Vec2 before = scene->Position();
  player.DragAt(below, below + Vec2(-300, 0));
  EXPECT_LT(scene->Position().x, before.x - 200);

  // An entry still opens its offer.
  player.Click(entry);
  player.WaitForWindow(gift_windows::WindowOfKind(ConfSell::Get(kNewcomersChest)->type));
}

// An offer's time under its entry is in the type of the side columns' names, whole, and inside its
// entry and the screen, in either language: German writes it long ("2 Tage 23 Std.").
TEST(HomeSceneOffers, AnOffersTimeIsInTheSideNamesTypeInsideTheScreen) {
  constexpr float kFromTheEdge = 8;
  InEachLanguageAndShape([&](Driver& player) {
    const std::string entry = ShowTheNewcomersChestInTheCity(player);
    const auto drawn = [](const Label& label) { return label.FontSize() * label.Shown().scale; };
    const Ref<Label> time = player.Find<Label>(entry + "/Text_Time");
    const Ref<Label> name = player.Find<Label>("RightColumn/GameButton_mines/Text_Name");
    ASSERT_FALSE(time->PlainText().empty());
    EXPECT_EQ(drawn(*time), drawn(*name)) << time->PlainText();
    EXPECT_FALSE(time->Shown().truncated);
    const Rect text = DrawnText(*time);
    const Rect row = player.Find(entry)->CanvasRect();
    EXPECT_GE(text.min.y, row.min.y);
    EXPECT_LE(text.max.y, row.max.y);
    EXPECT_LE(text.max.x, ScreenSize().x * 0.5F - kFromTheEdge);
  });
}

TEST_F(HomeScene, TheNameOfATopBuildingStaysBelowTheResourceBar) {
  Select(kStronghold);
  const float bar = player.Find("Windows_MainUI/Top/Band")->CanvasRect().min.y;
  EXPECT_LE(player.Find("Container/NameBg")->CanvasRect().max.y, bar);
}

// In words, as every other place says a level, and in the player's language.
TEST_F(HomeScene, AChosenBuildingSaysItsLevel) {
  const int level = Home().StrongholdData()->level;
  Select(kStronghold);
  EXPECT_THAT(player.TextOf("Container/NameBg/BuildingName"),
              testing::EndsWith(fmt::format("\nLevel {}", level)));
  player.Back();
  PlayerModel::Instance().SetLanguageSetting("de");
  Select(kStronghold);
  EXPECT_THAT(player.TextOf("Container/NameBg/BuildingName"),
              testing::EndsWith(fmt::format("\nStufe {}", level)));
}

TEST_F(HomeScene, AHarvestFliesToItsCounter) {
  Object listener;
  int landed = 0;
  Listen<Payload>(ApplicationCMD::HarvestResAnimCallback,
                  {&listener, [&](const Payload& landing) { landed += landing.At(1).As<int>(); }});
  const int64_t food = PlayerModel::Instance().Food();
  Select(kBigFarm);
  const int balloons = player.Count("BuildingBalloon");
  player.Click("Btn_Collect");
  player.Wait(2);
  EXPECT_GT(landed, 0);
  EXPECT_NEAR(PlayerModel::Instance().Food(), food + landed, 2);
  EXPECT_EQ(player.Count("BuildingBalloon"), balloons - 1);
  EXPECT_FALSE(player.IsOpen(kRing));
}

// A name that its dictionary lacks shows the dictionary's question mark in flight.
TEST_F(HomeScene, EveryHarvestFliesWithAPictureOfItsOwn) {
  using enum eHarvestTarget;
  ResourceHarvestManager& flights = ResourceHarvestManager::Instance();
  for (const eHarvestTarget target :
       {MainGem, MainFood, MainIron, MainPeople, WatchtowerFood, WatchtowerIron, MainTicket,
        MainTalentItem, TarotFood, TarotIron, MineToken, Puzzle}) {
    flights.Play(target, 1, nullptr, {}, 1);
    for (const Ref<Node>& item : SceneOverlay::Flights()->Children()) {
      if (!item->IsActive()) continue;
      const auto& sprite = item->Child<Image>("Icon")->GetSprite();
      ASSERT_NE(sprite, nullptr) << static_cast<int>(target);
      EXPECT_THAT(sprite->name, testing::Not(testing::EndsWith("_common")))
          << static_cast<int>(target);
    }
    flights.Clear();
  }
}

TEST_F(HomeScene, AnUpgradeCountsDownIsFinishedWithGemsAndClearsTheMist) {
  EXPECT_EQ(player.Count("GridLock4"), 1);
  Home().CSUpgradeBuilding(Home().StrongholdData()->buildingId);
  player.Wait(2);
  EXPECT_THAT(player.TextOf("CoolTime"), testing::StartsWith("19m"));

  Select(kStronghold);
  player.Click("Btn_BuildingSpeedUp");
  player.Click("GameButton_Confirm");
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Pos1001/LevelText"), "6");
  EXPECT_EQ(player.Count("CoolTime"), 0);
  EXPECT_EQ(player.Count("GridLock4"), 0);
  EXPECT_FALSE(player.IsOpen(kRing));
}

// The ring's finish button, like the question it opens, shows the price of now as the timer runs.
TEST_F(HomeScene, TheRingsFinishButtonFollowsTheFallingPrice) {
  Home().CSUpgradeBuilding(Home().StrongholdData()->buildingId);
  player.Wait(1);
  Select(kStronghold);
  const auto shown = [this] { return player.TextOf("Btn_BuildingSpeedUp/CostBg/CostText"); };
  const int at_first = Home().StrongholdData()->JumpCDGem();
  EXPECT_THAT(shown(), testing::EndsWith(" " + std::to_string(at_first)));
  player.Wait(300);
  ASSERT_TRUE(player.IsOpen(kRing));
  const int price = Home().StrongholdData()->JumpCDGem();
  ASSERT_LT(price, at_first);
  EXPECT_THAT(shown(), testing::EndsWith(" " + std::to_string(price)));
}

// The price falls as the upgrade runs; the question shows what its confirm will take, and names
// the building, the level it rises to and the price.
TEST_F(HomeScene, TheFinishQuestionFollowsTheFallingPrice) {
  Home().CSUpgradeBuilding(Home().StrongholdData()->buildingId);
  player.Wait(1);
  Select(kStronghold);
  player.Click("Btn_BuildingSpeedUp");
  const int at_first = Home().StrongholdData()->JumpCDGem();
  const auto asked = [&](int price) {
    return fmt::format("Finish upgrading the Stronghold to level\u00a0{} now for {} gems?",
                       Home().StrongholdData()->level + 1, price);
  };
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"), asked(at_first));
  player.Wait(300);
  const int price = Home().StrongholdData()->JumpCDGem();
  ASSERT_LT(price, at_first);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), std::to_string(price));
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"), asked(price));
  // Near its end, one gem.
  player.WaitUntil([&] { return Home().StrongholdData()->JumpCDGem() == 1; }, "a price of 1", 3600);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            fmt::format("Finish upgrading the Stronghold to level\u00a0{} now for 1 gem?",
                        Home().StrongholdData()->level + 1));
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  player.Wait(1);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - 1);
}

// The client prices the finish from whole seconds; the server must take the same at every moment,
// whatever fraction of a second the upgrade began or the tap falls on.
TEST_F(HomeScene, TheFinishPriceIsTheServersAtEveryMoment) {
  const int stronghold = Home().StrongholdData()->buildingId;
  Home().CSUpgradeBuilding(stronghold);
  player.Wait(0.37);
  int differing = 0;
  for (int step = 0; step < 150; ++step) {
    player.Wait(2.13);
    int server = 0;
    player.Give([&](sandbox::Player& account) {
      server = sandbox::GemsToFinish(account, sandbox::BuildingOf(account, stronghold));
    });
    if (Home().StrongholdData()->JumpCDGem() != server) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

// German writes its times long ("19 Min. 58 Sek."): a building at the edge keeps all of its bar on
// the screen while it stands there itself.
TEST_F(HomeScene, ATimerKeepsToTheScreenBesideItsBuilding) {
  Home().CSUpgradeBuilding(Home().StrongholdData()->buildingId);
  player.Wait(1);
  const Ref<Node> castle = player.Find(kStronghold);
  const Rect screen = player.Find("UIRoot/ScreenLayer")->CanvasRect();
  const Ref<Node> scene = player.Find("Screen_Home/ScreenContainer");
  scene->SetPosition(scene->Position() + Vec2{screen.min.x + 40 - castle->CanvasPosition().x, 0});
  player.Wait(0.5);
  ASSERT_GT(castle->CanvasPosition().x, screen.min.x);
  ASSERT_LT(castle->CanvasPosition().x, screen.min.x + 150);
  const Rect bar = player.Find("CoolTime")->Parent()->Child("Back")->CanvasRect();
  EXPECT_GE(bar.min.x, screen.min.x);
}

// The VIP pet's count-down stands under it, beside the training camp: the camp's bar, shown later,
// keeps clear of it; the camp's builder's bar, later again, keeps clear of both.
TEST_F(HomeScene, ACityTimerMovesOffTheCountDownsShownBeforeIt) {
  GiveTheVip();
  const Ref<Node> pet = player.Find("VipPet/Time");
  ASSERT_TRUE(pet->IsActiveInTree());
  const int camp = Home().GetBuildingByGId(1010)->buildingId;
  TrainModel::CSTrainResearch(camp, 1);
  player.Settle();
  player.Wait(1);
  const auto bars = [this] {
    std::vector<Rect> shown;
    for (const auto& bar : player.Find("BuildingTimeContainer")->PeekChildren())
      shown.push_back(bar->Child("Back")->CanvasRect());
    return shown;
  };
  ASSERT_EQ(bars().size(), 1U);
  EXPECT_FALSE(bars()[0].Overlaps(pet->CanvasRect()));

  Home().CSUpgradeBuilding(camp);
  player.Settle();
  player.Wait(1);
  const std::vector<Rect> both = bars();
  ASSERT_EQ(both.size(), 2U);
  EXPECT_FALSE(both[1].Overlaps(both[0]));
  EXPECT_FALSE(both[1].Overlaps(pet->CanvasRect()));
  EXPECT_FALSE(both[0].Overlaps(pet->CanvasRect()));
}

// The VIP pet's count-down, under it beside the training camp, moves off the camp's name and its
// ring's buttons once the camp is chosen, and stays to be read, in either language; it goes back
// under the pet once the camp is let go.
TEST_F(HomeScene, ThePetsCountDownMovesOffAChosenCampsName) {
  GiveTheVip();
  const Ref<Node> time = player.Find("VipPet/Time");
  ASSERT_TRUE(time->IsActiveInTree());
  const Vec2 under_the_pet = time->Position();
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Step();
    Select("Pos1010/HomeBuilding/Icon");
    ASSERT_TRUE(time->IsActiveInTree()) << language;
    const Rect shown = time->CanvasRect();
    const Ref<Node> ring = player.Find("Window_BuildingOperate/Container");
    EXPECT_FALSE(shown.Overlaps(ring->Child("NameBg")->CanvasRect())) << language;
    for (const Ref<Node>& button : ring->Children()) {
      if (!button->Name().starts_with("Btn_") || !button->IsActiveInTree()) continue;
      EXPECT_FALSE(shown.Overlaps(DrawnPicture(*button))) << language << ' ' << button->Name();
    }
    player.Back();
    player.Settle();
    EXPECT_EQ(time->Position(), under_the_pet) << language;
  }
}

// A selected building's name stands where it always does; its count-downs, of research, of
// training and of the builder, move off it, in either language.
TEST_F(HomeScene, ASelectedBuildingsCountDownsMoveOffItsName) {
  constexpr char kCamp[] = "Pos1010/HomeBuilding/Icon";
  const int camp = Home().GetBuildingByGId(1010)->buildingId;
  const int forge = Home().GetBuildingByGId(1011)->buildingId;
  TrainModel::CSTrainResearch(camp, 1);
  CraftModel::CSCraftResearchItem(forge, 1);
  player.Settle();
  player.Wait(1);
  const auto expect_clear = [this](const char* building, size_t bars, const char* language) {
    Select(building);
    const Rect name = player.Find("Window_BuildingOperate/Container/NameBg")->CanvasRect();
    const Ref<Node> shown = player.Find("BuildingTimeContainer");
    size_t met = 0;
    for (const auto& bar : shown->PeekChildren()) {
      const Rect back = bar->Child("Back")->CanvasRect();
      const Rect time = bar->Child("CoolTime")->CanvasRect();
      const bool near = back.max.x > name.min.x && back.min.x < name.max.x;
      met += near ? 1 : 0;
      EXPECT_FALSE(back.Overlaps(name) || time.Overlaps(name)) << building << ' ' << language;
    }
    EXPECT_GE(met, bars) << building << ' ' << language;
  };
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Step();
    expect_clear(kCamp, 1, language);
    expect_clear(kForge, 1, language);
  }
  player.Wait(61);
  TrainModel::Instance().CSTrainCollect(camp, false);
  player.WaitForWindow(WindowType::Window_BuildTrainResearchDone);
  player.Click("Window_BuildTrainResearchDone/GameButton_Confirm");
  player.Settle();
  TrainModel::CSTrainTrainHero(camp, 1);
  player.Settle();
  player.Wait(1);
  ASSERT_TRUE(BuildingTipModel::Instance().IsCountDown(camp));
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Step();
    expect_clear(kCamp, 1, language);
  }
  Home().CSUpgradeBuilding(camp);
  player.Settle();
  player.Wait(1);
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Step();
    expect_clear(kCamp, 2, language);
  }
}

// With the forge and the training camp at work and a farm going up between them, whichever building
// is chosen, its ring of buttons hides no neighbour's count-down, and nothing of the city, its
// buildings, their badges, balloons and count-downs, is drawn over any of its buttons.
TEST(HomeSceneInEachShape, TheRingHidesNoNeighboursCountDown) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    TrainModel::CSTrainResearch(Home().GetBuildingByGId(1010)->buildingId, 1);
    CraftModel::CSCraftResearchItem(Home().GetBuildingByGId(1011)->buildingId, 1);
    Home().CSBuyBuilding(HomeModel::GetFirstConfig(eBuildingType::Farm)->sn, 1013);
    player.Settle();
    player.Wait(1);
    ASSERT_EQ(player.Find("BuildingTimeContainer")->PeekChildren().size(), 3U) << shape;
    const Ref<Node> city = LayerManager::GetLayerContainer(LayerType::ScreenLayer);
    for (const Ref<Node>& slot : player.Find("ScenePos")->Children()) {
      const Ref<Node> building = slot->FindPath("HomeBuilding/Icon");
      if (!building || !building->IsActiveInTree()) continue;
      player.Click(building);
      player.WaitForWindow(kRing);
      player.Wait(0.5);
      DrawOrder order;
      const std::span<const DrawOrder::Entry> drawn = order.Collect(*player.Find("UIRoot"));
      for (const Ref<Node>& button : player.Find("Window_BuildingOperate/Container")->Children()) {
        if (!button->Name().starts_with("Btn_") || !button->IsActiveInTree()) continue;
        const Rect picture = DrawnPicture(*button);
        const auto first = std::ranges::find_if(drawn, [&](const DrawOrder::Entry& entry) {
          return entry.graphic->GetNode().IsWithin(*button);
        });
        ASSERT_NE(first, drawn.end()) << button->Path();
        for (const DrawOrder::Entry& over : std::span(first, drawn.end())) {
          const Node& part = over.graphic->GetNode();
          EXPECT_FALSE(part.IsWithin(*city) && part.CanvasRect().Overlaps(picture))
              << shape << ": " << part.Path() << " over " << slot->Name() << "'s "
              << button->Name();
        }
        for (const Ref<Node>& bar : player.Find("BuildingTimeContainer")->Children()) {
          EXPECT_FALSE(DrawnPicture(*bar).Overlaps(DrawnPicture(*button)))
              << shape << ": " << slot->Name() << "'s " << button->Name() << " over "
              << player.TextOf(bar->Child("CoolTime"));
        }
      }
      player.Back();
      player.Settle();
    }
  });
}

// Each workshop shows its level on a sign beside the plate that invites to its work, on one line
// with it and clear of its words: the furnace as the camp and the forge.
TEST_F(HomeScene, AWorkshopsLevelStandsBesideItsInvitation) {
  constexpr int kFreeTownSlot = 1015;
  constexpr int kFurnaceRow = 1201;
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kFreeTownSlot, kFurnaceRow);
  });
  player.Wait(1);
  for (const eBuildingType type :
       {eBuildingType::TrainingCamp, eBuildingType::Forge, eBuildingType::ArtifactFurnace}) {
    const int slot = Home().GetBuildings(type).at(0)->gridId;
    const Ref<Node> mark = player.Find(fmt::format("Pos{}/HomeBuilding/Icon/Mark", slot));
    const Rect sign = mark->Child("LevelImage")->CanvasRect();
    const Rect plate = mark->Child("FunctionBg")->CanvasRect();
    EXPECT_LE(sign.max.x, plate.min.x + 1) << slot;
    EXPECT_LT(plate.min.y, sign.Center().y) << slot;
    EXPECT_GT(plate.max.y, sign.Center().y) << slot;
  }
}

// The dragon and the birds fly over the buildings, but beneath their level badges and the plates
// that name their work: those stay to be read as anything crosses them.
TEST_F(HomeScene, WhatFliesOverTheCityPassesBeneathTheBadges) {
  std::vector<Ref<Node>> badges;
  for (const Ref<Node>& slot : player.Find("ScenePos")->Children()) {
    const Ref<Node> art = slot->FindPath("HomeBuilding/Icon");
    if (!art || !art->IsActiveInTree()) continue;
    for (const char* mark : {"Mark/LevelImage", "Mark/FunctionBg"})
      badges.push_back(art->FindPath(mark));
  }
  for (const char* sky : {"DragonContainer", "BirdContainer"}) {
    const Ref<Node> container = player.Find(sky);
    const auto flyer = [&] { return FlyerIn(*container); };
    player.WaitUntil([&] { return flyer() != nullptr; }, std::string(sky) + "'s flight", 300);
    int crossed = 0;
    for (Ref<Node> now = flyer(); now; now = flyer()) {
      DrawOrder order;
      std::map<const Graphic*, size_t> places;
      for (const DrawOrder::Entry& entry : order.Collect(*player.Find("UIRoot")))
        places.emplace(entry.graphic, places.size());
      for (const Ref<Graphic>& part : now->GetAllInChildren<Graphic>()) {
        const Node& drawn = part->GetNode();
        if (!drawn.IsActiveInTree()) continue;
        for (const Ref<Node>& badge : badges) {
          if (!badge->IsActiveInTree() || !badge->CanvasRect().Overlaps(drawn.CanvasRect()))
            continue;
          ++crossed;
          ASSERT_GT(places.at(badge->Peek<Graphic>()), places.at(part.Get()))
              << sky << "/" << drawn.Name() << " hides " << badge->Path();
        }
      }
      player.Step(0.1);
    }
    EXPECT_GT(crossed, 0) << sky;
  }
}

TEST_F(HomeScene, TheCameraMovesToABuildingOnlyAsFarAsItsActionsNeed) {
  const Ref<Node> farm = player.Find(kBigFarm);
  // Raised first to where its ring clears the menu's lowest row.
  const Vec2 middle = CanvasToScreen({0, 0});
  player.DragAt(middle, middle + Vec2(0, 200));
  player.Wait(1);
  const float start = farm->CanvasPosition().y;
  const auto look_at_farm = [&](int step) {
    GuideManager::Instance().SetGuideId(step);
    Notify(ApplicationCMD::MOVE_TO_BUILDING, Home().GetBuildingByGId(1005)->buildingId);
    player.Wait(2);
    return farm->CanvasPosition();
  };
  // Inside the band that leaves room for the ring, only across.
  const Vec2 usual = look_at_farm(0);
  EXPECT_NEAR(usual.x, 0, 2);
  EXPECT_NEAR(usual.y, start, 2);
  // The college's step of the guide centres it both ways.
  SetRows<ConfGuideClient>("sn,nextId\n1060001,0");
  const Vec2 guided = look_at_farm(1060001);
  EXPECT_NEAR(guided.x, 0, 2);
  EXPECT_NEAR(guided.y, 0, 2);
}

TEST_F(HomeScene, AHeldBuildingChangesPlacesWithTheNextOneTapped) {
  player.Hold(kBigFarm, 1.5);
  player.Click(kForge);
  EXPECT_EQ(Home().GetBuildingByGId(1011)->buildingType, eBuildingType::Farm);
  EXPECT_EQ(player.TextOf("Pos1011/LevelText"), "5");
  EXPECT_EQ(player.TextOf("Pos1005/LevelText"), "2");
}

TEST_F(HomeScene, TheCityHidesWhenAskedAndShowsAgainWhenToldWithOrWithoutAFlag) {
  const Ref<Node> scene = player.Find("Screen_Home/ScreenContainer");
  for (const bool with_flag : {true, false}) {
    Notify(ApplicationCMD::SET_SCREEN_ACTIVE, false);
    player.Settle();
    EXPECT_FALSE(scene->IsActive());
    with_flag ? Notify(ApplicationCMD::SET_SCREEN_ACTIVE, true)
              : Notify(ApplicationCMD::SET_SCREEN_ACTIVE);
    player.Settle();
    EXPECT_TRUE(scene->IsActive()) << with_flag;
  }
}

TEST_F(HomeScene, TheHelpDeskShowsItsLetterWhileMessagesWait) {
  Notify(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, 3);
  player.Settle();
  const Ref<Node> letter = player.Find("ServiceBuilding/Chat");
  EXPECT_EQ(PlayerModel::Instance().serviceUnReadMsgCount, 3);
  // Without a count there is nothing waiting.
  Notify(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT);
  player.Settle();
  EXPECT_FALSE(letter->IsActive());
  EXPECT_EQ(PlayerModel::Instance().serviceUnReadMsgCount, 0);
}

// The guide's first scene may cover the screen before the city opens beneath it.
TEST_F(HomeScene, TheCityOpensHiddenBeneathAWindowThatCoveredItFirst) {
  const Ref<Node> scene = player.Find("Screen_Home/ScreenContainer");
  ScreenManager::HideScreen(ScreenType::HOME_SCREEN, false);
  player.Settle();
  Notify(ApplicationCMD::SET_SCREEN_ACTIVE, false);
  player.Settle();
  ScreenManager::ShowScreen(ScreenType::HOME_SCREEN);
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  player.Settle();
  EXPECT_FALSE(scene->IsActive());
  Notify(ApplicationCMD::SET_SCREEN_ACTIVE, true);
  player.Settle();
  EXPECT_TRUE(scene->IsActive());
}

TEST_F(HomeScene, AFinishedJobShowsOneEffectHoweverOftenItIsAnnounced) {
  const int stronghold = Home().StrongholdData()->buildingId;
  for (int i = 0; i < 3; ++i) {
    Notify(ApplicationCMD::BUILDING_UP_LV, stronghold);
    player.Settle();
  }
  EXPECT_EQ(player.Count("Pos1001/building_effect_build_done_001"), 1);
}

TEST_F(HomeScene, EachBuildingOffersWhatItsKindAndWorkAllow) {
  using enum eBuildSelect;
  using testing::UnorderedElementsAre;
  const auto offers = [](int slot) {
    return BuildingOperate::ActionsOf(*Home().GetBuildingByGId(slot));
  };
  EXPECT_THAT(offers(1001), UnorderedElementsAre(Info, Upgrade));
  EXPECT_THAT(offers(1002), UnorderedElementsAre(Info, Upgrade, Watchtower));
  EXPECT_THAT(offers(1005), UnorderedElementsAre(Info, Upgrade, Collect, Convert1));
  EXPECT_THAT(offers(1006), UnorderedElementsAre(Info, Upgrade, Collect));
  EXPECT_THAT(offers(1010), UnorderedElementsAre(Info, Upgrade, Train));
  EXPECT_THAT(offers(1011), UnorderedElementsAre(Info, Upgrade, Forge));
  EXPECT_THAT(offers(1012), UnorderedElementsAre(Info, Upgrade, Troops));

  // A workshop at work neither grows nor converts.
  BuildingTipModel::Instance().SetFunctionTime(Home().GetBuildingByGId(1011)->buildingId, 10, 30,
                                               60, "", nullptr);
  EXPECT_THAT(offers(1011), UnorderedElementsAre(Info, Forge, FunctionSpeedUp));

  // While the builder works only a finish is offered, and the watchtower stays open.
  Home().CSUpgradeBuilding(Home().GetBuildingByGId(1002)->buildingId);
  player.Settle();
  EXPECT_THAT(offers(1002), UnorderedElementsAre(Info, BuildingSpeedUp, Watchtower));
}

TEST_F(HomeScene, ARewardThatAMineWarVideoEarnedIsClaimedForItsTeam) {
  constexpr int kTeam = 302;
  Preferences& stored = Service<Preferences>();
  stored.SetInt(GlobalConstants::HasGetRewardVideo, 0);
  stored.SetInt(GlobalConstants::CurrentRewardVideoType, AdType::MineWar);
  stored.SetInt(GlobalConstants::CurrentMineVideoTeam, kTeam);
  stored.Save();
  player.Restart();
  const auto claims = player.Server().Requests<msg::CSWatchVideoComplete>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].getTeamId(), kTeam);
  EXPECT_EQ(claims[0].getVideoSource(), 1);
  EXPECT_THAT(player.Server().Requests<msg::CSWatchAdverReward>(), testing::IsEmpty());
}

TEST_F(HomeScene, AWalkerAwayFromTheCityFinishesItsStretchOnItsFirstFrameBack) {
  const auto turns = [] {
    std::vector<Vec2> points;
    for (const ConfPathPoint& point : ConfPathPoint::array())
      points.push_back({point.posX, point.posY});
    return points;
  }();
  const Ref<Node> walker = player.Find("PersonContainer")->Children().at(0);
  player.Wait(0.5);
  ASSERT_THAT(turns, testing::Not(testing::Contains(walker->LocalPosition())));

  Notify(ApplicationCMD::SET_SCREEN_ACTIVE, false);
  player.Step();
  player.Step();
  const Vec2 left_at = walker->LocalPosition();
  player.Wait(60);
  Notify(ApplicationCMD::SET_SCREEN_ACTIVE, true);
  player.Step();
  player.Step();
  EXPECT_EQ(walker->LocalPosition(), left_at);
  player.Step();
  const auto near_a_turn = [&](Vec2 at) {
    return std::ranges::any_of(turns, [&](Vec2 turn) { return glm::distance(turn, at) < 1; });
  };
  EXPECT_TRUE(near_a_turn(walker->LocalPosition()));
  EXPECT_THAT(turns, testing::Not(testing::Contains(walker->LocalPosition())));
}

// The authors' tool for walker paths: its active children "Path_<id>" are the paths.
TEST_F(HomeScene, WalkerPathsAreExportedAsTablesAndDrawn) {
  const Ref<Node> root = Node::Create("Paths", player.Find("PersonContainer"));
  const auto path = [&](std::string name, std::vector<std::string> points) {
    const Ref<Node> node = Node::Create(std::move(name), root);
    for (size_t i = 0; i < points.size(); ++i)
      Node::Create(points[i], node)->SetPosition({10.0F * i, -5.0F * i});
    return node;
  };
  path("Path_3", {"A", "Playstart", "C"});
  path("Path_x", {"A"});
  path("Path_3", {"B"});
  path("Path_4", {"D"})->SetActive(false);
  ExpectError("路径命名错误,name=Path_x");
  ExpectError("路径Id重复,id=3");
  const auto tool = root->Add<PersonPathExport>();
  tool->GeneratePath();
  EXPECT_EQ(Service<Desktop>().ClipboardText(), "3\t1\t300,301,302\t\r\n");
  tool->GeneratePoint();
  EXPECT_EQ(Service<Desktop>().ClipboardText(),
            "300\t0\t0\t\r\n301\t10\t-5\t\r\n302\t20\t-10\t\r\n");
  player.Step();
  EXPECT_EQ(root->Get<LineDrawer>()->Tint(), kRed);
  EXPECT_EQ(root->Get<LineDrawer>()->Vertices().size(), 4U) << "two segments";
  root->Destroy();
}

// Lines take the held-line material when they start, and draw only with it, on, and with a
// whole segment.
TEST_F(HomeScene, ALineDrawerDrawsInItsColourOnlyWithAMaterialAndASegment) {
  const Ref<Node> node = Node::Create("Lines", player.Find("PersonContainer"));
  const Ref<LineDrawer> lines = node->Add<LineDrawer>();
  EXPECT_EQ(lines->Tint(), kClear);
  lines->SetVertices({{0, 0}, {100, 0}});
  EXPECT_TRUE(lines->CurrentMesh().Vertices().empty()) << "not started";
  player.Step();
  ASSERT_TRUE(lines->GetMaterial());
  lines->SetColor(kRed);
  EXPECT_EQ(lines->GetMaterial()->GetColor("_Color"), kRed);
  EXPECT_EQ(lines->CurrentMesh().Vertices().size(), 4U);
  lines->SetVertices({{0, 0}});
  EXPECT_TRUE(lines->CurrentMesh().Vertices().empty());
  lines->SetVertices({{0, 0}, {0, 50}}, nullptr);
  EXPECT_TRUE(lines->CurrentMesh().Vertices().empty()) << "without a material";
  lines->SetActive(false);
  EXPECT_FALSE(lines->Active());
  node->Destroy();
}

// Draws a box of one unit, twice as wide and moved right by one, in every frame.
class BoxDrawer final : public Component {
  void OnUpdate() override {
    const glm::mat4 matrix{{2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1}};
    SysUtil::DrawDebugBounds({.extents{0.5F, 0.5F, 0.5F}}, matrix, kRed);
  }
};

// The same line drawer shows the debug lines, only in the frames that draw them.
TEST_F(HomeScene, ABoxsEdgesAreDebugLinesOfTheFramesThatDrawThem) {
  const Ref<Node> box = Node::Create("Box", player.Find("PersonContainer"));
  box->Add<BoxDrawer>();
  player.Step();
  player.Step();
  const std::vector<Vec2> lines = DebugLines::Current()->Lines(kRed);
  ASSERT_EQ(lines.size(), 24U);
  Rect covered{lines[0], lines[0]};
  for (const Vec2 point : lines) {
    covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
  }
  EXPECT_EQ(covered, (Rect{{0, -96}, {384, 96}}));
  const Ref<LineDrawer> drawer = DebugLines::Current()->GetNode().GetInChildren<LineDrawer>();
  EXPECT_EQ(drawer->CurrentMesh().Vertices().size(), 8U * 4)
      << "the edges along the depth are points";

  box->Destroy();
  player.Step();
  EXPECT_TRUE(DebugLines::Current()->Lines(kRed).empty());
  EXPECT_TRUE(drawer->Vertices().empty());
}

TEST(HomePerson, SixteenDirectionsShareNineFrameSets) {
  const std::tuple<Vec2, int, bool> cases[] = {{{0, 1}, 1, true},
                                               {{-1, 0}, 5, false},
                                               {{0, -1}, 9, false},
                                               {{1, 0}, 5, true},
                                               {{1, 1}, 3, true}};
  for (const auto& [direction, set, mirrored] : cases) {
    bool flipped = false;
    EXPECT_EQ(HomePerson::GetDirection(direction, flipped), set);
    EXPECT_EQ(flipped, mirrored);
  }
}

}  // namespace
