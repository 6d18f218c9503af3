// Logging in, losing the connection and being turned away, as the player meets them.
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "items/model/item_model.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "player/model/profile_draft.h"
#include "protocol/common.pb.h"
#include "protocol/session.pb.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"

namespace {

using namespace std::chrono_literals;
using sandbox::Goods;

constexpr int kLogin = WindowType::WINDOW_LOGIN;
constexpr int kBanNotice = WindowType::Window_TwiceNotarizeBan;
constexpr int kDeletedNotice = WindowType::Window_TwiceNotarizeDeleteAct;
// For waits that span a restart, a lost connection or a refused login instead of a single answer.
constexpr double kLongWait = 120;

const PlayerModel& Record() { return PlayerModel::Instance(); }

// Nothing is running when a test of this fixture begins, so each test launches the game itself and
// can choose the settings first.
class DebugLogin : public UnstartedGame {
 protected:
  void Start() {
    player.UseSettings(R"({"GameConfig": {"HideSDKLogin": true}})");
    player.Launch();
    player.WaitForWindow(kLogin);
  }

  void Submit(const std::string& account, const std::string& password) {
    player.Type("InputField_UserAccount", account);
    player.Type("InputField_Password", password);
    player.Click("Button_Login");
  }
};

TEST_F(DebugLogin, ChecksItsFieldsAndThePasswordAndRemembersTheAccount) {
  Start();
  // Each expected error is announced before the click that causes it.
  ExpectError("ID不能为空");
  player.Click("Button_Login");
  // The last part is one above 255, the highest an IPv4 part can hold, so the address is refused
  // although its form is right.
  player.Type("InputField_IP", "127.0.0.256");
  ExpectError("请输入正确的IP");
  Submit("ann", "drawbridge");
  EXPECT_FALSE(player.SeesText("drawbridge"));

  player.Type("InputField_IP", "127.0.0.1");
  // The account and password typed before the refusal are still in their fields, so correcting the
  // address is enough.
  player.Click("Button_Login");
  player.WaitUntil([&] { return !player.IsOpen(kLogin); }, "the end of the login");
  EXPECT_EQ(Record().Uid(), "ann");

  player.Quit();
  Start();
  // The window can be open before its debug panel shows, so the button gets a wait of its own.
  player.WaitUntil([&] { return player.Sees("Button_Login"); }, "the debug panel");
  EXPECT_EQ(player.TextOf("InputField_UserAccount"), "ann");
  ExpectError("OnSCLoginResult Fail");
  Submit("ann", "portcullis");
  player.WaitFor<msg::SCLoginResult>();
  // A refused login must leave the button usable, or the player could not try again.
  EXPECT_TRUE(player.CanClick("Button_Login"));
}

// Before its first login the game knows no account to name, so the version stands alone.
TEST_F(DebugLogin, AFirstStartNamesNoAccountItDoesNotKnow) {
  player.Launch();
  player.WaitUntil([&] { return player.IsOpen(kLogin); }, "the login window");
  player.WaitUntil([&] { return player.SeesText("Version"); }, "the version line");
  // The whole text is compared, so an account label or an empty placeholder beside the version
  // would fail here.
  EXPECT_EQ(player.TextOf("Text_VersionNum"), Tr("game_about_version_001", "1.0.0"));
}

class Session : public PlayedGame {
 protected:
  // Counts the login requests that reached the server. The fixture has already logged in once, so
  // the first new login of a test is number 2.
  size_t Logins() { return player.Server().Requests<msg::CSCharacterLogin>().size(); }

  // The count must match exactly: a client that logs in twice overshoots the number and the wait
  // fails.
  void WaitForLogin(size_t number) {
    player.WaitUntil([&] { return Logins() == number && !player.IsOpen(kLogin); }, "a new login",
                     kLongWait);
  }

  void WaitForText(std::string_view key) {
    player.WaitUntil([&] { return player.SeesText(Tr(key)); }, key, kLongWait);
  }

  void LaunchAgainUntil(int window) {
    player.Quit();
    player.Launch();
    player.WaitUntil([&] { return player.IsOpen(window); }, "the notice", kLongWait);
  }

