// The first-summon window, which presents one recommended pool.
#include "summon/ui/summon_first_window.h"

#include <glm/geometric.hpp>

#include "engine/scene/node.h"
#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using SummonFirst = PlayedGame;

// Opened by id, on the pools that the server has sent.
void OpenIt(Driver& player) {
  SummonModel::Instance().RequestSummonInfo();
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Open(WindowType::Window_SummonFirst);
  player.Settle();
}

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

// The summon button leads into the hub from the first tap on.
TEST_F(SummonFirst, IsNoStopOnTheWayFromTheSummonButtonToTheHub) {
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Settle();
  EXPECT_TRUE(player.IsOpen(WindowType::Window_Summon));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
}

TEST_F(SummonFirst, ItsOkLeadsIntoTheHubAndItsCloseOpensNothingMore) {
  OpenIt(player);
  EXPECT_FALSE(player.TextOf("NameText").empty());
  player.Click("GameButton_Ok");
  player.WaitFor<msg::SCSummonInfoNew>();  // The hub asks for the pools again.
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
  ASSERT_TRUE(player.IsOpen(WindowType::Window_Summon));
  WindowManager::HideAllWindow();

  OpenIt(player);
  player.Click("GameButton_Close");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonFirst));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Summon));
}

// The title of the unit's element is the shadow of the upper title: the card reads its title once,
// and the element's mark beside it leaves it whole.
TEST_F(SummonFirst, ItsTitleReadsOnceAndTheElementMarkLeavesItClear) {
  OpenIt(player);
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

}  // namespace
