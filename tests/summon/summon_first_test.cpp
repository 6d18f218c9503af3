// The first-summon window, met on an account's first tap on the summon button.
#include "summon/ui/summon_first_window.h"

#include <glm/geometric.hpp>

#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "ui/framework/window_type.h"

namespace {

using SummonFirst = PlayedGame;

TEST(SummonFirstPicture, IsSplitAtItsFirstBarOnlyWhenThatComesAfterTheFirstCharacter) {
  using Parts = std::pair<std::string, std::string>;
  const std::pair<std::string, Parts> cases[] = {
      {"summon_bg|bg_fire", {"summon_bg", "bg_fire"}},
      {"a|b|c", {"a", "b|c"}},
      {"|a|b", {}},
      {"bg_fire", {}},
      {"", {}},
  };
  for (const auto& [cell, parts] : cases) {
    EXPECT_EQ(Window_SummonFirst::SplitPicture(cell), parts) << cell;
  }
}

TEST_F(SummonFirst, TheFirstTapShowsTheRecommendedPoolAndItsOkLeadsIntoTheHub) {
  const SummonModel& model = SummonModel::Instance();
  ASSERT_FALSE(model.HasMetSummonFirst());
  // The pools, asked for as the menu came up, name the recommended one.
  ASSERT_TRUE(model.SummonInfo);
  player.Click("GameButton_summon");
  player.WaitForWindow(WindowType::Window_SummonFirst);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Summon));
  EXPECT_FALSE(player.TextOf("NameText").empty());
  EXPECT_TRUE(model.HasMetSummonFirst());

  player.Click("GameButton_Ok");
  player.WaitFor<msg::SCSummonInfoNew>();  // The hub asks for the pools again.
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
  ASSERT_TRUE(player.IsOpen(WindowType::Window_Summon));
  player.Click("Rect_Top/GameButton_Close");

  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Summon));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
}

TEST_F(SummonFirst, ItsCloseButtonOpensNothingMoreAndTheNextTapGoesToTheHub) {
  player.Click("GameButton_summon");
  player.WaitForWindow(WindowType::Window_SummonFirst);
  player.Click("GameButton_Close");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Summon));

  // With the pool info already here, nothing is asked before the hub opens.
  player.Click("GameButton_summon");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Summon));
}

// A quick second tap lands on the card that the first tap brought up: the card holds it, and only a
// tap beside the card closes the window.
TEST_F(SummonFirst, ATapOnTheCardKeepsItAndATapBesideItClosesIt) {
  const Vec2 beside = ScreenCentreOf(*player.Find("GameButton_summon"));
  player.Click("GameButton_summon");
  player.WaitForWindow(WindowType::Window_SummonFirst);
  player.Settle();
  for (const char* part : {"HeroBodyPos", "NameText", "DescText"}) {
    player.ClickAt(ScreenCentreOf(*player.Find(part)));
    player.Settle();
    EXPECT_TRUE(player.IsOpen(WindowType::Window_SummonFirst)) << part;
  }
  player.ClickAt(beside);
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Summon));
}

// The title of the unit's element is the shadow of the upper title: the card reads its title once,
// and the element's mark beside it leaves it whole.
TEST_F(SummonFirst, ItsTitleReadsOnceAndTheElementMarkLeavesItClear) {
  player.Click("GameButton_summon");
  player.WaitForWindow(WindowType::Window_SummonFirst);
  player.Wait(1);
  const Ref<Node> title = player.Find("TitleUpText");
  ASSERT_FALSE(player.TextOf(title).empty());
  int shadows = 0;
  for (int relation = 1; relation <= 5; ++relation) {
    const std::string name = fmt::format("TitleDi{}Text", relation);
    if (!player.Sees(name)) continue;
    ++shadows;
    EXPECT_EQ(player.TextOf(name), player.TextOf(title));
    const Vec2 apart = player.Find(name)->CanvasRect().Center() - title->CanvasRect().Center();
    EXPECT_LT(glm::length(apart), 12) << name;
  }
  EXPECT_EQ(shadows, 1);
  EXPECT_FALSE(player.Find("RalutionImage")->CanvasRect().Overlaps(title->CanvasRect()));
}

// The hero's name stands below its picture, clear of it.
TEST_F(SummonFirst, TheHerosNameStandsBelowItsPicture) {
  player.Click("GameButton_summon");
  player.WaitForWindow(WindowType::Window_SummonFirst);
  player.Wait(1);
  const auto pictures = player.Find("HeroBodyPos")->GetAllInChildren<Image>();
  ASSERT_FALSE(pictures.empty());
  const Rect name = player.Find("NameText")->CanvasRect();
  for (const Ref<Image>& picture : pictures) {
    EXPECT_GE(picture->GetNode().CanvasRect().min.y, name.max.y) << picture->GetNode().Name();
  }
}

}  // namespace
