#include "assets/update/update_host.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "tests/support/played_game.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

constexpr Vec2 kCorner{20, 600};  // Beside any dialog.
constexpr Vec2 kTopOfScreen{0, 4.5F};

class Tips : public PlayedGame {
 protected:
  Action Count() {
    return {Owner::Forever(), [this] { ++calls_; }};
  }

  // The driver's own Click would wait for the catcher to go away.
  void TapThroughCatcher(const Target& target) {
    player.ClickAt(ScreenCentreOf(*player.Find(target)));
  }

  int calls_ = 0;
};

TEST_F(Tips, ATapElsewhereClosesATipAndReachesTheButtonBeneath) {
  AskToConfirm("Title", "Question", Count());
  player.Wait(1);
  TipManager::ShowCommonTip("Food", "Tasty", kTopOfScreen);
  player.Click("CommonTips");
  EXPECT_TRUE(player.SeesText("Tasty"));

  TapThroughCatcher("GameButton_Notarize");
  EXPECT_FALSE(player.SeesText("Tasty"));
  EXPECT_EQ(calls_, 1);
}

TEST_F(Tips, ATapOnTheBlockerClosesTheTipFirstAndTheWindowNext) {
  player.Open(WindowType::Window_TwiceNotarize2, TwiceNotarize2Param{});
  TipManager::ShowCommonTip("Food", "Tasty", kTopOfScreen);
  player.ClickAt(kCorner);
  EXPECT_FALSE(TipManager::IsShown(TipsType::CommonTips));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TwiceNotarize2));

  player.ClickAt(kCorner);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize2));
}

TEST_F(Tips, TheCommonTipIsOnePanelThatKeepsItsPivotAndStaysOnScreen) {
  TipManager::ShowCommonTip("Food", "Tasty", {9, 1}, 0.2F, true);
  const Ref<Node> panel = TipManager::Panel(TipsType::CommonTips);
  EXPECT_EQ(panel->Position(), Vec2(panel->Size().x / 2, 192 - 64));

  TipManager::ShowCommonTip("Iron", "Heavy", {-9, -1}, 0.5F, true);
  player.Wait(1);
  EXPECT_EQ(player.Count("CommonTips"), 1);
  EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), "Heavy");
  EXPECT_EQ(panel->Pivot(), Vec2(0.5F, 0.2F));
  EXPECT_EQ(panel->Position().y, -192 + 400);
  EXPECT_GE(panel->CanvasRect().min.x, -ScreenSize().x / 2);
}

TEST_F(Tips, AnUpdateDialogYieldsOnlyToItsButton) {
  UpdateHost::Instance().ShowRetryDialog(Count());
  player.Back();
  player.ClickAt(kCorner);
  EXPECT_TRUE(TipManager::IsShown(TipsType::Dialog));
  EXPECT_FALSE(player.Sees("Window_Dialog/GameButton_Close"));

  player.Click("Window_Dialog/GameButton_Notarize");
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(TipManager::IsShown(TipsType::Dialog));

  ShowFunctionClosed();
  player.Back();
  EXPECT_FALSE(TipManager::IsShown(TipsType::Dialog));
}

TEST_F(Tips, TheSystemDialogIsAPanelOfItsOwnWhoseCloseButtonAlwaysWorks) {
  TipManager::Dialog("Title", "From the client", kOkKey, Count(), true);
  TipManager::SystemDialog("Title", "From the server", kOkKey, {}, false);
  player.ClickAt(kCorner);
  EXPECT_TRUE(player.SeesText("From the server"));

  player.Click("Window_SystemDialog/GameButton_Close");
  EXPECT_FALSE(player.SeesText("From the server"));
  player.Click("Window_Dialog/GameButton_Notarize");
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(player.SeesText("From the client"));

  player.ClickAt(kCorner);
  EXPECT_FALSE(player.SeesText("From the client"));
}

