/*
 * Checks how the season pass model turns server messages into level records, quest lists and badge
 * counts, first with hand-built pushes and then against the sandbox server. LevelConf and
 * QuestConf make single configuration records, and Season joins them with claims and quest
 * progress into a start push. The hand-built messages go to the shared model directly or are
 * pushed through the player, after which the tests read the season's data and the red dots. An
 * update carries only changes, so a start push comes before it. The last two tests start from a
 * cleared first chapter, send requests and wait for the answers before reading the model.
 */
#include <gmock/gmock.h>

#include "activities/season_pass/battle_pass_model.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/battle_pass.pb.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/player.pb.h"
#include "protocol/summon.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/units.h"
#include "summon/model/summon_model.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"

namespace {

using SeasonPass = PlayedGame;

// Season times are in milliseconds, like NowMs: 60 * 60 * 1000.
constexpr int64_t kHourMs = 3'600'000;

// The model is one shared instance, so a push builds on or replaces what the push before it left
// there.
BattlePassModel& Pass() { return BattlePassModel::Instance(); }
int64_t NowMs() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }

// A free_type of 0 makes a level without a free reward, while the paid reward is the same on every
// level. A season at level 3 therefore has a paid reward on each of its three reached levels.
msg::DActivityBattlepassLevelConf LevelConf(int level, int free_type, int review = 0) {
  msg::DActivityBattlepassLevelConf conf;
  conf.setLevel(level);
  conf.setReqExp(100);
  conf.setFreePassRewardType(free_type);
  conf.setFreePassRewardId(4001);
  conf.setFreePassRewardCount(1);
  conf.setBattlePassRewardType(2);
  conf.setBattlePassRewardId(5001);
  conf.setBattlePassRewardCount(1);
  conf.setReviewLevel(review);
  conf.setReqGemsPerExp(0.5F);
  conf.setFreePassUIFlag(0);
  conf.setBattlePassUIFlag(0);
  return conf;
}

// The target set here and the progress in the season's quest records arrive separately and are
// matched by serial: quest 11 counts as done because its progress of 5 meets the target of 5 given
// here.
msg::DActivityBattlepassQuestConf QuestConf(int sn, int type, int target) {
  msg::DActivityBattlepassQuestConf conf;
  conf.setSn(sn);
  conf.setType(type);
  conf.setObjectiveValue(target);
  conf.setRewardExpCount(50);
  for (auto* text : {conf.mutable_icon(), conf.mutable_name(), conf.mutable_description(),
                     conf.mutable_objectiveparam1(), conf.mutable_objectiveparam2()}) {
    *text = "";
  }
  conf.setUiFlag(0);
  conf.setNextQuestId(0);
  conf.setObjectiveType(1);
  return conf;
}

// A running season at level 3 whose levels 1 to 4 have records.
msg::SCActivityBattlepassInit Season(int pay_flag) {
  msg::SCActivityBattlepassInit init;
  init.setSn(1);
  // The bounds lie an hour to either side of the present, so the season is running however long
  // the test takes within that hour.
  init.setStartTime(NowMs() - kHourMs);
  init.setEndTime(NowMs() + kHourMs);
  msg::DActivityBattlepass& pass = *init.mutable_battlepass();
  pass.setPayFlag(pay_flag);
  pass.setLevel(3);
  pass.setExp(40);
  // Pairs of level and claim flag. Only level 1 has its free reward claimed; level 4 has no claim
  // record and gets its entry from the configuration alone.
  const std::pair<int, int> claims[] = {{1, 1}, {2, 0}, {3, 0}};
  for (const auto& [level, flag] : claims) {
    auto& claim = *pass.add_rewardinfo();
    claim.setLevel(level);
    claim.setFlag(flag);
  }
  // Progress at the target with flag 0 is a quest done but not yet collected, the state that the
  // quest badge counts.
  auto& done = *pass.add_questinfo();
  done.setQuestSn(11);
  done.setProcess(5);
  done.setFlag(0);
  msg::DActivityBattlepassConf& conf = *init.mutable_battlepassconf();
  conf.setBattlepassSn(7);
  conf.mutable_tempconf()->setName("pass_name");
  conf.mutable_tempconf()->setSubname("");
  conf.mutable_tempconf()->setIcon("");
  // Level 2 has no free reward; level 4 is not reached yet.
  for (const auto& level :
       {LevelConf(1, 1, 10), LevelConf(2, 0, 20), LevelConf(3, 1, 20), LevelConf(4, 1, 30)}) {
    *conf.add_levelconfs() = level;
  }
  *conf.add_questconfs() = QuestConf(12, BattlepassQuestInfo::kDailyQuest, 5);
  *conf.add_questconfs() = QuestConf(11, BattlepassQuestInfo::kDailyQuest, 5);
  *conf.add_questconfs() = QuestConf(21, BattlepassQuestInfo::kMainQuest, 1);
  return init;
}

