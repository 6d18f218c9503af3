// The road from the SDK's start through the notice and the lobby.
#include "config/global_constants.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/system/desktop.h"
#include "player/model/player_model.h"
#include "protocol/session.pb.h"
#include "tests/platform/sdk_fixture.h"
#include "tests/support/played_game.h"
#include "ui/framework/tip_manager.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int kNotice = WindowType::Window_Notice;

// Tests set up the server's and the SDK's replies first and then call Launch, so that the very
// first start already meets them. LogIn afterwards carries the same start through to its end.
class SignIn : public UnstartedGame {
 protected:
  static int Progress() { return static_cast<int>(GlobalConstants::Instance().initializeState); }

  // Polls until the dialog stands, because a failure arrives some frames after the request that
  // caused it.
  void WaitForRetryDialog() {
    player.WaitUntil([] { return TipManager::IsShown(TipsType::Dialog); }, "the retry dialog");
  }
  // Waits before it clicks, so that calls in a row each answer one failure and never the dialog of
  // the one before.
  void Retry() {
    WaitForRetryDialog();
    player.Click("GameButton_Notarize");
  }

  // Sets both the update server's flag that there is a notice and the lobby's notice itself. The
  // notice runs from kFirstMoment for the given seconds, in milliseconds: 20 ends it at
  // kFirstMoment + 20000, and -1 ends it a second before it began, so that it is over from the
  // outset.
  void Publish(int64_t seconds, std::string text, std::string url = {}) {
    player.Server().Updates().SetNoticeShown(true);
    player.Server().Lobby().SetNotice(sandbox::Notice{Driver::kFirstMoment,
                                                      Driver::kFirstMoment + seconds * 1000,
                                                      std::move(text), std::move(url)});
  }
  void LaunchIntoNotice() {
    player.Launch();
    player.WaitForWindow(kNotice);
  }
  // Pausing and resuming the engine stands for the player leaving the app and coming back.
  // Settling afterwards lets the work that the return sets off finish before a test looks at the
  // result.
  void LeaveAndReturn() {
    Service<Engine>().SetPaused(true);
    Service<Engine>().SetPaused(false);
    player.Settle();
  }
  // Counts the SDK logins begun so far: 0 shows that the start is still held, 1 that it went on
  // exactly once.
  size_t Logins() { return player.Sdk().Calls("devicelogin").size(); }
};

TEST_F(SignIn, TakesEveryStepAndKeepsItsAccountOverARestart) {
  std::vector<int> steps;
  const auto note_step = [&] {
    // Called from the polling and from the event handler, so the same step is often seen twice in
    // a row; only a change is noted.
    if (steps.empty() || steps.back() != Progress()) steps.push_back(Progress());
  };
  player.Launch();
  // A step may be over within its frame, but not before it is reported.
  player.Sdk().On("UserDefinedEvent", [&](auto&) { note_step(); });
  player.WaitUntil([&] {
    note_step();
    return Progress() == 100;
  });
  // The empty handler takes over from the one that writes into steps, so that the events of the
  // login and the restart below add nothing to the list.
  player.Sdk().On("UserDefinedEvent", [](auto&) {});
  // These three steps are left out of the comparison, whether they were seen or not. The others
  // must come in exactly the order below.
  std::erase_if(steps, [](int step) { return step == 60 || step == 70 || step == 80; });
  EXPECT_THAT(steps, ElementsAre(65, 95, 96, 97, 100));

  player.LogIn();
  EXPECT_THAT(Events(player.Sdk()), testing::IsSupersetOf({"2", "9", "3", "5", "14", "13", "12"}));
  EXPECT_EQ(player.Server().Requests<msg::CSLogin>().at(0).getChannelId(), "desktop");
  const int64_t id = PlayerModel::Instance().ID();
  player.Restart();
  EXPECT_EQ(PlayerModel::Instance().ID(), id);
}

TEST_F(SignIn, EveryFailureOfTheSdkCanBeRetried) {
  ExpectError("\"Token\" is missing");
  // The scripted answers are used up in order, one for each attempt: the start of the SDK fails,
  // then a login fails, then a login succeeds without a token. The fourth attempt gets the
  // sandbox's regular answer.
  player.Sdk().Script("initsdk", "OnInitSdkFailed");
  player.Sdk().Script("devicelogin", "OnLoginFailed", "offline");
  player.Sdk().Script("devicelogin", "OnLoginSucess", R"({"UserId":"half","GPName":"half"})");
  player.Launch();
  Retry();
  Retry();
  WaitForRetryDialog();
  // Joined, the two are empty only if both are: nothing of the incomplete account may be kept.
  EXPECT_EQ(PlayerModel::Instance().SdkId() + PlayerModel::Instance().GoogleName(), "");
  Retry();
  player.LogIn();
  EXPECT_THAT(Events(player.Sdk()), testing::IsSupersetOf({"1", "4 offline"}));
}