  // Changes the account on the server and reads the client's record, which shows that the current
  // connection still delivers what the server sends.
  void ExpectPushesToArrive() {
    const int64_t gems = Record().Gem();
    player.Give([](sandbox::Player& p) { p.Grant({Goods::Gems(7)}); });
    EXPECT_EQ(Record().Gem(), gems + 7);
  }
};

TEST_F(Session, TheLobbyLeadsToTheSameAccountEachTime) {
  const int64_t id = Record().ID();
  EXPECT_GT(id, 0);
  player.Give([](sandbox::Player& p) { p.Grant({Goods::Avatar(207)}); });
  player.Restart();
  EXPECT_EQ(Record().ID(), id);
  EXPECT_TRUE(PlayerAvatarModel::Instance().IsAcatarOwned(207));
}

TEST_F(Session, ACutConnectionResumesWithoutANewLogin) {
  player.Server().Game().Cut();
  EXPECT_GT(player.WaitFor<msg::SCAccountReconnectResult>().getResultCode(), 0);
  // Still the fixture's own login: the cut session was taken up again, not replaced.
  EXPECT_EQ(Logins(), 1U);
  ExpectPushesToArrive();
}

TEST_F(Session, ALostServerEndsInADialogWhoseButtonLogsInAgain) {
  player.Server().Game().Suspend();
  WaitForText("reconnect_message_network");
  // The server has to answer again before the button is pressed, because the press starts a new
  // login.
  player.Server().Game().Resume();
  player.Click("GameButton_Notarize");
  WaitForLogin(2);
  ExpectPushesToArrive();
}

TEST_F(Session, AKickWaitsForItsButtonAndThenStartsOver) {
  msg::SCKickPlayer kick;
  kick.setResultCode(-12);
  player.Push(kick);
  WaitForText("reconnect_message_server_idle");
  // The kick alone must not lead back to the start; that waits for the button.
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_START));
  player.Click("GameButton_Notarize");
  WaitForLogin(2);
  ExpectPushesToArrive();
}

// As when the server's level cap is raised before the client's tables.
TEST_F(Session, ALevelThatTheTablesLackRefusesTheLoginAndShowsNoEmptiedAccount) {
  const int64_t gems = Record().Gem();
  const int level = Record().Level();
  player.Quit();
  // Edited while the game is closed, so the client first meets the level in the answer to its next
  // login.
  player.Server().Edit([](sandbox::Player& p) { p.Human().setLevel(127); });
  ExpectError("player level 127 has no row");
  // The sandbox reads the same tables, so its own catching up at the login fails too.
  AllowErrors("a tick failed");
  player.Launch();
  WaitForText("login_refused_message_update");
  // Gives a wrongly accepted login time to reach the home screen before the checks that the notice
  // still stands.
  player.Wait(5);
  EXPECT_NE(ScreenManager::CurrentScreen(), ScreenType::HOME_SCREEN);
  EXPECT_TRUE(player.SeesText(Tr("login_refused_message_update")));
  // One login from the fixture and one from this launch: the refused client must not keep trying
  // by itself.
  EXPECT_EQ(Logins(), 2U);

  // The level is put back before the button is pressed, or the third login would be refused like
  // the second.
  player.Server().Edit([&](sandbox::Player& p) { p.Human().setLevel(level); });
  player.Click("GameButton_Notarize");
  WaitForLogin(3);
  EXPECT_EQ(Record().Gem(), gems);
  EXPECT_EQ(Record().Level(), level);
}