TEST_F(SeasonPass, AStartPushMergesClaimsIntoTheLevelTableAndCountsTheBadge) {
  Pass().OnSCActivityBattlepassInit(Season(0));
  ::BattlePassData& data = *Pass().BattlePassData();
  // The id is the configuration's serial, 7, and not the serial 1 of the start push itself.
  EXPECT_EQ(data.Id, 7);
  EXPECT_EQ(data.BattlepassTemplate.Name, "pass_name");
  const BattlePassData::LevelRecord first = data.GetBattlepassLevelInfo(1);
  EXPECT_EQ(first->Flag, BattlepassLevelInfo::kFreeClaimed);
  EXPECT_EQ(first->FreePassRewardId, 4001);
  EXPECT_EQ(data.LastBattlepassLevelInfo()->Level, 4);

  const std::vector<BattlePassData::Quest> daily =
      Pass().GetBattlepassQuestInfos(BattlepassQuestInfo::kDailyQuest);
  ASSERT_EQ(daily.size(), 2U);
  // Quest 12 is configured ahead of quest 11, so the list does not simply follow the order of the
  // configurations.
  EXPECT_EQ(daily[0]->Sn, 11);
  EXPECT_EQ(daily[0]->Process, 5);

  // Quest 11 is done; of the reached levels only 3 has an unclaimed free reward.
  EXPECT_EQ(data.GetQuestRedPoint(), 1);
  EXPECT_EQ(data.GetLevelRewardRedPoint(), 1);
  // The entry's badge is the sum of both counts: one quest and one level.
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::BattlePass), 2);

  // Bought, level 1's paid reward and level 2's count too.
  Pass().OnSCActivityBattlepassInit(Season(BattlePassModel::kPaid));
  EXPECT_TRUE(Pass().IsPayFlag());
  // Levels are counted, not rewards: level 3 has both its free and its paid reward waiting but
  // adds only one to the total of 3.
  EXPECT_EQ(Pass().BattlePassData()->GetLevelRewardRedPoint(), 3);
  // The flag has to equal kPaid; another nonzero value such as 2 does not count as bought.
  Pass().OnSCActivityBattlepassInit(Season(2));
  EXPECT_FALSE(Pass().IsPayFlag());
}

// The claims come first and make records of their own; the top level is still the last one.
TEST_F(SeasonPass, TheTopLevelIsTheHighestConfiguredOneAfterEveryStartPush) {
  msg::SCActivityBattlepassInit init = Season(0);
  auto& claim = *init.mutable_battlepass()->add_rewardinfo();
  claim.setLevel(4);
  claim.setFlag(1);
  Pass().OnSCActivityBattlepassInit(init);
  EXPECT_EQ(Pass().BattlePassData()->LastBattlepassLevelInfo()->Level, 4);

  // The claims still name levels 1 to 4, but without a configured level there is no top one. The
  // null also shows that the 4 of the push before is not carried over.
  init.mutable_battlepassconf()->clear_levelconfs();
  Pass().OnSCActivityBattlepassInit(init);
  EXPECT_EQ(Pass().BattlePassData()->LastBattlepassLevelInfo(), nullptr);
}