TEST_F(SignIn, EveryFailureOfTheLobbyCanBeRetriedAndLeaksNoToken) {
  ExpectError("the lobby login failed");
  // Each reply fails at a later check: the HTTP status, the JSON syntax, "ok", "respCode", and
  // last the fields of an otherwise successful answer. Three of them carry "secret", which must
  // not turn up in any reported event.
  const sandbox::HttpReply replies[] = {
      {.status = 503},
      sandbox::HttpReply::Json(R"({"token":"secret",)"),
      sandbox::HttpReply::Json(R"({"ok":0,"echo":{"token":"secret"}})"),
      sandbox::HttpReply::Json(R"({"ok":1,"respCode":500})"),
      sandbox::HttpReply::Json(R"({"ok":1,"respCode":200,"token":"secret","uid":"half"})")};
  for (const auto& reply : replies) player.Server().Http().Script("/api", reply);
  player.Launch();
  for (size_t i = 0; i < std::size(replies); ++i) {
    WaitForRetryDialog();
    EXPECT_EQ(PlayerModel::Instance().lobbyToken(), "");
    Retry();
  }
  player.LogIn();
  EXPECT_THAT(Events(player.Sdk()), Contains("15 response.StatusCode=503"));
  EXPECT_THAT(Events(player.Sdk()), Not(Contains(HasSubstr("secret"))));
}

TEST_F(SignIn, TheLobbyRefusesAForeignTokenAndTheLatestRequestWins) {
  player.LogIn();
  const PlatformIdentity thief{PlayerModel::Instance().SdkId(), "guess", "", "", "", "", "", ""};
  SDKManager::Instance().StartGameLobby(thief);
  // Follows without a frame in between, so the refusal of the first request comes when a newer one
  // is under way and must raise no dialog. Sent alone further down, the same identity does raise
  // it.
  SDKManager::Instance().ReConnectGameLobby();
  player.Settle();
  EXPECT_FALSE(TipManager::IsShown(TipsType::Dialog));

  ExpectError(R"("respCode":401)");
  SDKManager::Instance().StartGameLobby(thief);
  WaitForRetryDialog();
}

TEST_F(SignIn, ANoticeHoldsTheStartUntilItEnds) {
  Publish(20, "Back soon", "https://bannerhold.invalid/news");
  LaunchIntoNotice();
  EXPECT_EQ(player.TextOf("content"), "Back soon");
  player.Click("GameButton_Notarize");
  EXPECT_THAT(Service<Desktop>().OpenedLinks(), ElementsAre("https://bannerhold.invalid/news"));
  EXPECT_EQ(player.TextOf("Text_Shared"), "https://bannerhold.invalid/news");
  player.Click("Button_ShareClose");
  // Neither the close button nor the back key gets past a running notice: the window is there
  // again after each, and no login has begun.
  player.Click("GameButton_Close");
  player.WaitForWindow(kNotice);
  player.Back();
  player.WaitForWindow(kNotice);
  EXPECT_EQ(Logins(), 0);
  EXPECT_EQ(Progress(), 95);

  // Withdrawn before the 20 seconds are up, so that the start finds no notice when the time has
  // run out.
  player.Server().Lobby().SetNotice(std::nullopt);
  player.Wait(20);
  player.LogIn();
  EXPECT_EQ(Logins(), 1);
}

TEST_F(SignIn, ReturningRefreshesTheNoticeOrGoesOnOnce) {
  Publish(3600, "Back soon", "https://bannerhold.invalid/news");
  LaunchIntoNotice();
  // The link is no web address, so the click below must open nothing.
  Publish(7200, "A little longer", "file:///etc/passwd");
  LeaveAndReturn();
  EXPECT_EQ(player.TextOf("content"), "A little longer");
  AllowErrors();
  player.Click("GameButton_Notarize");
  EXPECT_THAT(Service<Desktop>().OpenedLinks(), IsEmpty());

  Publish(-1, "Over");
  LeaveAndReturn();
  EXPECT_FALSE(player.IsOpen(kNotice));
  player.LogIn();
  EXPECT_EQ(Logins(), 1);
}

TEST_F(SignIn, TappingTheClockInARowGetsPastANotice) {
  player.UseSettings(R"({"NoticeGestureCount": 2})");
  Publish(3600, "Back soon");
  LaunchIntoNotice();
  // Two taps are needed in a row. The click on the other button breaks the row, so the second tap
  // counts as the first again, and only the third completes it.
  player.Click("clock");
  player.Click("GameButton_Notarize");
  player.Click("clock");
  EXPECT_TRUE(player.IsOpen(kNotice));
  player.Click("clock");
  player.LogIn();
}

TEST_F(SignIn, AnUnreadableNoticeIsNone) {
  Publish(3600, "Back soon");
  // Valid JSON without a notice's other fields. A readable notice is published as well, so a start
  // that asked again would be held by it; the single call counted below shows that it does not
  // ask.
  player.Server().Http().Script("/notice/notice_en",
                                sandbox::HttpReply::Json(R"({"createTime":1})"));
  player.Launch();
  // The threshold is shared by the whole process, so it is lowered to Info only for the login and
  // then put back.
  const LogLevel threshold = LogThreshold();
  SetLogThreshold(LogLevel::Info);
  std::vector<std::string> answer;
  {
    const LogSink log([&](LogLevel, std::string_view line) {
      if (line.starts_with("NoticeCallBack") || line.starts_with("time collect=====showNotice")) {
        // Keeps what comes before the first of these characters, which drops the changing part:
        // "time collect=====showNotice" becomes "time collect".
        answer.emplace_back(line.substr(0, line.find_first_of("-={")));
      }
    });
    player.LogIn();
  }
  SetLogThreshold(threshold);
  EXPECT_THAT(player.Server().Http().Calls("/notice/"), SizeIs(1));
  // The time is taken once the answer has been dealt with.
  EXPECT_THAT(answer,
              ElementsAre("NoticeCallBack", "NoticeCallBack", "NoticeCallBack", "time collect"));
}

}  // namespace
