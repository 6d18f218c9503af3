#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "assets/items/asset_item_managers.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/animation/skeleton_body.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "home/model/building_types.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "production/model/train_model.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/player.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "shop/ui/home_vip_receive.h"
#include "tests/support/city_flights.h"
#include "tests/support/played_game.h"
#include "tests/support/window_shapes.h"
#include "tools/gallery/checks.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using HomeVipPet = PlayedGame;

constexpr int64_t kSecond = 1000;
// Long enough that the VIP is not about to end.
constexpr int64_t kTwentyDays = 20LL * 24 * 60 * 60 * kSecond;

void GiveVip(Driver& player, int64_t left_ms, int64_t last_reward = 0) {
  player.Give([=](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + left_ms);
    account.Human().setLastVipRewardTime(last_reward);
    account.Human().setVipSn(201);
  });
  player.Wait(1);
}

VipState PetState(Driver& player) { return player.Find<HomeVipReceive>("VipPet")->State(); }

TEST_F(HomeVipPet, ThePetFollowsTheVipsTimeWithoutAMessage) {
  const int64_t ending = ConfigExtend::GetInteger("VIP_INVALID_TIME") * kSecond;
  const int64_t ended = ConfigExtend::GetInteger("VIP_INVALIDED_TIME") * kSecond;
  EXPECT_FALSE(player.Sees("VipPet/Collider"));
  GiveVip(player, ending + 2 * kSecond);
  EXPECT_EQ(PetState(player), VipState::Vip);
  EXPECT_TRUE(player.Sees("VipPet/Model"));
  EXPECT_FALSE(player.Sees("VipPet/Title"));

  player.Wait(3);
  EXPECT_EQ(PetState(player), VipState::VipInvalid);
  EXPECT_EQ(player.TextOf("VipPet/Title"), Tr("main_ui_vip_pass_expiring_txt"));

  GiveVip(player, -kSecond);
  EXPECT_EQ(PetState(player), VipState::VipInvalided);
  EXPECT_FALSE(player.Sees("VipPet/Model"));
  EXPECT_EQ(player.TextOf("VipPet/Title"), Tr("main_ui_vip_pass_expired_txt"));
  player.Click("VipPet/Collider");
  player.WaitForWindow(WindowType::Window_BuyVip);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Shop));

  player.Click("Title/GameButton_Close");
  player.Click("gameButton_Close");
  GiveVip(player, -ended - kSecond);
  EXPECT_EQ(PetState(player), VipState::None);
  EXPECT_FALSE(player.Sees("VipPet/Collider"));
}

TEST_F(HomeVipPet, TheDaysRewardIsCollectedOncePerPeriod) {
  GiveVip(player, 100000 * kSecond);
  EXPECT_EQ(ShopModel::GetVipReceiveTime(), 13600 - 1);
  EXPECT_TRUE(ShopModel::IsVipReceive());
  const int64_t gems = PlayerModel::Instance().Gem();
  ShopModel::CSObtainVipDailyReward();
  const auto reply = player.WaitFor<msg::SCObtainVipDailyReward>();
  player.Settle();
  ASSERT_TRUE(reply.getResult());
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + reply.dropinfo().getDiamond());
  EXPECT_FALSE(ShopModel::IsVipReceive());
  ShopModel::CSObtainVipDailyReward();
  EXPECT_FALSE(player.WaitFor<msg::SCObtainVipDailyReward>().getResult());
}

