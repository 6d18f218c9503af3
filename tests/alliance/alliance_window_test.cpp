// The alliance as a player meets it, against the sandbox's alliances.

#include <gmock/gmock.h>

#include <cmath>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "battle/params.h"
#include "battle/raid_params.h"
#include "campaign/map_params.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/service.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/world.h"
#include "social/model/other_player_info_model.h"
#include "social/ui/chat/chat_rows.h"
#include "tests/alliance/alliance_list.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "tools/gallery/checks.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_host.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/moved_row_taps.h"

namespace {

using W = WindowType;
using AllianceWindows = PlayedGame;

AllianceModel& Model() { return AllianceModel::Instance(); }

void Lead(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
}

void SetTrophies(Driver& player, int trophies) {
  player.Give([trophies](sandbox::Player& account) { account.Human().setMedal(trophies); });
}

TEST_F(AllianceWindows, FoundsAnAllianceFromTheHomeScreenForGems) {
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("GameButton_alliance");
  player.WaitForWindow(W::Window_AllianceCreated);
  EXPECT_EQ(player.Server().Requests<msg::CSLeagueSearch>().back().getName(), "");
  EXPECT_TRUE(player.SeesText("Silver Ravens"));

  player.Click("Rect_Menu/Toggle_Create");
  // Grey while the name is too short, and a tap on it still says so.
  const auto create = player.Find<GameButton>("Rect_Create/Footer/GameButton_Create");
  EXPECT_FALSE(create->IsButtonEnable);
  player.Type("Rect_Create/Rect_Name/Input_Name", "Ab");
  EXPECT_FALSE(create->IsButtonEnable);
  player.Click("Rect_Create/Footer/GameButton_Create");
  EXPECT_TRUE(player.SeesText("The name is too short."));
  player.Click("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_OK");
  EXPECT_TRUE(player.Server().Requests<msg::CSCreateLeague>().empty());

  player.Type("Rect_Create/Rect_Name/Input_Name", "<size=9>Ox Ax</size>");
  EXPECT_TRUE(create->IsButtonEnable);
  player.Click("Rect_Trophies/Right");
  player.Click("Rect_Type/Right");
  player.Click("Rect_Create/Footer/GameButton_Create");
  player.WaitForWindow(W::Window_TwiceTokenConfirm);
  // It names what the gems buy, by the name that the alliance will have, in quotes and not to be
  // broken between its words.
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            fmt::format("Found the alliance \u201cOx\u00a0Ax\u201d for {} gems?",
                        AllianceModel::GetAllianceCreateCost()));
  player.Click("GameButton_Confirm");
  player.WaitForWindow(W::Window_Alliance);
  player.WaitForWindow(W::Window_AllianceTwiceNotarize);

  const msg::CSCreateLeague sent = player.Server().Requests<msg::CSCreateLeague>().at(0);
  EXPECT_EQ(sent.getName(), "Ox Ax");
  EXPECT_TRUE(sent.getNeedRequest());
  EXPECT_EQ(sent.getRequiredTrophies(), ConfigExtend::GetInteger("ALLIANCE_CUP_SECTION_UNIT"));
  EXPECT_EQ(sent.getBannerBackgroud(), 105);  // The fifth background, where the picker starts.
  EXPECT_TRUE(Model().HasLeague());
  EXPECT_EQ(Model().MyAllianceInfo().Name, "Ox Ax");
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - AllianceModel::GetAllianceCreateCost());
  EXPECT_TRUE(player.SeesText("Your alliance is founded."));
}

// The founding question ends no line inside the name it quotes, at a hyphen as between words, in
// either language.
TEST_F(AllianceWindows, TheFoundingQuestionKeepsTheNameOnOneLine) {
  const auto lines = [](const Label& label) {
    std::vector<std::string> shown;
    for (const TextLine& line : label.Shown().lines) {
      std::string text;
      // A hyphen reads as one, whichever kind it is; other letters beyond ASCII as '#'.
      for (const PlacedChar& each : label.Shown().CharsOf(line))
        text += each.code == 0x2011 ? '-' : each.code < 0x80 ? char(each.code) : '#';
      shown.push_back(text);
    }
    return shown;
  };
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Open(W::Window_AllianceCreated);
    player.Click("Rect_Menu/Toggle_Create");
    player.Type("Rect_Create/Rect_Name/Input_Name", "Nordlicht-W\u00e4chter");
    player.Click("Rect_Create/Footer/GameButton_Create");
    player.WaitForWindow(W::Window_TwiceTokenConfirm);
    const std::vector<std::string> shown =
        lines(*player.Find<Label>("Window_TwiceTokenConfirm/Image_Bg/Text_Info"));
    EXPECT_GT(shown.size(), 1u) << language;
    EXPECT_EQ(std::ranges::count_if(shown,
                                    [](const std::string& line) {
                                      return line.find("Nordlicht-W#chter") != line.npos;
                                    }),
              1)
        << language << ": " << testing::PrintToString(shown);
    player.Click("Window_TwiceTokenConfirm/Rect_Top/GameButton_Close");
    WindowManager::HideAllWindow();
    player.Settle();
  }
  PlayerModel::Instance().SetLanguageSetting("en");
}

// Closing the recommendation without joining lets the pop-ups waiting behind it come.
TEST_F(AllianceWindows, ClosingTheRecommendationLetsTheNextPopUpShow) {
  std::vector<int> shown;
  UiHost::Instance().script.message_tip = {Owner::Forever(), [&shown](int type) {
                                             shown.push_back(type);
                                             return true;
                                           }};
  player.Open(W::Window_AllianceRecommend);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate);
  player.Click("Window_AllianceRecommend/GameButton_Close");
  player.Wait(MessageQueueManager::kRestSeconds + 0.5);
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));
  EXPECT_THAT(shown, testing::ElementsAre(static_cast<int>(MessageQueueType::Rate)));
}

