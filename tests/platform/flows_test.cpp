// Accounts, the store, ads and reminders in a running game.
#include <set>

#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_model.h"
#include "platform/ads/ad_net_manager.h"
#include "platform/params.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/rules/player_record.h"
#include "tests/platform/sdk_fixture.h"
#include "tests/support/played_game.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kVideoWindow = WindowType::Window_RewardVideoShow;
constexpr int kVideoGems = 3;

PlayerModel& Me() { return PlayerModel::Instance(); }

using PlatformAccounts = PlayedGame;

TEST_F(PlatformAccounts, BindingPaysOnceAndLastsOverARestart) {
  // Read before the first connection, since connecting, disconnecting and connecting again may add
  // 50 gems in total, not 100.
  const int64_t gems = Me().Gem();
  player.Open(WindowType::Window_TwiceNotarizeForFaceBook);
  player.Click("GameButton_FaceBook");
  EXPECT_TRUE(player.SeesText("Friends Account connected."));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarizeForFaceBook));

  SDKManager::Instance().UnBindThirdUser(SDKConstants::TAG_FACEBOOK);
  player.Settle();
  EXPECT_EQ(Me().FBName(), "");
  SDKManager::Instance().BindThirdUser(SDKConstants::TAG_FACEBOOK);
  player.Settle();
  // After a restart the name and the gems are loaded anew, so the checks below do not read values
  // left in memory.
  player.Restart();
  EXPECT_EQ(Me().FBName(), "Lena");
  EXPECT_EQ(Me().Gem(), gems + 50);
}

// Open over an account already connected whose gift is still to come, the offer says so above
// its Collect, and asks for no connection.
TEST_F(PlatformAccounts, TheOfferOverAConnectedAccountSaysItIsConnected) {
  // Only the client's model is told of the name. No connection is made through the SDK, so the
  // gift has not been paid.
  Me().SetFBName("Lena");
  player.Open(WindowType::Window_TwiceNotarizeForFaceBook);
  EXPECT_EQ(player.TextOf("GameButton_FaceBook/Text"), "Collect");
  EXPECT_EQ(player.TextOf("Message/Text_Info"),
            "Your Friends Account is connected: you can play on any device. Collect the gift it "
            "has earned you!");
}

class PlatformAccountsInGerman : public PlayedInLanguage {
 protected:
  // The language goes in through the constructor, which GoogleTest runs before SetUp.
  PlatformAccountsInGerman() : PlayedInLanguage("de") {}
};

// The settings name the linked account in a German line, with no English word in it.
TEST_F(PlatformAccountsInGerman, TheLinkedAccountIsNamedInAGermanLine) {
  player.Click("GameButton_settings");
  player.WaitForWindow(WindowType::Window_GameSetting);
  player.Click("GameButton_FaceBook");
  player.WaitForWindow(WindowType::Window_TwiceNotarizeForFaceBook);
  // Both open windows have a button of this name, so the path starts with the window that is
  // meant.
  player.Click("Window_TwiceNotarizeForFaceBook/GameButton_FaceBook");
  player.WaitUntil([&] { return !Me().FBName().empty(); }, "the link");
  player.Settle();
  // The settings stayed open beneath the offer, so their line has to change without being opened
  // again.
  EXPECT_EQ(player.TextOf("Window_GameSetting/Text_FaceBook"), "Verbunden als Lena");
}

