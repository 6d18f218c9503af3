#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "assets/items/asset_item_managers.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "home/model/building_types.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/player.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "shop/ui/home_vip_receive.h"
#include "tests/support/played_game.h"
#include "tools/gallery/checks.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using HomeVipPet = PlayedGame;

constexpr int64_t kSecond = 1000;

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

// The pet's count-down lies over the training camp's tent. It does nothing when tapped, so a tap
// on it selects the camp, as a tap beside it does.
TEST_F(HomeVipPet, ATapOnThePetsCountDownReachesTheBuildingBeneath) {
  constexpr char kCamp[] = "Pos1010/HomeBuilding/Icon";
  GiveVip(player, 100000 * kSecond);
  const Ref<Node> plate = player.Find("VipPet/Time");
  ASSERT_TRUE(plate->IsActiveInTree());
  player.Click(kCamp);
  player.WaitForWindow(WindowType::Window_BuildingOperate);
  const std::string camp = player.TextOf("Container/NameBg/BuildingName");
  player.Back();
  player.Settle();
  ASSERT_FALSE(player.IsOpen(WindowType::Window_BuildingOperate));

  // A point of the plate with the camp beneath it, and nothing else between them.
  const Ref<Node> tent = player.Find(kCamp);
  const Rect box = plate->CanvasRect();
  std::optional<Vec2> over_camp;
  for (float y = box.min.y + 2; y < box.max.y && !over_camp; y += 4) {
    for (float x = box.min.x + 2; x < box.max.x && !over_camp; x += 4) {
      const Vec2 point = CanvasToScreen({x, y});
      const std::vector<Ref<Node>> hits = RaycastAll(point);
      const auto at_tent = std::ranges::find(hits, tent);
      const bool only_plate = std::all_of(
          hits.begin(), at_tent, [&](const Ref<Node>& hit) { return hit->IsWithin(*plate); });
      if (at_tent != hits.end() && only_plate) over_camp = point;
    }
  }
  ASSERT_TRUE(over_camp) << "the pet's count-down lies over no part of the camp";
  player.ClickAt(*over_camp);
  player.Wait(0.5);
  ASSERT_TRUE(player.IsOpen(WindowType::Window_BuildingOperate));
  EXPECT_EQ(player.TextOf("Container/NameBg/BuildingName"), camp);
}

}  // namespace