// Recommendations that wait behind other pop-ups until the player has joined an alliance are not
// offered any more.
TEST_F(AllianceWindows, ARecommendationThatComesAfterJoiningIsNotShown) {
  Lead(player);
  msg::SCRecommendLeague offer;
  msg::DLeagueInfo& other = *offer.add_leagueinfos();
  other.setLeagueId(99);
  other.setName("Iron Wolves");
  player.Push(offer);
  MessageQueueManager::Instance().CheckMessageQueue(0);
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));
}

using RecommendedAlliances = UnstartedGame;

void OfferAlliances(Driver& player) { player.Server().GetWorld().recommend_alliances = true; }

std::string Offered(Driver& player) { return player.TextOf("Window_AllianceRecommend/Text_Name"); }

TEST_F(RecommendedAlliances, ComeOnceAtLoginToAPlayerWithoutAnAlliance) {
  OfferAlliances(player);
  player.LogIn();
  player.WaitForWindow(W::Window_AllianceRecommend);
  EXPECT_EQ(Offered(player), "Silver Ravens");
  player.Click("Window_AllianceRecommend/GameButton_Close");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));

  player.Restart();
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));
}

TEST_F(RecommendedAlliances, ComeWhenAlliancesOpenAndAreBrowsedAndJoined) {
  player.LogIn();
  player.Give([](sandbox::Player& account) { account.Human().setLevel(4); });
  OfferAlliances(player);
  player.Restart();
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));  // Alliances are not open yet.

  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Exp(100000)}); });
  player.WaitForWindow(W::Window_AllianceRecommend);
  EXPECT_EQ(Offered(player), "Silver Ravens");
  player.Click("Window_AllianceRecommend/GameButton_Info");
  player.WaitForWindow(W::Window_AllianceInfo);
  EXPECT_TRUE(player.IsOpen(W::Window_AllianceRecommend));
  player.Back();
  player.Settle();

  player.Click("Window_AllianceRecommend/GameButton_Next");
  EXPECT_EQ(Offered(player), "Iron Wolves");
  // It wants more trophies than the player has: Join is grey, says why and leaves the offer open.
  EXPECT_FALSE(player.Find<GameButton>("Window_AllianceRecommend/GameButton_Join")->IsButtonEnable);
  player.Click("Window_AllianceRecommend/GameButton_Join");
  EXPECT_TRUE(player.SeesText(Tr("alliance_join_error_tips_001")));
  EXPECT_TRUE(player.IsOpen(W::Window_AllianceRecommend));
  EXPECT_TRUE(player.Server().Requests<msg::CSLeagueRequest>().empty());
  // With the list used up the server is asked for others, and without others it begins again.
  player.Click("Window_AllianceRecommend/GameButton_Next");
  EXPECT_EQ(player.Server().Requests<msg::CSRecommendLeague>().back().getLeagueIds().size(), 2);
  EXPECT_EQ(Offered(player), "Silver Ravens");

  player.Click("Window_AllianceRecommend/GameButton_Join");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));
  EXPECT_TRUE(Model().HasLeague());
  EXPECT_EQ(Model().MyAllianceInfo().Name, "Silver Ravens");
}

// A level-up that comes while a window stands over the city, one that asks the pop-ups nothing as
// it closes, brings the offer once the city is clear.
TEST_F(RecommendedAlliances, ComeOnceTheCityIsClearAfterALevelUpBehindAWindow) {
  player.LogIn();
  player.Give([](sandbox::Player& account) { account.Human().setLevel(4); });
  OfferAlliances(player);
  player.Restart();
  player.Wait(1);
  player.Open(W::Window_PlayerLevelUp, PlayerLevelUpParam{});
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Exp(100000)}); });
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));
  player.Back();
  player.WaitForWindow(W::Window_AllianceRecommend);
  EXPECT_EQ(Offered(player), "Silver Ravens");
}

// Let in while the offer is open, by an application answered meanwhile, the player is offered no
// alliance to join: the server would say they are in one already.
TEST_F(RecommendedAlliances, GoAwayOnceThePlayerIsLetIn) {
  OfferAlliances(player);
  player.LogIn();
  player.WaitForWindow(W::Window_AllianceRecommend);
  player.Give([](sandbox::Player& account) {
    sandbox::JoinSampleAlliance(account, "Iron Wolves");
    account.Send(*sandbox::AllianceRecordOf(account));
  });
  player.Settle();
  ASSERT_TRUE(Model().HasLeague());
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceRecommend));
}

TEST_F(AllianceWindows, JoinsAnOpenAllianceFromItsInfoAndLeavesIt) {
  ViewAlliance(player, "Silver Ravens");
  EXPECT_TRUE(player.SeesText("Moira"));
  EXPECT_FALSE(player.Sees("Rect_JoinButtons/GameButton_Apply"));

  player.Click("Rect_JoinButtons/GameButton_Join");
  player.WaitForWindow(W::Window_Alliance);
  EXPECT_TRUE(player.SeesText("Welcome to Silver Ravens!"));
  EXPECT_EQ(Model().MyAllianceInfo().CurMemberNum, 6);  // Two of them are ranked rivals.
  EXPECT_FALSE(player.Sees("Image_Bg2/OptionButton"));  // A plain member.

  player.Click("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_OK");
  player.Click("Image_Bg2/LeaveButton");
  player.Click("GameButton_Notarize");
  player.WaitForWindow(W::Window_AllianceCreated);
  EXPECT_FALSE(Model().HasLeague());
  EXPECT_FALSE(player.IsOpen(W::Window_Alliance));
}

