/*
 * Feeds ActivityModel the messages that a server would send and checks what it then reports about
 * calendar gifts, the tarot and the reward picks kept in Preferences. Small helpers build the
 * messages, and a test often sends one again with a field or two changed. The model is a singleton
 * that carries its state from call to call, so the order of steps within a test matters.
 * SessionReset::Run is what makes it forget, which the last two tests rely on.
 */
#include <gmock/gmock.h>

#include "activities/model/activity_model.h"
#include "activities/season_pass/battle_pass_model.h"
#include "core/application_cmd.h"
#include "core/session_reset.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "tests/support/played_game.h"

namespace {

using Activities = PlayedGame;
using ::testing::ElementsAre;

ActivityModel& Model() { return ActivityModel::Instance(); }

// By the expectations below, statuses 2 and 3 make a day open, while 1 and 5 do not.
msg::DDailyGrid Grid(int num, int status, int sn = 0) {
  msg::DDailyGrid grid;
  grid.setNum(num);
  grid.setStatus(status);
  grid.setSn(sn);
  return grid;
}

// Gives -1 when no day is today's; the grids in these tests have positive numbers, so the two
// cannot be confused.
int TodaySn(ActivityType type) {
  const ActivityModel::Grid today = Model().TodayGrid(type);
  return today ? today->getSn() : -1;
}

TEST_F(Activities, TodayIsTheFirstOpenDayAndUpdatesMoveItWithinTheirKind) {
  constexpr auto kCommon = ActivityType::CommonCalendarGift;
  constexpr auto kChristmas = ActivityType::ChristmasGift;
  // 5 is the activity's own number and 1003 its kind. Both days have status 1, so there is no
  // today yet.
  Model().OnSCCalendarGiftInit(5, 1003, 0, {Grid(1, 1, 11), Grid(2, 1, 12)});
  EXPECT_EQ(TodaySn(kCommon), -1);
  // Both days are open, with statuses 3 and 2, and the earlier one is today.
  Model().OnSCCalendarGiftInit(6, 1001, 0, {Grid(1, 3, 21), Grid(2, 2, 22)});
  EXPECT_EQ(TodaySn(kChristmas), 21);

  // An update names its kind, drops grids it does not know, and never grows the calendar.
  Model().OnSCCalendarGiftUpdate(1003, {Grid(2, 2, 12), Grid(9, 2, 99)});
  EXPECT_EQ(TodaySn(kCommon), 12);
  EXPECT_EQ(Model().Grids(kCommon)->size(), 2U);
  EXPECT_EQ(TodaySn(kChristmas), 21);

  // Without an open day the last one stays.
  Model().OnSCCalendarGiftUpdate(1003, {Grid(2, 5, 12)});
  EXPECT_EQ(TodaySn(kCommon), 12);
  EXPECT_EQ(Model().TodayGrid(kCommon)->getStatus(), ActivityModel::Today);

  // Closing goes by the activity's number, here 6, not by its kind. It zeroes the end time but
  // leaves the grids in place.
  Model().OnSCActivityClose(6);
  EXPECT_EQ(Model().calendarGiftEndTimeDic.at(kChristmas).calendarGiftEndTime, 0);
  EXPECT_EQ(Model().Grids(kChristmas)->size(), 2U);

  const std::pair<int, GiftType> gifts[] = {{1001, GiftType::ChristmasGift},
                                            {1003, GiftType::CalendarGift},
                                            {1005, GiftType::AnniversaryGift},
                                            {4000, GiftType::AllianceCalendarGift},
                                            {1002, GiftType::None}};
  for (const auto& [kind, gift] : gifts)
    EXPECT_EQ(ActivityModel::GetGiftType(static_cast<ActivityType>(kind)), gift) << kind;
}

// A pool that allows `count` picks among `sns`. The items share one bonus, so only their numbers
// tell them apart.
msg::DActivityTarotRewardPoolConf Group(int group, int count, std::vector<int> sns) {
  msg::DActivityTarotRewardPoolConf pool;
  pool.setGroup(group);
  pool.setSelectCount(count);
  for (const int sn : sns) {
    auto& item = *pool.add_items();
    item.setSn(sn);
    item.setBonusType(1);
    item.setBonusSn(2);
    item.setBonusAmount(100);
    item.setBlink(0);
    item.setWeight(1);
  }
  return pool;
}

// A running tarot with nothing picked yet. It allows five flops, and offers one pick from 11 and
// 12 and two from 21, 22 and 23. Both end times lie an hour ahead of the model's own clock, not
// the device's, so they hold wherever that clock stands.
msg::SCActivityTarotInit TarotInit() {
  msg::SCActivityTarotInit init;
  msg::DActivityTarotConf& conf = *init.mutable_tarotconf();
  conf.setSn(8);
  conf.setEndTime(PlayerInfoModel::Instance().CurrentTimestampMiSecond() + 3'600'000);
  conf.setFlopCount(5);
  for (const auto& [type, count] : {std::pair{1, 2}, std::pair{2, 3}}) {
    auto& flop = *conf.add_flopconf();
    flop.setFlopType(type);
    flop.setFlopCount(count);
  }
  // Sent out of order, while the model is expected to list them as 100, 200, 500. The 250 diamonds
  // gained below finish the first two.
  for (const int count : {500, 100, 200}) {
    auto& task = *conf.add_diamondtaskconf();
    task.setTaskSn(count);
    task.setTaskType(1);
    task.setCount(count);
  }
  *conf.add_poolconfs() = Group(1, 1, {11, 12});
  *conf.add_poolconfs() = Group(2, 2, {21, 22, 23});
  msg::DActivityTarot& tarot = *init.mutable_tarot();
  tarot.setDayEndTime(PlayerInfoModel::Instance().CurrentTimestampMiSecond() + 3'600'000);
  tarot.setIsStart(1);
  tarot.setUseFlopCount(0);
  tarot.setCostKeys(0);
  tarot.setGainKeys(0);
  tarot.setDayGainDiamond(250);
  tarot.setBroadCount(0);
  return init;
}

TEST_F(Activities, TheTarotKeepsItsConfigurationAndCountsKeysLeft) {
  msg::SCActivityTarotInit init = TarotInit();
  // Chosen but not started: no pick shows None whatever isStart says.
  Model().SCActivityTarotInit(init);
  EXPECT_EQ(Model().tarotState, ActivityModel::TarotState::None);
  EXPECT_FALSE(Model().isOnlyAd);
  EXPECT_EQ(Model().sumPlayAdvertCount, 2);
  EXPECT_THAT(Model().diamondTaskList, ElementsAre(100, 200, 500));
  EXPECT_EQ(Model().FinishedDiamondTasks(), 2);
  EXPECT_EQ(Model().GetRewardConfig(22)->getBonusAmount(), 100);
  EXPECT_FALSE(Model().GetRewardConfig(99));

  // The picks come back in descending numeric order, which is neither the order sent nor its
  // reverse. With picks present, isStart now takes effect and the state becomes Start.
  for (const int sn : {3, 10, 7}) init.mutable_tarot()->add_selectsns(sn);
  init.mutable_tarot()->setGainKeys(2);
  init.mutable_tarot()->setCostKeys(2);
  Model().SCActivityTarotInit(init);
  EXPECT_EQ(Model().tarotState, ActivityModel::TarotState::Start);
  EXPECT_THAT(Model().selectSns, ElementsAre(10, 7, 3));
  // Both gained keys are spent.
  EXPECT_FALSE(Model().TarotCanFlop());
  // Three keys gained less two spent leaves one, enough for a flop.
  init.mutable_tarot()->setGainKeys(3);
  Model().SCActivityTarotInit(init);
  EXPECT_TRUE(Model().TarotCanFlop());
  // A key is still left, but all five flops of the configuration are used.
  init.mutable_tarot()->setUseFlopCount(5);
  Model().SCActivityTarotInit(init);
  EXPECT_FALSE(Model().TarotCanFlop());

  // Videos: a cool-down with a whole second left holds them back.
  const int64_t now_ms = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
  // 1500 ms holds one whole second and blocks; 900 ms holds none and does not. now_ms is built
  // from whole seconds, so the fraction of the current second cannot shift these cases.
  const std::pair<int64_t, bool> cool_downs[] = {{1500, false}, {900, true}, {-5000, true}};
  for (const auto& [left, can] : cool_downs) {
    Model().tarotAdEndTime = now_ms + left;
    EXPECT_EQ(Model().TarotCanAd(), can) << left;
  }
  // This reaches sumPlayAdvertCount, so videos stop although the loop's last case left the
  // cool-down over.
  Model().currentPlayAdvertCount = 2;
  EXPECT_FALSE(Model().TarotCanAd());
}

TEST_F(Activities, TheTarotChoiceSurvivesInPreferencesAndDropsWhatNoGroupOffers) {
  // Kept on the device from an earlier session.
  const std::string key = Format("TarotSelectReward_{0}", PlayerModel::Instance().ID());
  // The unreadable entry and the repeated 12 are skipped on reading. The key contains the player's
  // ID, which keeps the picks of accounts on one device apart.
  Service<Preferences>().SetString(key, "12,abc,12,7");
  EXPECT_THAT(Model().GetSelectRewardList(), ElementsAre(12, 7));
  Model().SCActivityTarotInit(TarotInit());

  // Picks are stored without regard to a group's limit, so all four are added behind 12 and 7.
  // Setting 21 a second time changes nothing.
  for (const int sn : {11, 21, 22, 23}) Model().SetSelectRewardList(1, sn);
  Model().SetSelectRewardList(1, 21);
  EXPECT_EQ(Service<Preferences>().GetString(key), "12,7,11,21,22,23");
  // 7 is offered by no group, 11 is one too many for group 1, and 23 for group 2.
  Model().DropUnofferedSelections();
  EXPECT_THAT(Model().GetSelectRewardList(), ElementsAre(12, 21, 22));
  EXPECT_EQ(Service<Preferences>().GetString(key), "12,21,22");

  // Under activity number 8, from the message, the check keeps the picks. Under 9 it empties both
  // the list and the stored text.
  Model().CheckSelectRewardTime();
  EXPECT_EQ(Model().GetSelectRewardList().size(), 3U);
  Model().tarotActivitySn = 9;
  Model().CheckSelectRewardTime();
  EXPECT_TRUE(Model().GetSelectRewardList().empty());
  EXPECT_EQ(Service<Preferences>().GetString(key), "");
}

// At login the server's last choice takes the place of what the device stored; what is picked in
// the session and not yet sent stays beside a later one.
TEST_F(Activities, TheServersLastChoiceReplacesTheStoredPicks) {
  const std::string key = Format("TarotSelectReward_{0}", PlayerModel::Instance().ID());
  Service<Preferences>().SetString(key, "12,7");
  msg::SCActivityTarotInit init = TarotInit();
  // Unlike selectSns above, this list keeps the order in which it was sent.
  for (const int sn : {21, 11}) init.addSelectSns(sn);
  Model().SCActivityTarotInit(init);
  EXPECT_THAT(Model().GetSelectRewardList(), ElementsAre(21, 11));
  EXPECT_EQ(Service<Preferences>().GetString(key), "21,11");

  Model().SetSelectRewardList(1, 22);
  Model().SCActivityTarotInit(init);
  EXPECT_THAT(Model().GetSelectRewardList(), ElementsAre(21, 11, 22));

  // No last choice empties the stored picks; those of the session stay.
  Model().SCActivityTarotInit(TarotInit());
  EXPECT_EQ(Service<Preferences>().GetString(key), "");
  EXPECT_THAT(Model().GetSelectRewardList(), ElementsAre(21, 11, 22));
  // After the reset the next message counts as a fresh login, so the stored 12 and 7 give way to
  // an empty last choice, and the session's 22 is gone too.
  SessionReset::Run();
  Service<Preferences>().SetString(key, "12,7");
  Model().SCActivityTarotInit(TarotInit());
  EXPECT_TRUE(Model().GetSelectRewardList().empty());
}

// Another account must not find this one's calendars, tarot or season.
TEST_F(Activities, AnEndedSessionForgetsThem) {
  // Everything is filled first; otherwise the checks after the reset could pass without it having
  // cleared anything.
  Model().OnSCCalendarGiftInit(5, 1003, 0, {Grid(1, 2, 11)});
  Model().SCActivityTarotInit(TarotInit());
  BattlePassModel::Instance().OnSCActivityBattlepassInit(msg::SCActivityBattlepassInit());
  SessionReset::Run();
  EXPECT_EQ(Model().Grids(ActivityType::CommonCalendarGift), nullptr);
  EXPECT_EQ(Model().tarotEndTime, 0);
  EXPECT_EQ(BattlePassModel::Instance().BattlePassData(), nullptr);
}

}  // namespace