TEST_F(PlatformAccounts, TheTokensThatStandInForPasswordsAreForTheOwnerAlone) {
  const auto file = Service<AppFolders>().Data() / "sandbox_accounts.json";
  SDKManager::Instance().BindThirdUser(SDKConstants::TAG_FACEBOOK);
  player.Settle();
  player.Restart();
  ASSERT_TRUE(FileExists(file));
  // The mask keeps the nine read, write and execute bits. Exactly two may be set, which is mode
  // 600: nothing for the group or for others.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PlatformAccounts, ADamagedLoginFileIsSaidSoAndLeavesTheAccountWithinReach) {
  const std::string file = (Service<AppFolders>().Data() / "sandbox_accounts.json").string();
  // The text breaks off inside a string, as a file does whose writing was interrupted.
  const std::string cut = R"({"current": ")";
  const int64_t account = Me().ID();
  const auto launch_with = [&](std::string_view damage) {
    // The game has to be down before the file is damaged, so that the next start reads the damage
    // and the running game cannot write over it.
    player.Quit();
    WriteFileAtomically(file, damage);
    player.LogIn();
    player.WaitUntil([&] { return player.Sees("ShareSheet"); }, "the sheet");
  };
  ExpectError("are unreadable");
  launch_with(cut);
  // With the copy intact, the login comes from there and the account stays the same. The damaged
  // file is set aside, not deleted.
  EXPECT_EQ(Me().ID(), account);
  EXPECT_THAT(player.TextOf("ShareSheet/Panel/Text_Hint"), testing::HasSubstr("Its copy was read"));
  EXPECT_EQ(player.TextOf("ShareSheet/Panel/Shared/Text_Shared"), file + ".damaged");
  player.Click("Button_ShareClose");

  // Without the copy there is nothing left to fall back on, so this start has to make a new
  // account.
  std::filesystem::remove(file + ".copy");
  launch_with("\x1F\x8B");
  EXPECT_NE(Me().ID(), account);
  EXPECT_THAT(player.TextOf("ShareSheet/Panel/Text_Hint"), testing::HasSubstr("new account"));
  // The name .damaged is taken by the first file, so the second gets a number. The check below
  // shows that the first still holds its own bytes.
  EXPECT_EQ(player.TextOf("ShareSheet/Panel/Shared/Text_Shared"), file + ".damaged-2");
  EXPECT_EQ(ReadFile(file + ".damaged"), cut);
}

// A file that reads as JSON but holds what the device never writes is as damaged as one that does
// not read. An empty token read from it would let every such device into one shared account.
TEST_F(PlatformAccounts, ALoginFileOfAnotherShapeIsDamagedToo) {
  const std::string file = (Service<AppFolders>().Data() / "sandbox_accounts.json").string();
  const std::string token = Me().token();
  const auto launch_with = [&](const std::string& damage, bool copy_too) {
    player.Quit();
    WriteFileAtomically(file, damage);
    // An intact copy would be read in place of the file and hide whether the shape itself is
    // refused.
    if (copy_too) WriteFileAtomically(file + ".copy", damage);
    player.LogIn();
    player.WaitUntil([&] { return player.Sees("ShareSheet"); }, "the sheet");
    // The sheet names the file that was set aside, and it must hold the damage byte for byte.
    EXPECT_EQ(ReadFile(player.TextOf("ShareSheet/Panel/Shared/Text_Shared")), damage);
  };
  ExpectError("unreadable");
  // Begins with the account from before any damage. A later insert fails if a start leads back to
  // an account already seen, which is how a shared account would show.
  std::set<int64_t> accounts{Me().ID()};
  for (const std::string_view shape : {
           R"({"current": 12345})",
           R"({"current": ""})",
           R"({"current": null})",
           R"({"current": ["T"]})",
           R"({"current": "TT"})",
           R"({"current": "T", "account 0 Lena": true})",
           R"({"current": "T", "name 0": "Lena"})",
           R"({"current": "T", "code end": "soon"})",
           R"({"account 0 Lena": "T"})",
           R"([{"current": "T"}])",
       }) {
    // T stands for the real token of the first account. Several shapes therefore carry a valid
    // token beside one wrong entry, and the whole file must still be refused; "TT" is that token
    // written twice.
    const std::string damage = ReplaceAll(shape, "T", token);
    SCOPED_TRACE(damage);
    launch_with(damage, true);
    EXPECT_THAT(player.TextOf("ShareSheet/Panel/Text_Hint"), testing::HasSubstr("new account"));
    EXPECT_TRUE(accounts.insert(Me().ID()).second) << "an account met before";
    player.Click("Button_ShareClose");
  }

  // The last new account was saved to the file and its copy. Only the file is damaged now, so the
  // copy must bring that same account back.
  const int64_t last = Me().ID();
  launch_with(R"({"current": 12345})", false);
  EXPECT_THAT(player.TextOf("ShareSheet/Panel/Text_Hint"), testing::HasSubstr("Its copy was read"));
  EXPECT_EQ(Me().ID(), last);
}