TEST_F(SeasonPass, AtTheSeasonsEndOnlyLevelRewardsStillCount) {
  msg::SCActivityBattlepassInit init = Season(0);
  // The end is the present millisecond, so by the time the counts are read the clock stands at or
  // past it and the season is over. Level 3's free reward can still be counted then, but quest 11
  // cannot.
  init.setEndTime(NowMs());
  Pass().OnSCActivityBattlepassInit(init);
  EXPECT_EQ(Pass().BattlePassData()->GetQuestRedPoint(), 0);
  EXPECT_EQ(Pass().BattlePassData()->GetLevelRewardRedPoint(), 1);

  // A season that starts an hour from now counts nothing, not even the level reward that still
  // counted after the end.
  init.setStartTime(NowMs() + kHourMs);
  init.setEndTime(NowMs() + 2 * kHourMs);
  Pass().OnSCActivityBattlepassInit(init);
  EXPECT_EQ(Pass().BattlePassData()->GetLevelRewardRedPoint(), 0);
}

TEST_F(SeasonPass, UpdatesMergeAddAndDropQuestsAndKeepAbsentFields) {
  Pass().OnSCActivityBattlepassInit(Season(0));
  msg::SCActivityBattlepassUpdate update;
  // Only the experience is set, so the level has to stay at the 3 of the start push.
  update.mutable_battlepass()->setExp(90);
  auto& collected = *update.add_mod();
  collected.setQuestSn(11);
  collected.setProcess(5);
  collected.setFlag(1);
  update.add_del(21);
  // No quest has serial 999; dropping it must leave the others alone.
  update.add_del(999);
  *update.add_questconfs() = QuestConf(22, BattlepassQuestInfo::kMainQuest, 3);
  Pass().OnSCActivityBattlepassUpdate(update);

  const ::BattlePassData& data = *Pass().BattlePassData();
  EXPECT_EQ(data.Exp, 90);
  EXPECT_EQ(data.Level, 3);
  // Quest 11 is now collected, and quests 12 and 22 have no progress yet, so nothing waits to be
  // claimed.
  EXPECT_EQ(data.GetQuestRedPoint(), 0);
  const auto main = Pass().GetBattlepassQuestInfos(BattlepassQuestInfo::kMainQuest);
  ASSERT_EQ(main.size(), 1U);
  EXPECT_EQ(main[0]->Sn, 22);

  msg::SCActivityBattlepassQuestUpdate progress;
  progress.setQuestSn(22);
  // Meets quest 22's target of 3 exactly, which is enough to make it count.
  progress.setProcess(3);
  Pass().OnSCActivityBattlepassQuestUpdate(progress);
  EXPECT_EQ(Pass().BattlePassData()->GetQuestRedPoint(), 1);
  // The pass window's tabs follow each push as its entry does, open or not.
  RedDotManager& dots = RedDotManager::Instance();
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Challengs), 1);
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Rewards), 1);
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass), 2);

  // Progress of a quest whose configuration has not come yet keeps its serial.
  progress.setQuestSn(40);
  // Without a configuration to give the quest a type, its record is found at the end of the main
  // quests.
  Pass().OnSCActivityBattlepassQuestUpdate(progress);
  EXPECT_EQ(Pass().GetBattlepassQuestInfos(BattlepassQuestInfo::kMainQuest).back()->Sn, 40);
}

// Below the levels that open them the counts are 0; the level that opens them counts them at once,
// with no push of the season's own.
TEST_F(SeasonPass, ThePlayerLevelThatOpensTheBadgesCountsThemAtOnce) {
  const auto reach = [&](int level) {
    msg::SCHumanUpdate update;
    update.mutableHuman().setLevel(level);
    player.Push(update);
  };
  // The season arrives while the player is one level short, so its data is held but its badges
  // read 0. Each later level push must make the model count again from that held data.
  reach(BattlePassModel::BATTLEPASS_ICON_APPEAR_LEVEL() - 1);
  Pass().OnSCActivityBattlepassInit(Season(0));
  RedDotManager& dots = RedDotManager::Instance();
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass), 0);
  reach(BattlePassModel::BATTLEPASS_ICON_APPEAR_LEVEL());
  // The two tabs open at different levels: rewards count from the level at which the icon appears,
  // quests only from the level that opens the feature.
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Rewards), 1);
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Challengs), 0);
  reach(BattlePassModel::BATTLEPASS_FEATURE_OPEN_LEVEL());
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Challengs), 1);
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass), 2);
}