// The tip names the rank and whose it is: "your alliance" only on the player's own alliance.
TEST_F(AllianceWindows, TheActivityRankTipSaysWhoseRankItIs) {
  // Through the catcher of the tip before: the tap that closes it reaches the button too.
  const auto tap_info = [&] {
    player.ClickAt(ScreenCentreOf(*player.Find("Image_Bg2/GveLevel/Image_Info")));
  };
  ViewAlliance(player, "Silver Ravens");
  for (const auto& [language, tip] :
       {std::pair{"en", "This alliance is a Veteran in the alliance activities."},
        {"de", "Diese Allianz hat in den Allianzaktivitäten den Rang"}}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    tap_info();
    EXPECT_TRUE(player.SeesText(tip)) << language;
    EXPECT_FALSE(player.SeesText("Your alliance")) << language;
    EXPECT_FALSE(player.SeesText("Deine Allianz")) << language;
  }
  PlayerModel::Instance().SetLanguageSetting("en");

  WindowManager::HideWindow(W::Window_AllianceInfo);
  Lead(player);
  player.Open(W::Window_Alliance);
  tap_info();
  EXPECT_TRUE(player.SeesText("Your alliance is a"));
}

// The toast that asks the player to join first does not stand over the alliance they have just
// joined.
TEST_F(AllianceWindows, JoiningClearsTheToastOfTheTimeBefore) {
  ViewAlliance(player, "Silver Ravens");
  player.Click("Image_Bg2/MembersButton");
  ASSERT_TRUE(player.SeesText("Join an alliance to see what each rank may do."));
  player.Click("Rect_JoinButtons/GameButton_Join");
  player.WaitForWindow(W::Window_Alliance);
  EXPECT_TRUE(player.SeesText("Welcome to Silver Ravens!"));
  EXPECT_FALSE(player.SeesText("Join an alliance to see what each rank may do."));
}

// What each rank may do opens from the members "i" of the own alliance only; on another alliance
// that "i" is grey and a tap on it says where to look.
TEST_F(AllianceWindows, TheGreyMembersInfoOfAnotherAllianceSaysWhy) {
  ViewAlliance(player, "Silver Ravens");
  EXPECT_FALSE(player.Find<GameButton>("Image_Bg2/MembersButton")->IsButtonEnable);
  for (const auto& [language, toast] :
       {std::pair{"en", "Join an alliance to see what each rank may do."},
        {"de", "Tritt einer Allianz bei, um zu sehen, was jeder Rang darf."}}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Click("Image_Bg2/MembersButton");
    EXPECT_TRUE(player.SeesText(toast)) << language;
    player.Wait(1.5);
  }
  PlayerModel::Instance().SetLanguageSetting("en");
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceJurisdictionExplain));

  const int64_t other = Model().OtherAllianceInfo().Id;
  WindowManager::HideWindow(W::Window_AllianceInfo);
  Lead(player);
  player.Open(W::Window_AllianceInfo, AllianceInfoParam{.AllianceId = other});
  player.Click("Image_Bg2/MembersButton");
  EXPECT_TRUE(player.SeesText("Your own alliance's page shows what each rank may do."));
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceJurisdictionExplain));

  WindowManager::HideWindow(W::Window_AllianceInfo);
  player.Open(W::Window_Alliance);
  player.Click("Image_Bg2/MembersButton");
  player.WaitForWindow(W::Window_AllianceJurisdictionExplain);
}

// The summary of an alliance writes both its lines at one size, in English and in German, where
// an invitation-only join rule is long: one that shrinks to fit takes the whole summary with it.
TEST(AllianceInfoInEachLanguage, TheSummaryReadsAtOneSize) {
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    Driver player{{}, language};
    player.LogIn();
    ViewAlliance(player, sandbox::Written(language, sandbox::kIronWolves));
    std::vector<float> sizes;
    for (const char* name :
         {"Leader", "Members", "Score", "RequiredTrophies", "Type", "GveLevel/Text"}) {
      const Ref<Label> label = player.Find<Label>(std::string("Image_Bg2/") + name);
      sizes.push_back(label->FontSize() * label->Shown().scale);
    }
    const auto [least, most] = std::ranges::minmax_element(sizes);
    EXPECT_NEAR(*least, *most, 0.5F) << "from " << *least << " to " << *most;
  }
}

TEST_F(AllianceWindows, AppliesOnlyWithEnoughTrophies) {
  SetTrophies(player, 150);
  ViewAlliance(player, "Iron Wolves");
  ASSERT_FALSE(player.Sees("Rect_JoinButtons/GameButton_Join"));
  EXPECT_FALSE(player.Find<GameButton>("Rect_JoinButtons/GameButton_Apply")->IsButtonEnable);
  EXPECT_FALSE(player.SeesText(Tr("alliance_join_error_tips_001")));
  player.Click("Rect_JoinButtons/GameButton_Apply");
  EXPECT_TRUE(player.SeesText(Tr("alliance_join_error_tips_001")));  // Grey, it says why.
  EXPECT_TRUE(player.Server().Requests<msg::CSCanRequest>().empty());

  SetTrophies(player, 200);  // Exactly as many as needed.
  player.Open(W::Window_AllianceInfo,
              AllianceInfoParam{.AllianceId = Model().OtherAllianceInfo().Id});
  player.Click("Rect_JoinButtons/GameButton_Apply");
  player.WaitForWindow(W::Window_AllianceRequestJoin);
  player.Click("GameButton_Send");
  player.WaitFor<msg::SCLeagueRequest>();
  EXPECT_EQ(player.Server().Requests<msg::CSLeagueRequest>().at(0).getContent(),
            "I would like to join your alliance!");
  // Back to the alliance it came from.
  EXPECT_TRUE(player.IsOpen(W::Window_AllianceInfo));
  EXPECT_FALSE(Model().HasLeague());
}