// A full disk: the login that was made cannot be written. The game says so, keeps playing on that
// account, and writes it as soon as there is room, so that the next start finds it.
TEST_F(PlatformAccounts, ALoginThatCannotBeWrittenIsSaidSoAndWrittenOnceThereIsRoom) {
  const std::filesystem::path file = Service<AppFolders>().Data() / "sandbox_accounts.json";
  // A directory under the name of the temporary file makes each save fail, as a full disk would.
  const std::filesystem::path blocked = file.string() + ".part";
  // The same sheet also reports damaged files, so its words are checked as well as its presence.
  const auto unsaved_sheet = [&] {
    return player.Sees("ShareSheet") &&
           player.TextOf("ShareSheet/Panel/Text_Hint").find("cannot be saved") != std::string::npos;
  };
  ExpectError("were not saved");
  // The first round saves by tapping the button, the second by waiting for the game to try again
  // by itself.
  for (const bool by_tap : {true, false}) {
    SCOPED_TRACE(by_tap ? "tapped" : "waited");
    player.Quit();
    // With both the file and its copy gone, the login below makes an account that has never been
    // saved.
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".copy");
    std::filesystem::create_directories(blocked);  // Nothing can be written in its place.
    player.LogIn();
    player.WaitUntil(unsaved_sheet, "the sheet");
    EXPECT_EQ(player.TextOf("Button_ShareCopy/Text"), "Try Again") << "as the hint calls it";
    const std::string token = Me().token();
    EXPECT_EQ(player.TextOf("ShareSheet/Panel/Shared/Text_Shared"),
              Service<AppFolders>().Data().string());
    // Connecting while the login is unsaved shows that play goes on. The name must also be there
    // after the restart at the end.
    SDKManager::Instance().BindThirdUser(SDKConstants::TAG_FACEBOOK);
    player.Settle();
    EXPECT_EQ(Me().FBName(), "Lena") << "the same account goes on";
    // A tap while the way is still blocked must leave the sheet open and no file behind.
    player.Click("Button_ShareCopy");
    EXPECT_TRUE(unsaved_sheet()) << "still no room";
    EXPECT_FALSE(FileExists(file));

    // The directory is empty, so remove() can take it away, and the next save goes through.
    std::filesystem::remove(blocked);
    if (by_tap) {
      player.Click("Button_ShareCopy");
    } else {
      player.WaitUntil([&] { return !player.Sees("ShareSheet"); }, "the next try");
    }
    EXPECT_FALSE(player.Sees("ShareSheet"));
    EXPECT_TRUE(player.SeesText("Your login is saved"));
    player.Restart();
    // The restart has only the saved file to go by, so an equal token proves that the unsaved
    // account was the one written.
    EXPECT_EQ(Me().token(), token);
    EXPECT_EQ(Me().FBName(), "Lena");
  }
}

TEST_F(PlatformAccounts, SwitchingLeadsToAnotherGameAndBack) {
  const auto switch_to = [&](std::string owner) {
    // Decides whose account the SDK answers with when the game asks to switch.
    player.Sdk().owner = std::move(owner);
    SDKManager::Instance().SwitchThirdUser(SDKConstants::TAG_GOOGLE);
    player.Settle();
  };
  switch_to("Guest");
  // A game with no connected account asks before it switches, and No ends the matter before the
  // SDK is called. Once Ada is connected, the switches below need no Yes.
  player.Click("GameButton_No");
  EXPECT_THAT(player.Sdk().Calls("switchUser"), IsEmpty());

  const int64_t first = Me().ID();
  player.Sdk().owner = "Ada";
  // Connecting the first game to Ada is what later makes it possible to find it again.
  SDKManager::Instance().BindThirdUser(SDKConstants::TAG_GOOGLE);
  player.Wait(2);
  switch_to("Ada");
  // Ada already owns the game being played, so there is nothing to switch to and the player is
  // told so.
  EXPECT_TRUE(player.SeesText(Tr("account_same_message_txt")));

  // Brom has no game yet, so the login after this switch starts a new one. Going back to Ada must
  // then find the first id.
  switch_to("Brom");
  player.LogIn();
  EXPECT_NE(Me().ID(), first);
  EXPECT_EQ(Me().GoogleName(), "Brom");
  switch_to("Ada");
  player.LogIn();
  EXPECT_EQ(Me().ID(), first);
}

