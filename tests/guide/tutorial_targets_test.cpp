// The first tutorial's steps find what they point at, in the menu, the city and the windows, and go
// on when the player taps it.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/conf_guide_client.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "guide/model/guide_manager.h"
#include "protocol/buildings.pb.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

GuideManager& Guide() { return GuideManager::Instance(); }

class TutorialTargets : public PlayedGame {
 protected:
  // Makes the step current, as a resume would, and waits until it points at something.
  Ref<Node> PointAt(int step) {
    Guide().SetGuideId(step);
    player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the step's target");
    return Guide().GetGuideTf();
  }

  void Tap(int step, std::string_view target) {
    const Ref<Node> node = PointAt(step);
    EXPECT_EQ(node->Name(), target) << step;
    player.Click(node);
  }
};

TEST_F(TutorialTargets, TheMenuButtonsLeadOnFromTheirSteps) {
  const std::tuple<int, const char*, int> steps[] = {
      {120002, "GameButton_summon", WindowType::Window_Summon},
      {310001, "GameButton_heroes", WindowType::WINDOW_HEROLIST},
      {420002, "GameButton_tasks", WindowType::Window_Mission},
  };
  for (const auto& [step, button, window] : steps) {
    Tap(step, button);
    player.WaitForWindow(window);
    EXPECT_EQ(Guide().Id(), ConfGuideClient::Get(step)->nextId) << button;
    Guide().RemoveGuide();
    player.Back();
    player.WaitUntil([&, window = window] { return !player.IsOpen(window); },
                     "the window to close");
  }
}

TEST_F(TutorialTargets, TheStrongholdIsLookedAtThenItsUpgradeIsOffered) {
  Guide().SetGuideId(220002);
  player.Settle();
  Guide().Next();  // As the camera's arrival does.
  Tap(220003, "Icon");
  player.WaitForWindow(WindowType::Window_BuildingOperate);
  EXPECT_EQ(Guide().Id(), 220004);
  player.Wait(0.5);
  Tap(220004, "Btn_Upgrade");
  player.WaitForWindow(WindowType::Window_BuildingUpGrade);
  EXPECT_EQ(Guide().Id(), 220005);
  EXPECT_EQ(PointAt(220005)->Name(), "GameButton_UpGrade");
}

// While a step points at a button of the menu, the city beneath its mask takes no tap and no
// hold: not the ground by the fountain, a building or a harvest balloon. The row of activities
// over the city lies beneath the mask as well.
TEST_F(TutorialTargets, TheCityBesideTheTargetTakesNoTap) {
  player.Wait(3);
  while (WindowManager::CurrentWindow() >= 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
  const std::pair<const char*, Vec2> taps[] = {
      {"Grass", {ScreenSize().x * 0.5F, ScreenSize().y * 0.36F}},
      {"Icon", ScreenCentreOf(*player.Find("Pos1001/HomeBuilding/Icon"))},
      {"Icon", ScreenCentreOf(*player.Find("Pos1005/HomeBuilding/Icon"))},
      {"Hit", ScreenCentreOf(*player.Find("BuildingBalloon/Bg/Hit"))},
  };
  for (const int step : {120002, 310001}) {
    PointAt(step);
    player.Wait(1);  // The mask fades in.
    for (const auto& [hit, point] : taps) {
      const std::vector<Ref<Node>> under = RaycastAll(point);
      ASSERT_GE(under.size(), 2U);
      ASSERT_EQ(under[0]->Name(), "MaskBg") << hit;
      ASSERT_TRUE(std::ranges::any_of(under, [&](const Ref<Node>& node) {
        return node->Name() == hit;
      })) << hit;
      player.ClickAt(point);
      Service<Input>().Feed(PointerInput{PointerInput::kDown, point});
      player.Wait(2);  // Long enough to pick a building up.
      Service<Input>().Feed(PointerInput{PointerInput::kUp, point});
      player.Wait(1);
      EXPECT_EQ(WindowManager::CurrentWindow(), -1) << step << " " << hit;
      EXPECT_EQ(Guide().Id(), step) << hit;
    }
    Guide().RemoveGuide();
    player.Settle();
  }
  EXPECT_THAT(player.Server().Requests<msg::CSCollectBuilding>(), testing::IsEmpty());
  // The mask is drawn over the row, which a hit test meets in the order of drawing.
  PointAt(120002);
  player.Settle();
  const Ref<Node> row = player.Find("ActivityRow/GameButton_pass");
  const std::vector<Ref<Node>> over = RaycastAll(ScreenCentreOf(*row));
  ASSERT_FALSE(over.empty());
  EXPECT_EQ(over[0]->Name(), "MaskBg");
}

}  // namespace