// Iron Wolves' leader is no player: a minute after the application, the player is let in and told
// so once back in the city.
TEST_F(AllianceWindows, AnApplicationToAnAllianceOfStandInsIsAnswered) {
  SetTrophies(player, 200);
  ViewAlliance(player, "Iron Wolves");
  player.Click("Rect_JoinButtons/GameButton_Apply");
  player.WaitForWindow(W::Window_AllianceRequestJoin);
  player.Click("GameButton_Send");
  player.WaitFor<msg::SCLeagueRequest>();
  while (WindowManager::CurrentWindow() != WindowNavigator::kNone) player.Back();
  player.Wait(30);
  EXPECT_FALSE(Model().HasLeague());

  player.Wait(31);
  player.WaitForWindow(W::Window_AllianceTwiceNotarize);
  EXPECT_TRUE(player.SeesText("Welcome to Iron Wolves!"));
  EXPECT_TRUE(Model().HasLeague());
  EXPECT_EQ(Model().MyAllianceInfo().Name, "Iron Wolves");
  // OK leads into the alliance.
  player.Click("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_OK");
  player.WaitForWindow(W::Window_Alliance);
  EXPECT_TRUE(player.SeesText("Garrick"));
}

// An answer, either, takes its application out and the one below comes up under the finger: a quick
// second tap there answers nothing; after a moment the row answers again.
TEST_F(AllianceWindows, ARowThatJustCameUnderTheFingerTakesNoTap) {
  Lead(player);
  player.Give([](sandbox::Player& account) {
    sandbox::AddSampleApplication(account, "Cedric", 880);
    sandbox::AddSampleApplication(account, "Brenna", 640);
    sandbox::AddSampleApplication(account, "Osric", 300);
  });
  player.Open(W::Window_Alliance);
  player.Click("Image_Bg2/OptionButton");
  player.Click("GameButton_Requests");
  player.WaitForWindow(W::Window_AllianceApplyForList);
  const auto answers = [this] {
    return player.Server().Requests<msg::CSLeagueRequestAccept>().size() +
           player.Server().Requests<msg::CSLeagueRequestReject>().size();
  };
  for (const char* answer : {"GameButton_Reject", "GameButton_Accept"}) {
    SCOPED_TRACE(answer);
    const std::string button = std::string("AllianceApplyItem[0]/Answers/") + answer;
    const Vec2 first = ScreenCentreOf(*player.Find(button));
    const size_t before = answers();
    player.Click(button);
    player.WaitFor<msg::SCLeagueUpdate>();
    ASSERT_EQ(answers(), before + 1);
    ASSERT_TRUE(player.Find(button)->IsActiveInTree());  // The next application.
    ExpectAQuickTapTakesNothing(player, first, answers);
    player.Wait(MovedRowTaps::kStillFor);
  }
}

TEST_F(AllianceWindows, TheLeaderAcceptsAnApplicationAndCannotLeaveOthersBehind) {
  Lead(player);
  player.Give(
      [](sandbox::Player& account) { sandbox::AddSampleApplication(account, "Cedric", 880); });
  player.Open(W::Window_Alliance);
  EXPECT_EQ(player.TextOf("Image_Bg2/OptionButton/Num/Text"), "1");

  player.Click("Image_Bg2/OptionButton");
  player.Click("GameButton_Requests");
  player.WaitForWindow(W::Window_AllianceApplyForList);
  EXPECT_TRUE(player.SeesText("Cedric"));
  player.Click("AllianceApplyItem/Answers/GameButton_Accept");
  player.WaitFor<msg::SCLeagueUpdate>();
  EXPECT_TRUE(player.Sees("Text_Empty"));
  EXPECT_EQ(Model().MyAllianceInfo().CurMemberNum, 4);
  EXPECT_EQ(Model().MyAllianceData().GetMemberRequestCount(), 0);
  // The newcomer joins as the application showed them.
  const auto members = Model().MyAllianceData().GetAllianceMemberInfos();
  EXPECT_TRUE(std::ranges::any_of(members, [](const auto& m) { return m->Name == "Cedric"; }));

  player.Click("Window_AllianceApplyForList/Panel/GameButton_Close");
  player.Click("Window_AllianceOption/Panel/GameButton_Close");
  player.Click("Image_Bg2/LeaveButton");
  EXPECT_TRUE(player.Sees("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_OK"));
  EXPECT_FALSE(player.Sees("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_Notarize"));
  EXPECT_TRUE(player.Server().Requests<msg::CSLeagueLeave>().empty());
}

// Those who apply each write their own words, not one line copied under every name.
TEST_F(AllianceWindows, SampleApplicantsWriteWordsOfTheirOwn) {
  Lead(player);
  player.Give([](sandbox::Player& account) {
    sandbox::AddSampleApplication(account, "Cedric", 880);
    sandbox::AddSampleApplication(account, "Dagna", 1210);
  });
  player.Open(W::Window_Alliance);
  const auto requests = Model().MyAllianceData().GetAllianceMemberRequestInfos();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_FALSE(requests[0].RequestDesc.empty());
  EXPECT_NE(requests[0].RequestDesc, requests[1].RequestDesc);
}