TEST_F(PlatformAccounts, ATransferCodeBringsItsGameBackOnce) {
  SDKManager& sdk = SDKManager::Instance();
  const int64_t first = Me().ID();
  sdk.GetShortId("Ada's realm");
  player.Settle();
  // Kept in a local variable, since the code is needed after the switch to another game.
  const std::string code = Me().mShortCode;
  sdk.SwitchThirdUser(SDKConstants::TAG_GOOGLE);
  player.Click("GameButton_Yes");
  player.LogIn();
  ASSERT_NE(Me().ID(), first);

  // The code does not move the player by itself: verifying it yields a token, and the token makes
  // the switch.
  sdk.VerifyShortCode(code);
  player.Settle();
  const std::string token = Me().mShortToken;
  sdk.SwitchShortCode(token);
  player.Settle();
  player.LogIn();
  EXPECT_EQ(Me().ID(), first);
  // The token was used up by the first switch, so a second try with it must fail.
  sdk.SwitchShortCode(token);
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("account_switch_failed_txt")));
}

class RewardedVideo : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // Read after the base class has set the game up, so that it is the logged-in player's balance.
    gems = Me().Gem();
  }

  void StartVideo() {
    player.Open(kVideoWindow);
    // The button can be there while the rotator still turns. Waiting for both keeps the click from
    // coming before the video is ready.
    player.WaitUntil([&] { return player.Sees("GameButton_Ok") && !player.Sees("rotator"); });
    player.Click("GameButton_Ok");
  }
  // Leaves the finished video open. The caller closes it, or restarts the game to see what happens
  // to a reward not yet collected.
  void WatchToTheEnd() {
    player.WaitUntil([&] { return player.Sees("Text_Earned"); });
    player.Settle();
  }

  int64_t gems = 0;
};

TEST_F(RewardedVideo, PaysOnlyWhenWatchedToTheEndAndThenRests) {
  StartVideo();
  EXPECT_FALSE(player.IsOpen(kVideoWindow));
  player.Click("Button_CloseAd");
  // Closing the video early must not even ask the server for the reward.
  EXPECT_THAT(player.Server().Requests<msg::CSWatchVideoAdver>(), IsEmpty());

  player.Wait(4);
  StartVideo();
  WatchToTheEnd();
  player.Click("Button_CloseAd");
  EXPECT_EQ(Me().Gem(), gems + kVideoGems);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
  player.Back();
  player.Open(kVideoWindow);
  player.WaitUntil([&] { return player.Sees("GameButton_Wait"); });
  // One of three: the video that was broken off has not been counted.
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), "1/3");
}

TEST_F(RewardedVideo, ItsRewardSurvivesARestart) {
  StartVideo();
  WatchToTheEnd();
  player.Restart();
  // The reward earned before the restart is still owed. The first claim collects it, and the
  // second finds nothing and sends no request.
  for (int claim = 0; claim < 2; ++claim) {
    AdNetManager::Instance().GetAdReward();
    player.Settle();
  }
  EXPECT_EQ(Me().Gem(), gems + kVideoGems);
  EXPECT_THAT(player.Server().Requests<msg::CSWatchVideoAdver>(), SizeIs(1));
}

