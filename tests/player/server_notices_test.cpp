// What the player sees of the server's notices and refusals.
#include "common/common_util.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "engine/storage/preferences.h"
#include "protocol/system.pb.h"
#include "tests/support/played_game.h"

namespace {

using ServerNotices = PlayedGame;

TEST_F(ServerNotices, ADialogNeedsATitleAndClosesByItsButton) {
  msg::SCInformMsg notice;
  notice.setChannel(1);
  notice.setContent("The gates close at dusk.");
  // With its channel and content set but no title, this push opens no dialog. The title added
  // below is all that differs in the second push.
  player.Push(notice);
  EXPECT_FALSE(player.SeesText("dusk"));

  notice.setTitle("Maintenance");
  player.Push(notice);
  EXPECT_TRUE(player.SeesText("dusk"));
  player.Click("GameButton_Notarize");
  EXPECT_FALSE(player.SeesText("dusk"));
}

TEST_F(ServerNotices, OnlyAnExactlyListedVersionChangesTheHttpMethod) {
  const std::string version = GlobalConstants::Instance().ClientVersion;
  // The value is a list split at semicolons. For version 1.0.0, "0.1;1.0.0" sets the method to 1,
  // while the space in "0.1; 1.0.0" makes the entry differ and gives 0. The mismatch runs second,
  // so it must write 0 over the stored 1, and the default of -1 tells a missing setting from a 0.
  for (const auto& [listed, method] : {std::pair{"0.1;" + version, 1}, {"0.1; " + version, 0}}) {
    msg::DGameSwitch versions;
    versions.setSwitchKey("http_request_method_lib_new_version");
    versions.setSwitchValue(listed);
    msg::SCGameSwitchList list;
    list.addSwitchs(versions);
    player.Push(list);
    EXPECT_EQ(Service<Preferences>().GetInt(GlobalConstants::HttpMethod, -1), method) << listed;
  }
}

TEST_F(ServerNotices, AMineErrorIsADialogATipOrNothing) {
  constexpr int kDialog = WindowType::Window_TwiceNotarize;
  const auto report = [&](int code) {
    CommonUtil::ShowMineErrorTip(code);
    player.Settle();
  };
  // Neither code may open the dialog. The texts are checked after both calls, so the tip has to
  // outlast the second one.
  report(203);
  report(204);
  EXPECT_FALSE(player.IsOpen(kDialog));
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msghint_empty_hero")));

  report(206);
  EXPECT_TRUE(player.SeesText(Tr("UI_Windows_Minewar_msghint_protected")));
  player.Click("GameButton_Close");
  EXPECT_FALSE(player.IsOpen(kDialog));
}

TEST_F(ServerNotices, TheAllianceOneButtonDialogRunsItsAction) {
  int pressed = 0;
  // The action holds a reference to the local counter under an owner that never ends, so the
  // button has to be pressed before the test returns.
  CommonUtil::ShowAllianceTwiceNotarizeOneOK("Alliance", "The hall is full.",
                                             "UI_Window_HeroLevelUpResult_04",
                                             Action(Owner::Forever(), [&] { ++pressed; }));
  player.Settle();
  EXPECT_TRUE(player.SeesText("The hall is full."));
  player.Click("GameButton_OK");
  EXPECT_EQ(pressed, 1);
}

}  // namespace