TEST_F(AllianceWindows, SettingsAndTheNoticeSendOnlyWhatChanged) {
  Lead(player);
  player.Open(W::Window_AllianceOptionStting);
  const std::string confirm = "Window_AllianceOptionStting/Panel/GameButton_Confirm";
  EXPECT_TRUE(player.Find<GameButton>(confirm)->IsButtonEnable);
  // Cut too short, the name greys the button, and a tap on it says why and sends nothing.
  player.Type("Rect_Name/Input_Name", "Ab");
  EXPECT_FALSE(player.Find<GameButton>(confirm)->IsButtonEnable);
  player.Click(confirm);
  EXPECT_TRUE(player.SeesText("The name is too short."));
  player.Click("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_OK");
  EXPECT_TRUE(player.Server().Requests<msg::CSLeagueChangeSetting>().empty());
  player.Type("Rect_Name/Input_Name", "Golden Gryphons");
  EXPECT_TRUE(player.Find<GameButton>(confirm)->IsButtonEnable);
  player.Click(confirm);
  player.WaitFor<msg::SCLeagueChangeSetting>();
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceOptionStting));
  const msg::CSLeagueChangeSetting renamed =
      player.Server().Requests<msg::CSLeagueChangeSetting>().at(0);
  EXPECT_EQ(renamed.getName(), "Golden Gryphons");
  EXPECT_FALSE(renamed.descriptionSpecified() || renamed.bannerSpecified() ||
               renamed.leagueNoticeSpecified());
  EXPECT_EQ(Model().MyAllianceInfo().Name, "Golden Gryphons");

  player.Open(W::Window_AllianceNotice);
  player.Click("GameButton_Edit");
  player.Type("Rect_Edit/Input_Notice", "Titan at nine!");
  player.Click("Rect_Edit/GameButton_Save");
  player.WaitFor<msg::SCLeagueChangeSetting>();
  const auto noticed = player.Server().Requests<msg::CSLeagueChangeSetting>().at(1);
  EXPECT_EQ(noticed.ShortDebugString(), fmt::format("leagueId: {} leagueNotice: \"Titan at nine!\"",
                                                    Model().MyAllianceInfo().Id));
  EXPECT_EQ(Model().MyAllianceInfo().LeagueNotice, "Titan at nine!");
  EXPECT_TRUE(player.IsOpen(W::Window_AllianceNotice));
}

// A description longer than its field opens on its first line, where a reader begins, also after
// the leader wrote it there and left the window.
TEST_F(AllianceWindows, ALongDescriptionOpensOnItsFirstLine) {
  Lead(player);
  const std::string about =
      "Friendly and active: we welcome new players gladly, hunt the titans together every "
      "evening and stand by each other in war, whatever comes. Come home!";
  player.Open(W::Window_AllianceOptionStting);
  player.Type("Rect_Desc/Input_Desc", about);
  player.Click("Window_AllianceOptionStting/Panel/GameButton_Confirm");
  player.WaitFor<msg::SCLeagueChangeSetting>();
  ASSERT_EQ(Model().MyAllianceInfo().Desc, about);
  player.Settle();
  player.Open(W::Window_AllianceOptionStting);
  const auto shown = player.Find<Label>("Rect_Desc/Input_Desc/Text");
  EXPECT_TRUE(shown->Text().starts_with("Friendly and active")) << shown->Text();
  EXPECT_TRUE(shown->Shown().truncated) << "the field is too small for it, which this test needs";
}

TEST_F(AllianceWindows, TheNoticeBannerLeadsToTheNoticeAndStaysFolded) {
  Lead(player);
  player.Open(W::Window_Alliance);
  player.Click("Rect_Notice/Rect_Content");
  player.WaitForWindow(W::Window_AllianceNotice);
  EXPECT_TRUE(player.SeesText("Hunt the titan before Sunday!"));
  player.Click("Window_AllianceNotice/Panel/GameButton_Close");

  player.Click("Rect_Notice/Rect_Content/GameButton_Close");
  EXPECT_TRUE(player.Sees("Rect_Notice/Rect_Folded"));
  player.Click("Rect_Top/GameButton_Close");
  player.Open(W::Window_Alliance);
  EXPECT_TRUE(player.Sees("Rect_Notice/Rect_Folded"));
  EXPECT_FALSE(player.Sees("Rect_Notice/Rect_Content"));
}

// The notice reads as the leader typed it, in its window and on the banner: its emoji drawn, and
// any mark-up as typed ("<br>" a blank on the one-line banner, as every line break there).
TEST_F(AllianceWindows, TheNoticeShowsAsTypedWithItsEmoji) {
  Lead(player);
  player.Open(W::Window_AllianceNotice);
  player.Click("GameButton_Edit");
  player.Type("Rect_Edit/Input_Notice", "Meet :smile: <color=red>now</color><br>ok <");
  player.Click("Rect_Edit/GameButton_Save");
  player.WaitFor<msg::SCLeagueChangeSetting>();
  const auto count_sprites = [](const Label& label) {
    int sprites = 0;
    for (const StyledChar& each : ParseRichText(label.Text(), {}, ChatEmojiSprites())) {
      sprites += each.sprite ? 1 : 0;
      EXPECT_FALSE(each.style.color) << label.Text();
    }
    return sprites;
  };
  const auto shown = player.Find<Label>("Rect_Show/Scroll View/Viewport/Content/Text_Notice");
  EXPECT_EQ(shown->PlainText(), "Meet  <color=red>now</color><br>ok <");
  EXPECT_EQ(shown->LineCount(), 1);
  EXPECT_EQ(count_sprites(*shown), 1);
  player.Back();
  player.Open(W::Window_Alliance);
  const auto banner = player.Find<Label>("Rect_Notice/Rect_Content/Text_Notice");
  EXPECT_EQ(banner->PlainText(), "Meet  <color=red>now</color> ok <");
  EXPECT_EQ(count_sprites(*banner), 1);
}