// A tap on the pet's balloon shows where the day's gems go: they fly from the pet to the gem
// counter, each icon drawn, and the counter shows the new amount once they have landed.
TEST_F(HomeVipPet, TheDaysGemsFlyFromThePetToTheirCounter) {
  std::vector<Ref<Node>> before = player.Find("BuildingBalloonContainer")->Children();
  GiveVip(player, 100000 * kSecond);
  Ref<Node> balloon;
  for (const Ref<Node>& each : player.Find("BuildingBalloonContainer")->Children()) {
    if (each->IsActiveInTree() && std::ranges::count(before, each) == 0) balloon = each;
  }
  ASSERT_TRUE(balloon);
  Object listener;
  int landed = 0;
  Listen<Payload>(ApplicationCMD::HarvestResAnimCallback,
                  {&listener, [&](const Payload& landing) {
                     if (landing.At(0).As<int>() == static_cast<int>(eHarvestType::Gem))
                       landed += landing.At(1).As<int>();
                   }});
  const int64_t gems = PlayerModel::Instance().Gem();
  const std::string shown = player.TextOf("Windows_MainUI/Top/Rect_Gem/Text_Amount");
  player.Click(balloon);
  player.WaitUntil([] { return !ShopModel::IsVipReceive(); }, "the reward");
  const int64_t gained = PlayerModel::Instance().Gem() - gems;
  ASSERT_GT(gained, 0);
  EXPECT_EQ(player.TextOf("Windows_MainUI/Top/Rect_Gem/Text_Amount"), shown);
  player.Wait(0.3);
  Problems problems;
  CheckSprites(*player.Find("ResourceHarveContainer"), problems);
  EXPECT_THAT(problems, testing::IsEmpty());
  player.Wait(3);
  EXPECT_EQ(landed, gained);
  EXPECT_NE(player.TextOf("Windows_MainUI/Top/Rect_Gem/Text_Amount"), shown);
}

// The home screen hides the pet while a window covers the city and shows it again after: each
// effect over the pet is held once, however often that happens.
TEST_F(HomeVipPet, ReturningHomeHoldsThePetsEffectsOnce) {
  GiveVip(player, 100000 * kSecond);
  // The references to the three effects, and -1 for each that is not loaded.
  const auto held = [] {
    int references = 0;
    for (const char* effect : {"effect_vip_pegasus_body_light", "effect_vip_pegasus_body_shadow",
                               "effect_vip_pegasus_body_shadow_2"}) {
      const auto item = AssetItemManager_ParticleForUI::Instance().Find(effect);
      references += item ? item->getReferenceCount() : -1;
    }
    return references;
  };
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
    player.Settle();
    WindowManager::HideAllWindow();
    player.Settle();
    EXPECT_TRUE(player.Sees("VipPet/Model"));
    counts.push_back(held());
  }
  EXPECT_GE(counts[0], 0);
  EXPECT_THAT(counts, testing::Each(counts[0]));
}

// The pet's count-down only tells the time: a tap on it goes to what lies beneath, as a tap beside
// it does. Where it lies over the pet, the pet greets.
TEST_F(HomeVipPet, ATapOnThePetsCountDownReachesThePetBeneath) {
  GiveVip(player, kTwentyDays);
  const Ref<Node> plate = player.Find("VipPet/Time");
  ASSERT_TRUE(plate->IsActiveInTree());
  const Ref<Node> pet = player.Find("VipPet/Collider");
  const Rect box = plate->CanvasRect();
  std::optional<Vec2> over_pet;
  for (float y = box.min.y + 2; y < box.max.y; y += 4) {
    for (float x = box.min.x + 2; x < box.max.x; x += 4) {
      const Vec2 point = CanvasToScreen({x, y});
      const std::vector<Ref<Node>> hits = RaycastAll(point);
      EXPECT_TRUE(
          std::ranges::none_of(hits, [&](const Ref<Node>& hit) { return hit->IsWithin(*plate); }))
          << "the count-down takes a tap at " << x << ", " << y;
      if (!over_pet && !hits.empty() && hits.front() == pet) over_pet = point;
    }
  }
  ASSERT_TRUE(over_pet) << "the pet's count-down lies over no part of the pet";
  player.ClickAt(*over_pet);
  player.Wait(0.2);
  EXPECT_EQ(player.Find<SkeletonBody>("VipPet/Model")->Current(), "animation1");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_BuildingOperate));
}

constexpr uint8_t kSeen = 64;

// Where in the canvas each opaque pixel of a building's pictures is drawn, its own and those drawn
// on it such as scaffolding; its level and plates aside.
void ForEachInkedPoint(Node& building, const std::function<void(Vec2)>& visit) {
  const Ref<Node> marks = building.FindPath("Mark");
  for (const Ref<Image>& image : building.GetAllInChildren<Image>()) {
    const Node& node = image->GetNode();
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    if (!node.IsActiveInTree() || !sprite || (marks && node.IsWithin(*marks))) continue;
    // Drawn whole over its rectangle.
    EXPECT_FALSE(image->KeepsAspect() || sprite->HasBorder()) << node.Path();
    const Bitmap& pixels = sprite->texture->Pixels();
    const PixelRect& part = sprite->region;
    const Rect box = node.LocalRect();
    const Affine& to_canvas = node.ToCanvas();
    for (int y = 0; y < part.height; ++y) {
      for (int x = 0; x < part.width; ++x) {
        if (pixels.At(part.x + x, part.y + y).a < kSeen) continue;
        visit(to_canvas.Apply(
            {box.min.x + box.Width() * (static_cast<float>(x) + 0.5F) / part.width,
             box.max.y - box.Height() * (static_cast<float>(y) + 0.5F) / part.height}));
      }
    }
  }
}