TEST_F(Tips, ATemplateThatFailsLeavesItsSlotForAnotherTry) {
  ExpectError("Tips/Missing");
  TipManager::addUIElement(TipsType::BreakTaskTips, "Tips/Missing", LayerType::TipLayer);
  EXPECT_FALSE(TipManager::uiMap().contains(TipsType::BreakTaskTips));
  TipManager::addUIElement(TipsType::BreakTaskTips, "Tips/CommonTips", LayerType::TipLayer);
  EXPECT_TRUE(TipManager::Panel(TipsType::BreakTaskTips));
}

class Toasts : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    player.Wait(1);
  }

  int Lines() const { return player.Count("Window_DriftMessage/MessageTra/Group_Message"); }
};

TEST_F(Toasts, EachKindShowsAtMostOneASecondAndThenGoesAway) {
  TipManager::ShowErrorTip("First");
  TipManager::ShowUseItemTip("icon_resource_gem", "+7");
  player.Wait(0.6);
  TipManager::ShowErrorTip("Second");
  player.Wait(0.5);
  TipManager::ShowErrorTip(kCancelKey);
  EXPECT_TRUE(player.SeesText("First"));
  EXPECT_TRUE(player.SeesText("+7"));
  EXPECT_FALSE(player.SeesText("Second"));
  EXPECT_TRUE(player.SeesText("Cancel"));

  player.Wait(3.3);
  EXPECT_EQ(Lines(), 1);
  player.Wait(1);
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));
}

TEST_F(Toasts, StayWhollyReadableForThreeSecondsAndThenFade) {
  TipManager::ShowErrorTip("Du kannst diesen Helden erst ab Festungsstufe 10 weiterentwickeln.", 0,
                           false);
  const Ref<CanvasGroup> line = player.Find<CanvasGroup>("MessageTra/Group_Message");
  player.Wait(2.9);
  ASSERT_TRUE(line);
  EXPECT_FLOAT_EQ(line->Alpha(), 1);
  EXPECT_TRUE(player.SeesText("Festungsstufe 10"));
  player.Wait(0.6);
  ASSERT_TRUE(line);
  EXPECT_LT(line->Alpha(), 1);
  player.Wait(1);
  EXPECT_FALSE(line);
}

TEST_F(Toasts, OneThatComesJustAsTheLastEndsIsShownInFull) {
  TipManager::ShowErrorTip("First");
  const Ref<Node> first = player.Find("MessageTra/Group_Message");
  for (int frame = 0; first && frame < 600; ++frame) player.Step();
  TipManager::ShowErrorTip("Second");
  player.Wait(1);
  EXPECT_TRUE(player.SeesText("Second"));
}

TEST_F(Toasts, HiddenLinesDoNotComeBackWithTheNext) {
  TipManager::ShowErrorTip("First");
  player.Wait(1);
  TipManager::HideAllTips();
  TipManager::ShowErrorTip("Second");
  EXPECT_EQ(Lines(), 1);
}

TEST_F(Toasts, AreDrawnAboveTheOpenWindowsAndTheirShade) {
  player.Open(WindowType::Window_TwiceNotarize2, TwiceNotarize2Param{});
  AskToConfirm("Title", "Question", Action{});
  player.Wait(1);
  TipManager::ShowErrorTip("On top", 0, false);
  player.Wait(0.2);

  // The order in which the frame is drawn: nothing of the window layer may follow the toast.
  DrawOrder order;
  const Node& windows = *LayerManager::GetLayerContainer(LayerType::WindowLayer);
  std::optional<size_t> toast;
  size_t last_window = 0;
  const auto entries = order.Collect(Service<Scene>().Root());
  for (size_t index = 0; index < entries.size(); ++index) {
    const Node& node = entries[index].graphic->GetNode();
    if (node.IsWithin(windows)) last_window = index;
    const Label* label = node.Peek<Label>();
    if (label && label->Text() == "On top") toast = index;
  }
  ASSERT_TRUE(toast);
  EXPECT_GT(*toast, last_window);
  EXPECT_TRUE(player.SeesText("On top"));
}

}  // namespace