TEST_F(AllianceWindows, LabelsAreChosenUpToTheLimitInTheOrderChosen) {
  Lead(player);  // Its labels are 2 and 3.
  player.Open(W::Window_AllianceOptionLabel);
  EXPECT_EQ(player.TextOf("Window_AllianceOptionLabel/Panel/Text_Left"), "Labels left: 1");
  player.Click("Rect_Label/Labels/Item1");
  player.Click("Rect_Label/Labels/Item4");  // Past the limit: nothing.
  EXPECT_EQ(player.TextOf("Window_AllianceOptionLabel/Panel/Text_Left"), "Labels left: 0");
  player.Click("Rect_Label/Labels/Item2");
  player.Click("Rect_Label/Labels/Item4");
  player.Click("Window_AllianceOptionLabel/Panel/GameButton_Confirm");
  player.WaitFor<msg::SCLeagueChangeLabel>();
  const auto sent = player.Server().Requests<msg::CSLeagueChangeLabel>().at(0).getLabels();
  EXPECT_THAT(std::vector<int>(sent.begin(), sent.end()), testing::ElementsAre(3, 1, 4));
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceOptionLabel));
}

TEST_F(AllianceWindows, AMemberRowOpensThePlayersCard) {
  Lead(player);
  const WindowSpy card(W::WINDOW_PLAYERINFO);
  player.Open(W::Window_Alliance);
  player.Click("Rect_Members/Well/Scroll View/Item[0]");
  player.WaitForWindow(W::WINDOW_PLAYERINFO);
  EXPECT_EQ(card.Param<RaidPlayerInfoParam>().OpenRaidPlayerInfoType,
            OpenRaidPlayerInfoType::FromAlliance);
  EXPECT_EQ(card.Param<RaidPlayerInfoParam>().targetId,
            Model().MyAllianceData().GetAllianceMemberInfos().at(0)->Id);
}

TEST_F(AllianceWindows, AnotherAlliancesMemberHasACardToo) {
  ViewAlliance(player, "Silver Ravens");
  player.Click("text=Moira");
  player.WaitForWindow(W::WINDOW_PLAYERINFO);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Rect_Loading"));
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), "Moira");
  EXPECT_EQ(player.TextOf("Text_AllianceName"), "Silver Ravens");
  EXPECT_EQ(player.TextOf("Text_AllianceRank"), "Leader");
  EXPECT_EQ(player.Count("PlayerInfoHeroTroopItem"), 5);
  // The leader, long away, joined before they were last seen.
  const OtherPlayerInfoModel& card = OtherPlayerInfoModel::Instance();
  EXPECT_LT(card.joinTime, card.lastActiveTime);
  EXPECT_NE(player.TextOf("Text_Joined"), "Joined: Just now");
}

// The path to the player's own row in the member list.
std::string OwnMemberRow() {
  const auto members = Model().MyAllianceData().GetAllianceMemberInfos();
  const auto own = std::ranges::find_if(members, [](const auto& each) { return each->IsMySelf(); });
  return "Rect_Members/Well/Scroll View/Item[" + std::to_string(own - members.begin()) + "]";
}

// The alliance names its members as they are called now, not as they were when they joined.
TEST_F(AllianceWindows, ARenamedLeaderIsCalledByTheNewNameAcrossTheAlliance) {
  Lead(player);
  const std::string before = PlayerModel::Instance().Name();
  const std::string after = "Größenwahn Bär";
  player.Click("GameButton_Profile");
  player.Click("GameButton_EditName");
  player.Type("InputField_Name", after);
  player.Click("GameButton_Notarize");
  player.WaitUntil([&] { return PlayerModel::Instance().Name() == after; });

  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "at once");
    if (restarted) player.Restart();
    player.Open(W::Window_Alliance);
    player.Wait(0.5);
    EXPECT_EQ(Model().MyAllianceInfo().LeaderName, after);
    EXPECT_TRUE(player.SeesText(Tr("alliance_main_panel_leader_001", after)));
    EXPECT_EQ(player.TextOf(OwnMemberRow() + "/Text_Name"), after);

    player.Open(W::Window_Rank);
    player.Click("Toggle_Alliance");
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText(Tr("alliance_leader_name_001", after)));
    EXPECT_FALSE(player.SeesText(Tr("alliance_leader_name_001", before)));
    WindowManager::HideWindow(W::Window_Rank);
  }
}

// The player's own row shows them playing, also in a client just started.
TEST_F(AllianceWindows, TheOwnMemberRowIsOnlineAfterARestart) {
  Lead(player);
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "at once");
    if (restarted) player.Restart();
    player.Open(W::Window_Alliance);
    player.Wait(0.5);
    EXPECT_EQ(player.Find<Image>(OwnMemberRow() + "/Image_Online")->GetSprite()->name,
              "Ui_alliance_war_frame_023");
  }
}