// How many of those pixels lie within `area` of the canvas.
int InkWithin(Node& building, const Rect& area) {
  int inked = 0;
  ForEachInkedPoint(building, [&](Vec2 at) { inked += area.Contains(at) ? 1 : 0; });
  return inked;
}

// Whether a picture drawn whole over its rectangle is opaque at a point of the canvas.
bool IsOpaqueAt(const Image& image, Vec2 canvas_point) {
  const std::shared_ptr<Sprite>& sprite = image.GetSprite();
  if (!sprite || image.KeepsAspect() || sprite->HasBorder()) return false;
  const Rect box = image.GetNode().LocalRect();
  const Vec2 at = image.GetNode().FromCanvas(canvas_point);
  if (!box.Contains(at)) return false;
  const PixelRect& part = sprite->region;
  const int x = std::clamp(static_cast<int>((at.x - box.min.x) / box.Width() * part.width), 0,
                           part.width - 1);
  const int y = std::clamp(static_cast<int>((box.max.y - at.y) / box.Height() * part.height), 0,
                           part.height - 1);
  return sprite->texture->Pixels().At(part.x + x, part.y + y).a >= kSeen;
}

// Wherever the training camp beside the pet shows, a tap there selects it, in either window
// shape: neither the pet's tap area nor another's lies over it, but for a picture drawn over the
// camp that answers a tap itself, such as a balloon.
TEST(HomeVipPetInEachShape, EveryShownPartOfTheCampBesideThePetSelectsIt) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    GiveVip(player, kTwentyDays);
    ASSERT_TRUE(player.Sees("VipPet/Model")) << shape;
    const Ref<Node> camp = player.Find("Pos1010");
    // One point in each square of this side.
    constexpr float kStep = 10;
    std::set<std::pair<int, int>> squares;
    std::map<std::string, int> taken;
    Vec2 sum{};
    {
      const HitTestBatch batch;
      ForEachInkedPoint(*player.Find("Pos1010/HomeBuilding/Icon"), [&](Vec2 at) {
        if (!squares.emplace(std::floor(at.x / kStep), std::floor(at.y / kStep)).second) return;
        sum = sum + at;
        const Ref<Node> top = Raycast(CanvasToScreen(at));
        if (top && top->IsWithin(*camp)) return;
        // A tap area that draws nothing answers for the picture it lies on.
        Ref<Image> picture = top ? top->Get<Image>() : Ref<Image>{};
        if (top && !picture && top->Parent()) picture = top->Parent()->Get<Image>();
        if (!picture || !IsOpaqueAt(*picture, at)) ++taken[top ? top->Path() : "nothing"];
      });
    }
    ASSERT_GE(squares.size(), 200U) << shape;
    EXPECT_THAT(taken, testing::IsEmpty()) << shape;
    player.ClickAt(CanvasToScreen(sum * (1.0F / static_cast<float>(squares.size()))));
    player.WaitForWindow(WindowType::Window_BuildingOperate);
    EXPECT_THAT(player.TextOf("Container/NameBg/BuildingName"),
                testing::StartsWith(HomeModel::Instance().GetBuildingByGId(1010)->name() + "\n"))
        << shape;
  });
}

