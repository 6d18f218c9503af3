// The avatar widget and the energy bar, which other features place in their windows.
#include <gtest/gtest.h>

#include "assets/asset_resource_manager.h"
#include "common/common_util.h"
#include "config/tables/conf_head_photo.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/avatar_info.h"
#include "player/model/player_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "player/ui/avatar/head_item_tip.h"
#include "player/ui/energy/energy_bar.h"
#include "tests/support/english_numbers.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/layer_manager.h"

namespace {

// Shows and ShowsHead look parts up below root, which stays empty until Place has run, so a test
// places its widget first.
class PlayerWidgets : public PlayedGame {
 protected:
  template <class T>
  Ref<T> Place(std::string_view name) {
    // A second call replaces root, so later lookups go to the newest widget only. The tests keep
    // the returned component to drive the widget and use root to inspect it.
    root = InstantiateUI(name, LayerManager::GetLayerContainer(LayerType::TipLayer));
    return root->Require<T>();
  }
  // A part that does not exist counts as not shown, just like one that is inactive or has an
  // inactive parent.
  bool Shows(std::string_view part) {
    const Ref<Node> node = root->Find(part);
    return node && node->IsActiveInTree();
  }
  bool ShowsHead(int sn) {
    return Shows("mPlayerIcon") &&
           root->Child<Image>("mPlayerIcon")->GetSprite() == CommonUtil::GetPlayerIcon(sn);
  }

  Ref<Node> root;
};

TEST_F(PlayerWidgets, AReusedAvatarKeepsNothingOfThePlayerBefore) {
  const Ref<AvatarItem> avatar = Place<AvatarItem>("Avatar/AvatarItem");
  // Three ids travel in one 64-bit value; the second fill below passes 0 for a player who wears
  // none of them.
  const int64_t adorned = AvatarParts{.background = 105, .pin = 303, .effect = 1}.Pack();
  const char* kParts[] = {"mPlayerBg", "mPlayerPin", "avatarEffect", "Image_LevelBg"};

  // A level of 0 still shows the level background. The next fill leaves PlayerLevel out, and there
  // it has to be hidden.
  avatar->SetItemData({.AvatarInfo = adorned, .ImageId = 204, .PlayerLevel = 0});
  EXPECT_TRUE(ShowsHead(204));
  for (const char* part : kParts) EXPECT_TRUE(Shows(part)) << part;

  // Head 999 is expected to fall back to 201, and the parts shown for the first player must go
  // although the widget is the same.
  avatar->SetItemData({.AvatarInfo = 0, .ImageId = 999});
  EXPECT_TRUE(ShowsHead(201));
  for (const char* part : kParts) EXPECT_FALSE(Shows(part)) << part;

  avatar->ShowAlone(303);
  EXPECT_TRUE(Shows("mPlayerPin"));
  EXPECT_FALSE(Shows("mPlayerIcon"));
}

TEST_F(PlayerWidgets, AnAnimatedHeadThatComesLateOrNeverDoesNoHarm) {
  SetRows<ConfHeadPhoto>(
      "sn,type,image,displayType\n201,2,avatar_head_201,0\n202,2,avatar_head_202,0\n"
      "1,2,hero_body_3_3105,1\n2,2,no_such_body,1\n");
  const Ref<AvatarItem> avatar = Place<AvatarItem>("Avatar/AvatarItem");
  avatar->ShowAlone(1);
  // No Settle comes between the two calls, so head 1 is replaced while it may still be loading.
  // Its late arrival must not add a child under Photo_dynamic.
  avatar->ShowAlone(202);
  player.Settle();
  EXPECT_TRUE(ShowsHead(202));
  EXPECT_EQ(root->Child("Photo_dynamic")->ChildCount(), 0);

  // The same head left in place does add its child, which shows that the zero above came from the
  // replacement.
  avatar->ShowAlone(1);
  player.Settle();
  EXPECT_EQ(root->Child("Photo_dynamic")->ChildCount(), 1);

  // Both messages are announced before the call that logs them.
  ExpectError("no_such_body");
  ExpectError("ImageId:2");
  avatar->ShowAlone(2);
  player.Settle();
  EXPECT_TRUE(ShowsHead(201));
}

TEST_F(PlayerWidgets, AFrameEffectIsScaledAndOutlivesTheAvatarsOwn) {
  Place<AvatarItem>("Avatar/AvatarItem");
  const Ref<Image> portrait = root->Child<Image>("mPlayerIcon");
  CommonUtil::SetHeroFrameEffect(portrait, "avatar_sparkles", 1, 2, 0);
  EXPECT_EQ(root->Child("HeroFrameEffect")->ChildAt(0)->Scale().x, 30);
  // The avatar's own clearing runs first, while the frame effect is still there to survive it.
  CommonUtil::ClearAvatarEffect(portrait, true);
  EXPECT_TRUE(Shows("HeroFrameEffect"));
  CommonUtil::ClearHeroItemEffect(portrait);
  EXPECT_FALSE(Shows("HeroFrameEffect"));
  EXPECT_TRUE(Shows("mPlayerIcon"));
}

TEST_F(PlayerWidgets, TheEnergyBarShowsWhatItsTypeAsksForAndExplainsIt) {
  using enum PlayerEnergyScript::EnergyShowType;
  const Ref<PlayerEnergyScript> bar = Place<PlayerEnergyScript>("Energy/PlayerEnergy");
  bar->Init();
  EXPECT_FALSE(Shows("Rect_Gem"));
  EXPECT_EQ(root->Child<Label>("Rect_RaidEnergy/Num")->Text(), "6/6");

  bar->showType = VIEW_RAIDSNEW_READYTOBATTLE;
  // Init runs again after the type changes, and the rows are checked only after that second run.
  bar->Init();
  EXPECT_TRUE(Shows("Rect_Gem"));
  EXPECT_FALSE(Shows("Rect_TournamentEnergy"));
  EXPECT_TRUE(root->Child<Label>("Rect_RaidEnergy/Num")->Text().ends_with("/5"));

  player.Click(root->Child("Rect_Food"));
  EXPECT_TRUE(player.SeesText("store " + InEnglish(PlayerModel::Instance().Max_Food())));
}

TEST(HeadItemTip, StepsAsideAndStaysOnTheScreen) {
  EXPECT_EQ(HeadItemTipsScript::Adjust({350, 10}), Vec2(300, 10));
  // A point at height 30 drops by 160 to -130, while the one above at height 10 only has its x cut
  // from 350 to 300. The last case stops at -300 and -600.
  EXPECT_EQ(HeadItemTipsScript::Adjust({0, 30}), Vec2(0, -130));
  EXPECT_EQ(HeadItemTipsScript::Adjust({-500, -900}), Vec2(-300, -600));
}

}  // namespace