// The leaderboard opens the rankings on the alliances, and the raid arena's ranking button on the
// world list, even right after the window was left on the alliances.
TEST_F(AllianceWindows, TheLeaderboardOpensTheRankingsOnTheAlliancesAndLeadsBack) {
  std::string alliance;
  player.Give([&alliance](sandbox::Player& account) {
    sandbox::FoundSampleAlliance(account);
    alliance = sandbox::AllianceNameOf(account);
  });
  player.Open(W::Window_Alliance);
  player.Click("Rect_Top/Toggle_Menu/Content/Item4");
  player.Click("Rect_Alliances/Image/LeaderboardButton");
  player.WaitForWindow(W::Window_Rank);
  player.Settle();
  EXPECT_TRUE(player.Find<Toggle>("Toggle_Alliance")->IsOn());
  EXPECT_FALSE(player.Find<Toggle>("Toggle_Global")->IsOn());
  EXPECT_GT(player.Count("AllianceList/Item"), 1);
  EXPECT_FALSE(player.Sees("List/Item"));
  EXPECT_EQ(player.TextOf("OwnAlliance/mAllianceNameText"), alliance);
  EXPECT_FALSE(player.Sees("Own"));
  EXPECT_FALSE(player.IsOpen(W::Window_Alliance));
  WindowMemoryManager::HideWindow(W::Window_Rank);
  player.WaitForWindow(W::Window_Alliance);

  player.Open(W::WINDOW_RADIS);
  player.Click("gameButton_LeaderBoard");
  player.WaitForWindow(W::Window_Rank);
  player.Settle();
  EXPECT_TRUE(player.Find<Toggle>("Toggle_Global")->IsOn());
  EXPECT_FALSE(player.Find<Toggle>("Toggle_Alliance")->IsOn());
  EXPECT_GT(player.Count("List/Item"), 1);
  EXPECT_FALSE(player.Sees("AllianceList/Item"));
  EXPECT_TRUE(player.Sees("Own"));
  EXPECT_FALSE(player.Sees("OwnAlliance"));
  // The tab chosen then shows its list as ever.
  player.Click("Toggle_Alliance");
  player.Settle();
  EXPECT_GT(player.Count("AllianceList/Item"), 1);
  EXPECT_FALSE(player.Sees("List/Item"));
}

// A window opened from a tab, and left with the back key, leads back to the alliance on that tab.
TEST_F(AllianceWindows, BackLeadsToTheTabAWindowWasOpenedFrom) {
  Lead(player);
  struct Case {
    const char* tab;
    const char* area;
    std::string opener;
    int window;
  };
  const Case cases[] = {
      {"Item2", "Rect_Titans", "Rect_Titans/Scroll View/Item2/GameButton_Attack",
       W::Window_AllianceTitanHunt},
      {"Item2", "Rect_Titans", "Rect_Chat", W::Window_Chat},
      {"Item4", "Rect_Alliances", "Rect_Alliances/Image/LeaderboardButton", W::Window_Rank},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.opener);
    player.Open(W::Window_Alliance, AllianceMenuParam{});  // As the city opens it.
    player.Click(fmt::format("Rect_Top/Toggle_Menu/Content/{}", each.tab));
    player.Click(each.opener);
    player.WaitForWindow(each.window);
    // The alliance's notice comes up over its chat once.
    if (player.IsOpen(W::Window_AllianceNotice)) player.Back();
    player.Back();
    player.WaitForWindow(W::Window_Alliance);
    EXPECT_FALSE(player.IsOpen(each.window));
    EXPECT_TRUE(
        player.Find<Toggle>(fmt::format("Rect_Top/Toggle_Menu/Content/{}", each.tab))->IsOn());
    EXPECT_TRUE(player.Sees(each.area));
    EXPECT_FALSE(player.Sees("Rect_Members"));
    player.Click("Rect_Top/GameButton_Close");
  }
}

TEST_F(AllianceWindows, TheLeaderPromotesAMemberAndIsToldSo) {
  Lead(player);
  const auto members = Model().MyAllianceData().GetAllianceMemberInfos();
  const auto brenna = *std::ranges::find(members, "Brenna", [](const auto& m) { return m->Name; });
  Model().CSLeagueChangeRank(brenna->Id, 3, Model().MyAllianceInfo().Id, AllianceError::Error9);
  player.WaitFor<msg::SCLeagueChangeRank>();
  player.Settle();
  EXPECT_EQ(Model().MyAllianceData().AllianceMemberInfoDict().at(brenna->Id)->Type,
            AllianceMemberType::Elder);
  EXPECT_TRUE(player.SeesText("The member was promoted."));
}

TEST_F(AllianceWindows, AMemberWithoutTheSettingsRightIsToldSo) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account, 3); });
  player.Open(W::Window_AllianceOption);
  player.Click("GameButton_Settings");
  EXPECT_TRUE(player.SeesText("Your rank does not allow that."));
  EXPECT_FALSE(player.IsOpen(W::Window_AllianceOptionStting));
  player.Click("GameButton_Requests");
  player.WaitForWindow(W::Window_AllianceApplyForList);  // An elder may answer applications.
}