// The pet's count-down reads as the pet's: it lies over no building's picture, and clear of the
// buildings' levels, plates, balloons and count-downs, and of the chosen building's name, in
// either language. The training camp beside the pet researches and goes up a level.
TEST_F(HomeVipPet, ThePetsCountDownLiesOverNoBuilding) {
  constexpr int kCamp = 1010;
  constexpr char kCampPicture[] = "Pos1010/HomeBuilding/Icon";
  GiveVip(player, kTwentyDays);
  const int camp = HomeModel::Instance().GetBuildingByGId(kCamp)->buildingId;
  TrainModel::CSTrainResearch(camp, 1);
  player.Settle();
  player.Wait(1);
  HomeModel::Instance().CSUpgradeBuilding(camp);
  player.Settle();
  player.Wait(1);
  const Ref<Node> plate = player.Find("VipPet/Time");
  const auto expect_clear = [&](const std::string& when) {
    ASSERT_TRUE(plate->IsActiveInTree()) << when;
    const Rect drawn = DrawnPicture(*plate);
    std::vector<std::pair<std::string, Rect>> clear_of;
    int buildings = 0;
    for (const Ref<Node>& slot : player.Find("ScenePos")->Children()) {
      const Ref<Node> art = slot->FindPath("HomeBuilding/Icon");
      if (!art || !slot->IsActiveInTree()) continue;
      ++buildings;
      EXPECT_EQ(InkWithin(*art, drawn), 0) << when << ": " << slot->Name();
      for (const char* mark : {"Mark/LevelImage", "Mark/FunctionBg"}) {
        const Ref<Node> part = art->FindPath(mark);
        if (part->IsActiveInTree()) clear_of.emplace_back(part->Path(), DrawnPicture(*part));
      }
    }
    EXPECT_GE(buildings, 10) << when;
    for (const char* overlay : {"BuildingBalloonContainer", "BuildingTimeContainer"}) {
      for (const Ref<Node>& each : player.Find(overlay)->Children()) {
        if (each->IsActiveInTree()) clear_of.emplace_back(each->Path(), DrawnPicture(*each));
      }
    }
    if (player.IsOpen(WindowType::Window_BuildingOperate)) {
      clear_of.emplace_back("name",
                            player.Find("Window_BuildingOperate/Container/NameBg")->CanvasRect());
    }
    for (const auto& [what, where] : clear_of) {
      EXPECT_FALSE(where.Overlaps(drawn)) << when << ": " << what;
    }
  };
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Step();
    expect_clear(std::string("in the city, ") + language);
    player.Click(kCampPicture);
    player.WaitForWindow(WindowType::Window_BuildingOperate);
    player.Wait(0.5);
    expect_clear(std::string("the camp chosen, ") + language);
    player.Back();
    player.Settle();
  }
}

// What flies over the city, the dragon and the birds, passes clear of the pet's count-down rather
// than across it, all the way from one side of the city to the other.
TEST_F(HomeVipPet, NothingFliesAcrossThePetsCountDown) {
  GiveVip(player, kTwentyDays);
  const Ref<Node> plate = player.Find("VipPet/Time");
  ASSERT_TRUE(plate->IsActiveInTree());
  const Rect count_down = DrawnPicture(*plate);
  for (const char* sky : {"DragonContainer", "BirdContainer"}) {
    const Ref<Node> container = player.Find(sky);
    const auto flyer = [&] { return FlyerIn(*container); };
    player.WaitUntil([&] { return flyer() != nullptr; }, std::string(sky) + "'s flight", 300);
    int frames = 0;
    for (Ref<Node> now = flyer(); now; now = flyer(), ++frames) {
      for (const Ref<Node>& part : now->Children()) {
        ASSERT_FALSE(DrawnPicture(*part).Overlaps(count_down))
            << sky << "/" << part->Name() << " crosses the count-down";
      }
      player.Step(0.1);
    }
    EXPECT_GT(frames, 20) << sky;
  }
}

// The pet stands in the city and cannot move off the chosen camp's name: its count-down gives way
// while the two would meet, and comes back once the camp is no longer chosen.
TEST(HomeVipPetInEachShape, TheChosenCampsNameHidesNoneOfThePetsCountDown) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    GiveVip(player, kTwentyDays);
    const Ref<Node> plate = player.Find("VipPet/Time");
    for (const char* language : {"en", "de"}) {
      const std::string when = shape + ", " + language;
      PlayerModel::Instance().SetLanguageSetting(language);
      player.Step();
      player.Click("Pos1010/HomeBuilding/Icon");
      player.WaitForWindow(WindowType::Window_BuildingOperate);
      player.Wait(0.5);
      const Rect name = player.Find("Window_BuildingOperate/Container/NameBg")->CanvasRect();
      EXPECT_FALSE(plate->IsActiveInTree() && DrawnPicture(*plate).Overlaps(name)) << when;
      player.Back();
      player.Settle();
      player.Wait(0.5);
      EXPECT_TRUE(plate->IsActiveInTree()) << when;
    }
  });
}

}  // namespace