TEST_F(Session, ABanCountsDownAndEveryWayOutTriesAgain) {
  player.Give([](sandbox::Player& p) {
    // The clock counts milliseconds: 30 * 60'000 is 1,800,000, a ban of half an hour from the
    // server's present time.
    p.Number(sandbox::Player::kBannedUntil) = p.Now() + 30 * 60'000;
    p.Text(sandbox::Player::kBanReason) = "Trading accounts";
  });
  LaunchAgainUntil(kBanNotice);
  const std::string first = player.TextOf("Text_Info");
  EXPECT_NE(first.find("Trading accounts"), std::string::npos);
  player.Wait(2);
  // The text holds the time left beside the reason, so it must have changed two seconds later.
  EXPECT_NE(player.TextOf("Text_Info"), first);

  const auto wait_for_notice = [&] {
    player.WaitUntil([&] { return player.IsOpen(kBanNotice); }, "the notice again", kLongWait);
    player.Settle();
  };
  // Leaving the notice by Back, or below by a click outside it, starts another login. The ban
  // still holds, so the notice returns.
  player.Back();
  wait_for_notice();
  player.ClickAt({20, 20});
  wait_for_notice();
  // An hour is past the half-hour ban, so the next attempt gets through.
  player.Server().MoveClock(1h);
  const LogLevel threshold = LogThreshold();
  // The closing line is logged at Info, so the threshold is lowered for the click and restored
  // afterwards.
  SetLogThreshold(LogLevel::Info);
  int closings = 0;
  {
    const LogSink sink([&](LogLevel, std::string_view line) {
      // Adds one for each line that matches exactly, so a window closed twice by one click would
      // give 2.
      closings += line == "Window_TwiceNotarizeBanScript=========OnClose";
    });
    player.Click("GameButton_Notarize");
  }
  SetLogThreshold(threshold);
  EXPECT_EQ(closings, 1);
  WaitForLogin(2);
}

TEST_F(Session, ABanWithoutAReadableEndStillShowsItsNotice) {
  msg::SCLoginResult refusal;
  refusal.setResultCode(-13);
  refusal.setResultReason("Cheating");
  // Not a number, so no end can be read from it. The notice must open all the same and finish with
  // the reason.
  refusal.setParam1("soon");
  player.Push(refusal);
  player.WaitForWindow(kBanNotice);
  EXPECT_TRUE(player.TextOf("Text_Info").ends_with("Cheating"));
}

TEST_F(Session, ADeletedAccountShowsItsNoticeAndQuits) {
  // The mark stays on the server's account, so the next launch meets the notice without another
  // push.
  player.Give([](sandbox::Player& p) { p.Number(sandbox::Player::kDeleted) = 1; });
  msg::SCDeleteAccount deleted;
  deleted.setErrorCode(0);
  player.Push(deleted);
  player.WaitForWindow(kDeletedNotice);

  LaunchAgainUntil(kDeletedNotice);
  bool quit = false;
  Service<Engine>().on_quit.Add(Owner::Forever(), [&] { quit = true; });
  player.Click("GameButton_Notarize");
  EXPECT_TRUE(quit);
}

TEST_F(Session, EnergyComesBackUpToItsLimit) {
  const int limit = Record().Max_PveEnergy();
  player.Give([](sandbox::Player& p) { p.Charge({Goods::Energy(sandbox::kPveEnergy, 5)}); });
  player.Wait(2);
  player.Server().MoveClock(25min);
  player.Wait(2);
  // Five points were spent and two came back in the 25 minutes: limit - 5 + 2 is limit - 3.
  EXPECT_EQ(Record().PveEnergy(), limit - 3);
  player.Server().MoveClock(24h);
  player.Wait(2);
  // A day is far more than the last three points need, so this checks that the refill stops at the
  // limit.
  EXPECT_EQ(Record().PveEnergy(), limit);
}

TEST_F(Session, ARefusedNameIsNotAppliedByALaterAnswer) {
  const std::string name = Record().Name();
  // The draft holds the name asked for. The refusal must discard it, or the accepting answer that
  // follows would apply "Refused".
  ProfileDraft::Instance().Name = "Refused";
  msg::SCChangeName answer;
  for (const bool accepted : {false, true}) {
    answer.setResult(accepted);
    player.Push(answer);
  }
  EXPECT_EQ(Record().Name(), name);
}

TEST_F(Session, ARepeatedBoostDoesNotDropTheRestOfItsList) {
  msg::SCHumanBuffInit init;
  // The second 1 repeats a key. Were the list dropped there, boost 2 would be missing and the
  // count would be 1 instead of 2.
  for (const int id : {1, 1, 2}) {
    msg::DHumanBuff boost;
    boost.setId(id);
    init.addBuffs(boost);
  }
  player.Push(init);
  EXPECT_EQ(ItemModel::Instance().HumanBuffDic.Count(), 2);
}

}  // namespace