TEST_F(AllianceWindows, HuntsTheTitanAsFarAsTheTeam) {
  Lead(player);
  // Before the first attack both lists say so, until attacks come in.
  player.Open(W::Window_AllianceTitanHunt);
  EXPECT_TRUE(player.Sees("Rect_TopAttackers/Text_Empty"));
  EXPECT_TRUE(player.Sees("Rect_Members/Text_Empty"));
  player.Give([](sandbox::Player& account) {
    sandbox::AddSampleTitanAttack(account, "Aldric", 5000);
    sandbox::AddSampleTitanAttack(account, "Brenna", 700);
  });
  EXPECT_FALSE(player.Sees("Rect_TopAttackers/Text_Empty"));
  EXPECT_FALSE(player.Sees("Rect_Members/Text_Empty"));
  // Each attacker shows the face that the member list gives them, not the player's.
  AllianceData& alliance = AllianceModel::Instance().MyAllianceData();
  for (const AllianceTitanEvent& total :
       alliance.AllianceTitanData().GetAllianceTitanDamageList()) {
    const auto member = alliance.AllianceMemberInfoDict().find(total.MemberId);
    ASSERT_NE(member, alliance.AllianceMemberInfoDict().end()) << total.MemberName;
    EXPECT_EQ(total.MemberIconId, member->second->IconId) << total.MemberName;
    if (total.MemberId != PlayerModel::Instance().ID()) {
      EXPECT_NE(total.MemberIconId, PlayerModel::Instance().ImageId()) << total.MemberName;
    }
  }
  player.Click("Rect_Top/GameButton_Close");
  const WindowSpy team(W::Window_EditTeam);
  player.Open(W::Window_Alliance);
  player.Click("Rect_Top/Toggle_Menu/Content/Item2");
  EXPECT_TRUE(player.SeesText("Ember Wyrm"));
  EXPECT_EQ(player.TextOf("Rect_Titans/Scroll View/Item2/Text_Hp"), "54,300/60,000");
  player.Click("Rect_Titans/Scroll View/Item2/GameButton_Attack");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
  EXPECT_TRUE(player.SeesText("1. Aldric"));
  EXPECT_TRUE(player.SeesText("Brenna dealt 700 damage"));

  player.Click("GameButton_Next");
  player.WaitForWindow(W::Window_EditTeam);
  EXPECT_EQ(team.Param<EditTeamParamMain>().OpenEditTeamType, 6);
}

// The alliance's titan stands on the first map, and its shortcut brings the map to it.
TEST_F(AllianceWindows, TheTitanStandsOnTheFirstMapAndTheMapGoesToIt) {
  Lead(player);
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  ASSERT_TRUE(player.Find("Rect_MapList/BossItem/Rect_Root")->IsActive());
  // Above the last pair of chapters, between them.
  const Vec2 titan = player.Find("Rect_MapList/BossItem")->LocalPosition();
  EXPECT_EQ(titan.x, 0);
  EXPECT_GT(titan.y, player.Find("Rect_MapList/ChapterItem24")->LocalPosition().y);
  Notify(ApplicationCMD::WorldMapMoveToTitan);
  player.Wait(1);
  // Where the map comes to rest, the titan and the names of the chapters in sight stand clear of
  // the buttons at the screen's sides.
  std::vector<Rect> sides;
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (const Ref<Node>& button : player.Find(column)->Children()) {
      if (button->IsActiveInTree()) sides.push_back(DrawnPicture(*button));
    }
  }
  ASSERT_GE(sides.size(), 8u);
  const Rect screen = Service<Scene>().Root().CanvasRect();
  const auto apart = [&](const Rect& shown, const std::string& what) {
    for (const Rect& side : sides) {
      EXPECT_TRUE(shown.max.x < side.min.x || shown.min.x > side.max.x ||
                  shown.max.y < side.min.y || shown.min.y > side.max.y)
          << what;
    }
  };
  const Rect marker = DrawnPicture(*player.Find("Rect_MapList/BossItem"));
  EXPECT_EQ(marker.Intersection(screen), marker);
  apart(marker, "the titan");
  int texts = 0;
  for (const Ref<Node>& chapter : player.Find("Rect_MapList")->Children()) {
    if (!chapter->Name().starts_with("ChapterItem")) continue;
    for (const Ref<Label>& text : chapter->GetAllInChildren<Label>()) {
      if (!text->GetNode().IsActiveInTree() || text->PlainText().empty()) continue;
      const Rect drawn = DrawnText(*text);
      if (!drawn.Overlaps(screen)) continue;
      ++texts;
      apart(drawn, text->PlainText());
    }
  }
  EXPECT_GE(texts, 4);
  player.Click("Rect_MapList/BossItem/GameButton_Item");
  player.WaitForWindow(W::Window_AllianceTitanHunt);
}

}  // namespace

// Each tip of an alliance's info, closed with a tap on the page beside it, leaves Join to answer
// the next tap at once.
TEST_F(AllianceWindows, JoinAnswersTheFirstTapAfterATipIsClosed) {
  for (const char* opener : {"Image_Bg2/ScoreButton", "Image_Bg2/GveLevel/Image_Info",
                             "Image_Bg1/Language", "Image_Bg2/MembersButton"}) {
    ViewAlliance(player, "Silver Ravens");
    const Vec2 join = ScreenCentreOf(*player.Find("Rect_JoinButtons/GameButton_Join"));
    player.Click(opener);
    player.Wait(1);
    TapAtOnce(player, ScreenCentreOf(*player.Find("Image_Bg1/Desc")));
    player.Wait(0.6);
    TapAtOnce(player, join);
    player.Wait(1.5);
    EXPECT_TRUE(player.IsOpen(W::Window_Alliance)) << opener;
    EXPECT_TRUE(Model().HasLeague()) << opener;
    if (!Model().HasLeague()) continue;
    AllianceModel::CSLeagueLeave(Model().MyAllianceInfo().Id);
    player.Settle();
    while (WindowManager::CurrentWindow() > 0) {
      WindowManager::HideWindow(WindowManager::CurrentWindow());
      player.Settle();
    }
  }
}
