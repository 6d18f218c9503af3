#include <gmock/gmock.h>

#include "activities/sign_in/sign_in_model.h"
#include "campaign/model/world_map_model.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/text/label.h"
#include "net/message_handler.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/activity_stages.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/gifts.pb.h"
#include "protocol/msg_def.h"
#include "tests/support/day_counts.h"
#include "tests/support/played_game.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using DailySignIn = PlayedGame;
using Status = SignInModel::Status;

constexpr int kList = WindowType::Window_SignIn;
constexpr int kPopUp = WindowType::Window_SignInPop;
constexpr int kRewardWindow = WindowType::Window_SummonBoxGetReward;

SignInModel& Model() { return SignInModel::Instance(); }
int64_t Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

msg::DSevenDailyInfo Day(int sn, int status, int64_t param = 0) {
  msg::DSevenDailyInfo day;
  day.setSn(sn);
  day.setDroppId(700 + sn);
  day.setStatus(status);
  day.setParam(param);
  return day;
}

msg::SCSevenDailyInit Week(std::vector<msg::DSevenDailyInfo> days) {
  msg::SCSevenDailyInit init;
  for (const msg::DSevenDailyInfo& day : days) *init.add_infos() = day;
  return init;
}

int SnOf(const SignInModel::Day& day) { return day ? day->getSn() : 0; }

void SetSwitch(std::string value) {
  ApplicationModel::Instance().SetSwitch({{"seven_daily_open", std::move(value)}});
}

std::string CellOf(int index) { return fmt::format("ScrollView/Item[{}]", index); }

TEST_F(DailySignIn, TheOpenDayComesBeforeTheOneCountingDownAndOpeningIsInclusive) {
  const int64_t now_ms = Now() * 1000;
  struct Case {
    std::vector<msg::DSevenDailyInfo> days;
    int can_fetch, in_one_day, next;
  };
  const Case cases[] = {
      {{Day(1, Status::Got), Day(2, Status::Ready, now_ms), Day(3, Status::Ready, now_ms + 1000)},
       2,
       3,
       2},
      {{Day(1, Status::Got), Day(2, Status::Ready, now_ms + 1000), Day(3, Status::Locked)},
       0,
       2,
       2},
      {{Day(1, Status::Got), Day(2, Status::Locked)}, 0, 0, 0},
      // Milliseconds are truncated: 999 past the second is still that second.
      {{Day(1, Status::Ready, now_ms + 999)}, 1, 0, 1},
  };
  for (const Case& each : cases) {
    Model().SetSevenDailyInfos(Week(each.days));
    EXPECT_EQ(SnOf(Model().GetCanFetchDailyInfo()), each.can_fetch);
    EXPECT_EQ(SnOf(Model().GetCanFetchDailyInfoInOneDay()), each.in_one_day);
    EXPECT_EQ(SnOf(Model().GetNextDailyInfo()), each.next);
  }
  EXPECT_EQ(SignInModel::OpeningSecond(Day(1, Status::Ready, 86'399'999)), 86'399);
}

TEST_F(DailySignIn, ThePopUpIsQueuedOnlyWhileTheSwitchTheCampaignAndTheDaysAllow) {
  const auto week_with = [](int claimed) {
    std::vector<msg::DSevenDailyInfo> days;
    for (int sn = 1; sn <= SignInModel::kDays; ++sn)
      days.push_back(Day(sn, sn <= claimed ? Status::Got : Status::Ready));
    return Week(days);
  };
  struct Case {
    std::string switch_value;
    int passed_level, claimed;
    bool can_sign;
  };
  const Case cases[] = {
      {"1", 10105, 6, true},  {"1", 10105, 7, false}, {"1", 10104, 0, false},
      {"0", 10105, 0, false}, {"", 10105, 0, false},
  };
  for (const Case& each : cases) {
    SetSwitch(each.switch_value);
    WorldMapModel::Instance().SCStageLevelInfoInit(msg::SCStageLevelInfoInit());
    WorldMapModel::Instance().SetPassLevel(each.passed_level);
    Model().SetSevenDailyInfos(week_with(each.claimed));
    EXPECT_EQ(Model().CanSign(), each.can_sign) << each.switch_value << " " << each.passed_level;
  }
  Model().SetSevenDailyInfos(Week({}));
  EXPECT_FALSE(Model().CanSign());

  SetSwitch("1");
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::SevenSignIn);
  player.Push(week_with(2));
  EXPECT_TRUE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::SevenSignIn));
}