TEST_F(SeasonPass, PreviewIndexesAndMissingLevelsReadAsZero) {
  Pass().OnSCActivityBattlepassInit(Season(0));
  ::BattlePassData& data = *Pass().BattlePassData();
  // The four levels carry the preview levels 10, 20, 20 and 30; the repeated 20 is listed once.
  EXPECT_THAT(data.ReviewLevels(), testing::ElementsAre(10, 20, 30));
  // The index is that of the first preview level at or above the one asked for: 10 gives 0, 11
  // gives 1 for the entry 20, and 30 gives 2. Past the last entry, as with 31, it falls back to 0.
  const std::pair<int, int> cases[] = {{5, 0}, {10, 0}, {11, 1}, {30, 2}, {31, 0}};
  for (const auto& [level, index] : cases) EXPECT_EQ(data.GetReviewLevelsIndex(level), index);

  // An unknown level yields an empty record rather than null, and asking for it adds nothing to
  // the table, which still holds four.
  EXPECT_EQ(data.GetBattlepassLevelInfo(50)->ReqExp, 0);
  EXPECT_EQ(data.GetBattlepassLevelInfos().size(), 4U);
}

TEST_F(SeasonPass, OnlySuccessfulRepliesAreAnnounced) {
  // Both listeners raise this one counter, so the running totals of 0, 1 and 2 tell the refused
  // purchase, the successful one and the progress push apart.
  int heard = 0;
  Listen<msg::SCActivityBattlepassBuyLevelExp>(ApplicationCMD::SCActivityBattlepassBuyLevelExp,
                                               {Owner::Forever(), [&] { ++heard; }});
  Listen<msg::SCActivityBattlepassQuestUpdate>(ApplicationCMD::SCActivityBattlepassQuestUpdate,
                                               {Owner::Forever(), [&] { ++heard; }});
  msg::SCActivityBattlepassBuyLevelExp refused;
  refused.setRet(3);
  player.Push(refused);
  EXPECT_EQ(heard, 0);
  msg::SCActivityBattlepassBuyLevelExp bought;
  bought.setRet(0);
  player.Push(bought);
  EXPECT_EQ(heard, 1);

  // Progress is announced whether or not it changes a held quest.
  msg::SCActivityBattlepassQuestUpdate progress;
  progress.setQuestSn(5);
  progress.setProcess(1);
  player.Push(progress);
  EXPECT_EQ(heard, 2);
}

}  // namespace

