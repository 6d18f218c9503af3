/*
 * Checks how the face manager, the alert model and the black screen fade treat repeated, early and
 * overlapping requests. All are reached through static calls or a singleton, so their state
 * outlives a single call. The fade tests therefore begin with an idle manager, hand it callbacks
 * that append a name to notes_, let game time pass and compare the order of the names.
 */
#include "tests/support/played_game.h"
#include "ui/framework/alert_model.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/ui_host.h"

namespace {

using testing::ElementsAre;

std::shared_ptr<UIView> NewView() {
  auto view = std::make_shared<UIView>();
  view->SetViewRoot(Node::Create("Element"));
  return view;
}

TEST(Face, MakesTheMainMenuOnceAndLeavesSeparateElementsAlone) {
  int made = 0;
  UiHost::Instance().script.create_view = {Owner::Forever(), [&] {
                                             ++made;
                                             return NewView();
                                           }};
  UIFaceManager::addUIElement(UIFaceType::HEADER, NewView(), true);
  UIFaceManager::Show();
  UIFaceManager::Hide();
  EXPECT_FALSE(UIFaceManager::GetUIElement(UIFaceType::MAINMENU)->IsActive());
  EXPECT_TRUE(UIFaceManager::GetUIElement(UIFaceType::HEADER)->IsActive());

  UIFaceManager::Show();
  EXPECT_TRUE(UIFaceManager::GetUIElement(UIFaceType::MAINMENU)->IsActive());
  EXPECT_EQ(made, 1);
}

TEST(Alerts, AChangeReachesTheBoundViewsOnly) {
  Object view;
  ModelValue heard;
  AlertModelLocator& alerts = AlertModelLocator::Singleton();
  alerts.Bind("7", &view, [&](const ModelValue& value) { heard = value; });
  // The number 7 reaches the view bound under the text "7". That view hears false, yet getState(7)
  // still answers true afterwards.
  alerts.changeState(7, false);
  EXPECT_EQ(heard, ModelValue(false));
  EXPECT_TRUE(alerts.getState(7));
}

class Fades : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // A fade still running would make the manager refuse the next one, so a test waits for None
    // first.
    player.WaitUntil([] { return Fade().State == TransitionsState::None; });
  }

  static BlackTransitionsManager& Fade() { return BlackTransitionsManager::Instance(); }
  Action Note(std::string name) {
    return {Owner::Forever(), [=, this] { notes_.push_back(name); }};
  }

  std::vector<std::string> notes_;
};

TEST_F(Fades, OneRunsAtATimeAndHoldsTheBlackForItsDelay) {
  Fade().ShowBlackAutoHide(Note("black"), Note("clear"), 0.5F, 1, 0.16F, 52);
  Fade().ShowBlack(Note("refused"), 0.1F, 9);
  // 1.3 s lies past the 0.5 s fade and within the 1 s hold that follows it. The closing 0.16 s
  // ends at 1.66 s, before the second check at 2.3 s.
  player.Wait(1.3);
  EXPECT_EQ(Fade().State, TransitionsState::Open);
  player.Wait(1);
  EXPECT_EQ(Fade().State, TransitionsState::None);
  EXPECT_FALSE(player.Sees("BlackTransitions"));
  EXPECT_THAT(notes_, ElementsAre("black", "clear"));
}

TEST_F(Fades, FadingBackEarlyLosesNoCallbackAndAllowsTheNextFade) {
  Fade().ShowBlack(Note("black"), 2, 9);
  player.Wait(0.1);
  // Cuts the 2 s fade short after 0.1 s; "black" must still be noted, and before "clear".
  Fade().HideBlack(Note("clear"), 0, 0.16F);
  player.Wait(3);
  EXPECT_EQ(Fade().State, TransitionsState::None);
  EXPECT_THAT(notes_, ElementsAre("black", "clear"));
}

}  // namespace