TEST_F(DailySignIn, AnUpdateChangesHeldDaysInPlaceAndAppendsNewOnes) {
  Model().ClearData();
  Model().SetSevenDailyInfos(Week({Day(1, Status::Ready), Day(2, Status::Locked)}));
  player.Step();  // The main menu's badge hears this one.
  const SignInModel::Day first = Model().SevenDailyInfos()->at(0);
  std::vector<std::string> heard;
  const Owner owner = Owner::Forever();
  Listen<std::vector<msg::DSevenDailyInfo>>(
      ApplicationCMD::UPDATE_DAILY_INFO,
      {owner, [&](const std::vector<msg::DSevenDailyInfo>& mods) {
         heard.push_back(fmt::format("info {}", mods.size()));
       }});
  Listen(ApplicationCMD::UPDATE_DAILY_REDDOT, {owner, [&] { heard.emplace_back("dot"); }});

  Model().UpdateSevenDailyInfos({Day(1, Status::Got), Day(8, Status::Locked)});
  player.Step();
  EXPECT_EQ(first->getStatus(), Status::Got);
  ASSERT_EQ(Model().SevenDailyInfos()->size(), 3U);
  EXPECT_EQ(Model().SevenDailyInfos()->back()->getSn(), 8);
  EXPECT_THAT(heard, testing::ElementsAre("info 2", "dot"));

  Model().ClearData();
  ASSERT_NE(Model().SevenDailyInfos(), nullptr);
  EXPECT_TRUE(Model().SevenDailyInfos()->empty());
}