TEST_F(RewardedVideo, AnEnergyAdIsPaidAndCounted) {
  const int energy = Me().PveEnergy();
  player.WaitUntil([] { return AdManager::Instance().IsReady(); });
  // As the window that shows the button does.
  AdWatchButton button;
  // No window is open to connect the button's event with the claim, so the test registers that
  // listener itself.
  Listen<int>(ApplicationCMD::START_GET_REWARD_VIDEO,
              {&AdNetManager::Instance(), &AdNetManager::GetAdReward});
  const LogLevel threshold = LogThreshold();
  // The line to be counted is below the usual threshold, so the threshold is lowered for the two
  // presses and put back afterwards.
  SetLogThreshold(LogLevel::Info);
  std::vector<std::string> starts;
  {
    // The sink listens only until the end of this block, so it hears the two presses and nothing
    // of the video after them.
    const LogSink log([&](LogLevel, std::string_view line) {
      if (line.starts_with("WatchAdverRewardStart")) starts.emplace_back(line);
    });
    EXPECT_TRUE(button.Press(AdType::OutOfEnergy));
    // A second press while the first video is starting is refused and must not log another start.
    EXPECT_FALSE(button.Press(AdType::OutOfEnergy));
  }
  SetLogThreshold(threshold);
  EXPECT_THAT(starts, ElementsAre("WatchAdverRewardStart type===OutOfEnergy"));
  WatchToTheEnd();
  player.Click("Button_CloseAd");
  EXPECT_EQ(Me().PveEnergy(), energy + 6);
  EXPECT_EQ(AdModel::Instance().UseCount(AdType::OutOfEnergy), 1);
}

// The window's cells show what each video gives as every reward cell does: the resources plain,
// the loot ticket, a graded item, with its two stars.
TEST_F(RewardedVideo, ItsCellsShowAGradedItemsStars) {
  player.Open(kVideoWindow);
  player.Settle();
  std::vector<int> stars;
  for (const Ref<Node>& cell : player.Find("Rect_Rewards/Content")->Children()) {
    const Ref<Node> row = cell->Find("Rect_Stars");
    int shown = 0;
    // A cell may have no row of stars, or one hidden along with a parent. Both count as no stars,
    // whatever the single stars say.
    if (row && row->IsActiveInTree()) {
      for (const Ref<Node>& star : row->Children()) shown += star->IsActive() ? 1 : 0;
    }
    stars.push_back(shown);
  }
  EXPECT_THAT(stars, ElementsAre(0, 0, 0, 2));
}

TEST_F(RewardedVideo, TheBoxOpensAfterEnoughVideos) {
  player.Open(kVideoWindow);
  EXPECT_THAT(Events(player.Sdk()), testing::Not(Contains("440008 1")));
  player.Click("Spam");
  // Opening the window has not sent 440008 with a 1, and tapping Spam sends it with a 0.
  EXPECT_THAT(Events(player.Sdk()), Contains("440008 0"));
  player.Click("box");
  // Before enough videos have been watched, a tap on the box shows what it is and does not open
  // it.
  EXPECT_TRUE(player.SeesText("Bonus Box"));

  player.Give([](sandbox::Player& account) {
    // Sets the count of videos in the server's record instead of playing three. The push that
    // follows tells the client, which would otherwise go on with its old count.
    account.State<msg::DHumanRecord>().setVideoAdverBoxDay(3);
    sandbox::PushRecord(account);
  });
  player.ClickAt({20, 960});
  player.Open(kVideoWindow);
  player.Click("box");
  EXPECT_EQ(player.WaitFor<msg::SCObtainVideoAdverBoxReward>().getErrorCode(), 0);
  EXPECT_GT(Me().Gem(), gems);
}

using PlatformServices = PlayedGame;

TEST_F(PlatformServices, EachRatingAnswerReachesTheServerAndYesOpensTheStore) {
  for (const char* button : {"GameButton_Close", "GameButton_No", "GameButton_Yes"}) {
    // Checked before each answer, so it covers Close and No: neither may open the store.
    EXPECT_THAT(player.Sdk().Calls("goMarket"), IsEmpty());
    player.Open(WindowType::Window_Rate);
    player.Click(button);
  }
  std::vector<int> answers;
  for (const auto& each : player.Server().Requests<msg::CSGameRate>()) {
    answers.push_back(each.getRateRecord());
  }
  // In the order of the buttons: Close sends 3, No sends 2 and Yes sends 1.
  EXPECT_THAT(answers, ElementsAre(3, 2, 1));
  EXPECT_THAT(player.Sdk().Calls("goMarket"), SizeIs(1));
}

