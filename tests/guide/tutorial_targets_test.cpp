// The first tutorial's steps find what they point at, in the menu, the city and the windows, and go
// on when the player taps it.
#include "config/tables/conf_guide_client.h"
#include "guide/model/guide_manager.h"
#include "tests/support/played_game.h"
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

}  // namespace
