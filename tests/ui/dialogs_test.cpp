/*
 * Checks the confirmation dialogs by clicking their buttons and reading what the callbacks noted.
 * A note holds the callback's name and whether the window was open at that moment, which tells
 * apart a dialog that closes before it answers from one that leaves closing to the callback. The
 * order of the notes is the order of the answers.
 */
#include "ui/widgets/dialogs/dialogs.h"

#include "tests/support/played_game.h"

namespace {

using enum OpenTwiceNotarizeType;
using testing::ElementsAre;

constexpr int kGeneric = WindowType::Window_TwiceNotarize;

class Dialogs : public PlayedGame {
 protected:
  // Notes its name, and whether the window was still open when it ran.
  Action Note(std::string name, int window = kGeneric) {
    // The name and window are copied, because the callback runs long after Note has returned.
    // Openness is looked up when the callback runs, not when it is made. A callback of another
    // window must pass that window, or the note would tell of the generic one.
    return {Owner::Forever(),
            [=, this] { notes_.push_back(name + (player.IsOpen(window) ? " open" : " closed")); }};
  }

  std::vector<std::string> notes_;
};

TEST_F(Dialogs, EachLayoutShowsItsButtonsInTheirPlaces) {
  const struct {
    OpenTwiceNotarizeType layout;
    std::string buttons;
    float confirm_x;
  } cases[] = {
      {TwoButton_Ok_Cancel, "_Notarize _Cancel _Close ", -220},
      {TwoButtonNormal, "_Notarize _Cancel _Close ", 220},
      {TwoButtonNormal_Blue, "_Notarize Blue_Cancel _Close ", 220},
      {OneOK, "_OK _Close ", 0},
      {OneOK_NO_CANCEL, "_OK ", 0},
  };
  for (const auto& [layout, buttons, confirm_x] : cases) {
    player.Open(kGeneric, TwiceNotarizeParam{.OpenType = layout});
    std::string shown;
    // Each button seen adds its name and a space, so the expected strings must follow this order:
    // OneOK gives "_OK _Close ".
    for (const std::string name : {"_Notarize", "_Cancel", "Blue_Cancel", "_OK", "_Close"}) {
      if (player.Sees("Window_TwiceNotarize/GameButton" + name)) shown += name + " ";
    }
    EXPECT_EQ(shown, buttons);
    // Zero marks the layouts without a Notarize button, which have no position to check.
    if (confirm_x != 0) EXPECT_EQ(player.Find("GameButton_Notarize")->LocalPosition().x, confirm_x);
  }
}

TEST_F(Dialogs, AButtonWithACallbackLeavesTheClosingToIt) {
  player.Open(kGeneric, TwiceNotarizeParam{.CancelAc = Note("cancel")});
  // This button has no callback; the window must still be open afterwards, for the next click
  // notes "cancel open".
  player.Click("GameButton_Notarize");
  player.Click("GameButton_Cancel");
  EXPECT_THAT(notes_, ElementsAre("cancel open"));
  EXPECT_TRUE(player.IsOpen(kGeneric));

  player.Click("GameButton_Close");
  EXPECT_FALSE(player.IsOpen(kGeneric));
}

TEST_F(Dialogs, ShowingAnOpenOneAgainReplacesItsTextAndItsCallbackTogether) {
  AskToConfirm("Title", "Sell the sword?", Note("sword"));
  // Without this wait the second call might come before the first dialog is open, and nothing
  // would be replaced.
  player.WaitForWindow(kGeneric);
  AskToConfirm("Title", "Sell the castle?", Note("castle"));
  EXPECT_EQ(player.TextOf("Text_Info"), "Sell the castle?");
  player.Click("GameButton_Notarize");
  // A single note shows that the sword's callback is gone. Unlike the dialog opened directly
  // above, one from AskToConfirm has closed by the time it answers.
  EXPECT_THAT(notes_, ElementsAre("castle closed"));
}

TEST_F(Dialogs, ADisabledCancelIsInertAndClosingDoesNotCancel) {
  constexpr int kId = WindowType::Window_TwiceNotarize2;
  player.Open(kId, TwiceNotarize2Param{.CancelAc = Note("cancel"), .IsCancelEnable = false});
  player.Click("GameButton_Cancel");
  player.Click("GameButton_Close");
  EXPECT_FALSE(player.IsOpen(kId));
  EXPECT_THAT(notes_, ElementsAre());
}

TEST_F(Dialogs, TheRedDialogAndTheLockTipCloseBeforeTheyAnswer) {
  constexpr int kRed = WindowType::Window_RedTwiceNotarize;
  for (const char* button : {"GameButton_Yes", "GameButton_No", "GameButton_Close"}) {
    // Opened again on each turn, since any of the three buttons closes it.
    player.Open(kRed, RedTwiceNotarizeParam{.YesAc = Note("yes", kRed), .NoAc = Note("no", kRed)});
    player.Click(button);
  }
  constexpr int kLock = WindowType::Window_FunctionOpenTip;
  for (const char* button : {"GameButton_Close", "GameButton_Confirm"}) {
    player.Open(kLock,
                FunctionOpenTipParam{.Icon = "Ui_main_face_btn_raid", .action = Note("go", kLock)});
    EXPECT_EQ(player.TextOf("GameButton_Confirm"), "OK");
    player.Click(button);
  }
  // Five clicks leave four notes: closing the red dialog counts as a no, while closing the lock
  // tip runs nothing.
  EXPECT_THAT(notes_, ElementsAre("yes closed", "no closed", "no closed", "go closed"));
}

}  // namespace