TEST_F(PlatformServices, TheStoreTellsOnlyAServerOnThisMachine) {
  constexpr int kSmallestPackage = 1;
  std::vector<int64_t> paid;
  // Collects the orders that the server itself takes as paid, whatever the store's sheet shows.
  player.Server().GetRules().OnEvent(
      sandbox::StoreService::kPaid,
      [&](sandbox::Player&, int64_t order) { paid.push_back(order); });
  const auto pay = [&](int order, std::string url, const char* button) {
    player.Give([&](sandbox::Player& account) {
      // The order is entered in the player's account on the server first, so that a payment for it
      // can be matched.
      account.Number(fmt::format("order {}", order)) = kSmallestPackage;
    });
    // The doubled braces come out as single ones, so order 901 gives an object with humanId and
    // orderId as texts.
    const std::string extra = fmt::format(R"({{"humanId":"{}","orderId":"{}"}})", Me().ID(), order);
    Sdk().Call("Pay", {"", "", "Gems", extra, 0.99, url, "USD", ""});
    button ? player.Click(button) : player.Back();
    EXPECT_FALSE(player.Sees("StoreSheet"));
  };
  const std::string origin = player.Server().Http().Origin();
  pay(902, origin + "/pay", "Button_StoreCancel");
  pay(904, origin + "/pay", nullptr);  // The back key cancels, as the sheet's own button does.
  pay(903, "http://127.0.0.1:1@" + origin.substr(7) + "/pay", "Button_StoreBuy");
  pay(901, origin + "/pay", "Button_StoreBuy");
  // The last order has a plain address and a confirmed purchase. Its arrival shows that the other
  // three are missing because they were held back, not because nothing gets through.
  EXPECT_THAT(paid, ElementsAre(901));
}

TEST_F(PlatformServices, ANoticeThatHasNoSecondLeftWaitsAtZeroToBeClosed) {
  // One notice has less than a second left and the other ended before it was opened. Both must
  // show zeros, not a negative time, and stay open over the 3 seconds.
  for (const int64_t millis_left : {500, -1500}) {
    player.Open(WindowType::Window_Notice,
                NoticeParam{.endTime = Clock::UnixMillis() + millis_left, .content = "Back soon"});
    player.Wait(3);
    EXPECT_TRUE(player.IsOpen(WindowType::Window_Notice));
    EXPECT_EQ(player.TextOf("time"), "00:00:00");
    player.Click("GameButton_Close");
  }
}

TEST_F(PlatformServices, PausingSchedulesRemindersUnlessTheyAreOff) {
  const auto scheduled_on_leaving = [&] {
    // Each run counts from nothing, so the second is not credited with the reminders of the first.
    player.Sdk().ForgetCalls();
    Service<Engine>().SetPaused(true);
    std::vector<int> ids;
    for (const SdkArguments& call : player.Sdk().Calls("LocalPushOnce")) {
      EXPECT_GE(std::get<int>(call.at(4)), 1);
      ids.push_back(std::get<int>(call.at(0)));
    }
    Service<Engine>().SetPaused(false);
    // Coming back cancels as many reminders as leaving scheduled, and none if none were scheduled.
    EXPECT_THAT(player.Sdk().Calls("CancelLocalPushOnce"), SizeIs(ids.size()));
    return ids;
  };
  EXPECT_THAT(scheduled_on_leaving(), ElementsAre(2001, 2002, 2003));
  // The switch is read at each pause, so it takes effect without a restart.
  Me().SetPushSetting(false);
  EXPECT_THAT(scheduled_on_leaving(), IsEmpty());
}

}  // namespace