TEST_F(DailySignIn, ClaimingTheOpenDayShowsTheRewardAndTheNextDayOpensAtMidnight) {
  player.Click("GameButton_sign_in");
  player.WaitForWindow(kList);
  EXPECT_TRUE(player.CanClick(CellOf(0) + "/GameButton_Fetch"));
  EXPECT_EQ(player.TextOf(CellOf(3) + "/Text_State"), "Opens in 3d");

  player.Click(CellOf(0) + "/GameButton_Fetch");
  player.WaitForWindow(kRewardWindow);
  WindowManager::HideWindow(kRewardWindow);
  player.Settle();
  EXPECT_TRUE(player.Sees(CellOf(0) + "/Mask"));
  EXPECT_EQ(player.TextOf(CellOf(0) + "/Text_Got"), "Claimed");
  const Ref<GameButton> second = player.Find<GameButton>(CellOf(1) + "/GameButton_Fetch");
  EXPECT_FALSE(second->IsButtonEnable);
  EXPECT_NE(player.TextOf(CellOf(1) + "/Text_State"), "Claim");
  // A later day is as far off as before the claim: its count includes the wait for the next one.
  EXPECT_EQ(player.TextOf(CellOf(3) + "/Text_State"), "Opens in 3d");

  // The next day opens at the server's midnight.
  EXPECT_EQ(SignInModel::OpeningSecond(*Model().SevenDailyInfos()->at(1)) % 86'400, 0);

  // The count-down turns into the claim without a word from the server.
  constexpr int kSecondsLeft = 3'700;
  msg::SCSevenDailyUpdate soon;
  *soon.add_mods() = Day(2, Status::Ready, (Now() + kSecondsLeft) * 1000);
  player.Push(soon);
  EXPECT_THAT(player.TextOf(CellOf(1) + "/Text_State"), testing::StartsWith("1h 01m"));
  // A tip in between changes nothing: tapped, the grey day only says it is not open yet.
  player.Click(CellOf(1) + "/GameButton_Fetch");
  EXPECT_TRUE(player.SeesText(Tr("signIn7_19")));
  // The cells look at the clock on every 30th frame, and a long wait plays long frames, so the
  // opening second is followed by 30 short frames.
  player.Wait(kSecondsLeft + 1);
  for (int frame = 0; frame < 30; ++frame) player.Step();
  EXPECT_TRUE(second->IsButtonEnable);
  EXPECT_EQ(player.TextOf(CellOf(1) + "/Text_State"), "Claim");
  EXPECT_EQ(player.TextOf(CellOf(3) + "/Text_State"), "Opens in 2d");
  // A day not open yet is grey; tapped, it says why and claims nothing.
  player.ScrollTo("ScrollView", CellOf(3) + "/GameButton_Fetch");
  player.Click(CellOf(3) + "/GameButton_Fetch");
  EXPECT_TRUE(player.SeesText(Tr("signIn7_19")));
  EXPECT_EQ(player.Server().Requests<msg::CSObtainSevenDailyReward>().size(), 1);
}

// A claimed day shows a label in its button's place; tapped, it says so and claims nothing.
TEST_F(DailySignIn, AClaimedDaysLabelSaysItIsClaimed) {
  Model().SetSevenDailyInfos(Week({Day(1, Status::Got), Day(2, Status::Ready)}));
  player.Open(kList);
  EXPECT_EQ(player.TextOf(CellOf(0) + "/Text_Got"), "Claimed");
  player.Click(CellOf(0) + "/Text_Got");
  EXPECT_TRUE(player.SeesText("You have already claimed this day's gift."));
  EXPECT_TRUE(player.Server().Requests<msg::CSObtainSevenDailyReward>().empty());
}

// The gem cell stands larger than the others, but every count of a day reads in one size, on one
// line with the others.
TEST_F(DailySignIn, EveryCountOfADayIsDrawnInOneSize) {
  Model().SetSevenDailyInfos(Week({Day(1, Status::Ready), Day(2, Status::Locked)}));
  player.Open(kList);
  ExpectCountsOfADayAlike(player.Find(CellOf(0) + "/Rect_Awards")->Children());
}

// A day's caption, "Claim" or the wait, reads in the type of the game's other buttons, in both
// languages, however long the wait.
TEST_F(DailySignIn, EveryDaysCaptionReadsInTheTypeOfAButton) {
  constexpr float kButtonType = 42;  // The theme's button captions.
  std::vector<msg::DSevenDailyInfo> days{Day(1, Status::Ready)};
  for (int sn = 2; sn <= SignInModel::kDays; ++sn) days.push_back(Day(sn, Status::Locked));
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    Model().SetSevenDailyInfos(Week(days));
    player.Open(kList);
    player.Settle();
    for (int cell = 0; cell < 3; ++cell) {
      const Ref<Label> caption = player.Find<Label>(CellOf(cell) + "/Text_State");
      EXPECT_NEAR(caption->FontSize() * caption->Shown().scale, kButtonType, 1)
          << language << " " << caption->PlainText();
    }
    player.Back();
  }
}

TEST_F(DailySignIn, ThePopUpCountsTheClaimedDaysAndLeadsToTheList) {
  Model().SetSevenDailyInfos(
      Week({Day(1, Status::Got), Day(2, Status::Got), Day(3, Status::Ready)}));
  player.Open(kPopUp);
  EXPECT_EQ(player.TextOf("txt_stock"), "Days claimed: 2/7");
  player.Click("btn_confirm");
  player.WaitForWindow(kList);
}

// The same handler binds the beginner quest's pushes, whose bodies are the script layer's.
TEST_F(DailySignIn, TheBeginnerQuestPushesReachTheScriptLayersSlots) {
  std::vector<int> seen;
  for (const int id : {int(MsgDef::SCBeginnerQuestInit), int(MsgDef::SCBeginnerQuestUpdate)})
    IMessageHandler::Replace(id, {Owner::Forever(), [&seen, id] {
                                    seen.push_back(id);
                                    return true;
                                  }});
  msg::SCBeginnerQuestInit init;
  init.setFinishTime(Now() + 3600);
  player.Push(init);
  player.Push(msg::SCBeginnerQuestUpdate());
  player.WaitUntil([&] { return seen.size() == 2; }, "both pushes");
  for (const int id : {int(MsgDef::SCBeginnerQuestInit), int(MsgDef::SCBeginnerQuestUpdate)})
    IMessageHandler::Replace(id, nullptr);
  EXPECT_THAT(seen,
              testing::ElementsAre(MsgDef::SCBeginnerQuestInit, MsgDef::SCBeginnerQuestUpdate));
}

}  // namespace