namespace {

TEST_F(SeasonPass, TheSandboxsSeasonRunsAndItsRewardsCanBeCollected) {
  PassFirstChapter(player);
  ::BattlePassData* data = Pass().BattlePassData();
  ASSERT_NE(data, nullptr);
  EXPECT_LT(data->StartTime, NowMs());
  EXPECT_GT(data->EndTime, NowMs());
  // The starting count is kept so that the check after the claim tests the drop by one, whatever
  // number of quests the sandbox has done by now.
  const int quests_done = data->GetQuestRedPoint();
  EXPECT_GT(quests_done, 0);

  msg::CSActivityBattlepassGainQuestReward collect;
  collect.setQuestSn(101);  // Logging in, done from the start of the day.
  Net::Send(collect, false);
  // The new experience comes in the push ahead of the answer.
  EXPECT_EQ(player.WaitFor<msg::SCActivityBattlepassGainQuestReward>().getRet(), 0);
  EXPECT_EQ(data->Exp, 60);
  EXPECT_EQ(data->GetQuestRedPoint(), quests_done - 1);
  // The same claim sent again must be refused, as the reward was collected just before.
  Net::Send(collect, false);
  EXPECT_NE(player.WaitFor<msg::SCActivityBattlepassGainQuestReward>().getRet(), 0);

  msg::CSActivityBattlepassGainQuestReward chapter;
  chapter.setQuestSn(201);  // The first chapter, just cleared.
  Net::Send(chapter, false);
  player.WaitFor<msg::SCActivityBattlepassGainQuestReward>();
  ASSERT_EQ(data->Level, 2);
  // Both levels reached have an unclaimed free reward; claiming level 1's below leaves one.
  EXPECT_EQ(data->GetLevelRewardRedPoint(), 2);

  msg::CSActivityBattlepassGainLevelReward claim;
  claim.setLevel(1);
  Net::Send(claim, false);
  const auto reply = player.WaitFor<msg::SCActivityBattlepassGainLevelReward>();
  EXPECT_EQ(reply.getRet(), 0);
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  EXPECT_EQ(data->GetBattlepassLevelInfo(1)->Flag, BattlepassLevelInfo::kFreeClaimed);
  EXPECT_EQ(data->GetLevelRewardRedPoint(), 1);

  // A summoning of heroes counts toward its quest; one of troops alone does not.
  ApplicationModel::Instance().SetSwitch({{"summon_old_logic_open", "1"}});
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(10'000)}); });
  constexpr int kTroopPool = 2001;
  SummonModel::Instance().SendSummon(kTroopPool, SummonWay::kGemsTen, 0);
  player.WaitFor<msg::SCSummonHero>();
  // Lets a progress push that might follow the summoning arrive, so that the 0 read below is not
  // merely read too early.
  player.Settle();
  const auto summon_quest = [] {
    for (const auto& quest : Pass().GetBattlepassQuestInfos(BattlepassQuestInfo::kDailyQuest)) {
      if (quest->Sn == 102) return quest->Process;
    }
    // A missing quest gives -1, which cannot pass for a quest with no progress.
    return -1;
  };
  EXPECT_EQ(summon_quest(), 0);
  SummonModel::Instance().SendSummon(1001, SummonWay::kFree, 0);
  const auto summoned = player.WaitFor<msg::SCActivityBattlepassQuestUpdate>();
  EXPECT_EQ(summoned.getQuestSn(), 102);
  EXPECT_EQ(summoned.getProcess(), 1);
}

// The hero quest holds the level of the highest hero from the login on, and a hero's level-up moves
// it, up to its target.
TEST_F(SeasonPass, TheHeroQuestFollowsTheHighestHeroLevel) {
  constexpr int kHeroQuest = 202;
  constexpr int kTome = 4101;  // Ten levels.
  const auto progress = [] {
    for (const auto& quest : Pass().GetBattlepassQuestInfos(BattlepassQuestInfo::kMainQuest)) {
      if (quest->Sn == kHeroQuest) return quest->Process;
    }
    return -1;
  };
  PassFirstChapter(player);
  // The heroes are past level 10, yet the progress stops at the quest's target of 10.
  EXPECT_EQ(progress(), 10) << "the new account's heroes are past level 10";

  // In a fresh pass, with the best hero at level 4.
  int hero = 0;
  player.Give([&](sandbox::Player& account) {
    auto& heroes = sandbox::Heroes::All(account);
    ASSERT_GE(heroes.size(), 2);
    // All heroes drop to level 1 first, so that the 4 set below is certainly the highest level on
    // the account.
    for (msg::DHero& each : heroes) each.setLevel(1);
    heroes[0].setLevel(3);
    heroes[1].setLevel(4);
    // The tome goes to the hero at level 3, not to the best one: ten levels make it 13, which
    // overtakes the 4 and is held at the target of 10.
    hero = heroes[0].getId();
    // Clears the stored pass, so that the quest's earlier progress of 10 is gone and the login
    // after the restart has to work it out from the heroes.
    account.State<msg::DActivityBattlepass>("season pass") = {};
  });
  player.Restart();
  CloseLoginPopUps(player);
  EXPECT_EQ(progress(), 4);

  msg::CSHeroUpgrade tome;
  tome.setType(1);
  tome.setItemSn(kTome);
  tome.setTargetId(hero);
  Net::Send(tome, false);
  const auto moved = player.WaitFor<msg::SCActivityBattlepassQuestUpdate>();
  EXPECT_EQ(moved.getQuestSn(), kHeroQuest);
  EXPECT_EQ(moved.getProcess(), 10);
  EXPECT_EQ(progress(), 10);
  msg::CSActivityBattlepassGainQuestReward collect;
  collect.setQuestSn(kHeroQuest);
  Net::Send(collect, false);
  EXPECT_EQ(player.WaitFor<msg::SCActivityBattlepassGainQuestReward>().getRet(), 0);
}

}  // namespace
