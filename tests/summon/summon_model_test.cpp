// The summon model, against the sandbox and with tables of its own.
#include "summon/model/summon_model.h"

#include <gmock/gmock.h>

#include "config/tables/conf_drop_groups.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_summon_groups.h"
#include "core/application_model.h"
#include "engine/storage/preferences.h"
#include "heroes/model/hero_model.h"
#include "items/model/item_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/summon.pb.h"
#include "sandbox/server/goods.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"

namespace {

using sandbox::Goods;
using testing::ElementsAre;
using testing::IsEmpty;

// Left to the sample tables, this pool charges a hundred of the token below for a summon; tests
// that call SetRows for the pools work with their own numbers instead.
constexpr int kHeroPool = 3001;
constexpr int kHeroToken = 5001;

// Tests fill the model in one of two ways: Apply hands it a list directly, with no request, while
// RequestSummonInfo and SendSummon go through the sandbox's server and need a wait for the reply.
class Summoning : public PlayedGame {
 protected:
  // The model as it is before the session's first pool info, which the menu asks for as it comes
  // up.
  void SetUp() override {
    PlayedGame::SetUp();
    SummonModel::Clear();
  }

  static SummonModel& Model() { return SummonModel::Instance(); }

  // A next_free of zero stands for a pool with no free summon and leaves the time unset. A test
  // that needs a free summon ready now must therefore start from a non-zero time and set it to
  // zero afterwards.
  static msg::DSummonInfo Pool(int sn, int64_t next_free = 0) {
    msg::DSummonInfo record;
    record.setSummonSn(sn);
    record.setCanFree(next_free != 0);
    if (next_free != 0) record.setNextFreeSummonTime(next_free);
    return record;
  }

  // The sn travels in the amount type, which is the field that Sns reads back, and the amount is
  // fixed at one.
  static msg::DBonus Bonus(SummonBonusType type, int sn) {
    msg::DBonus bonus;
    bonus.setType(static_cast<int>(type));
    bonus.setAmountType(sn);
    bonus.setAmount(1);
    return bonus;
  }

  static std::vector<int> Sns(const std::vector<msg::DBonus>& list) {
    std::vector<int> sns;
    for (const msg::DBonus& each : list) sns.push_back(each.getAmountType());
    return sns;
  }

  // Leaves the player holding `count` of the item.
  void Hold(int item, int64_t count) {
    // The whole stock is charged before the grant, so the player ends with exactly `count`. A
    // grant alone would add to what a new account already has, such as its few hero tokens.
    player.Give([=](sandbox::Player& p) {
      p.Charge({Goods::Item(item, p.Count(sandbox::Kind::kItem, item))});
      p.Grant({Goods::Item(item, count)});
    });
  }

  // Takes the old-style message's path into the model. A later call replaces the earlier list, so
  // a pool left out of it is gone.
  void Apply(std::vector<msg::DSummonInfo> pools) {
    msg::SCSummonInfo info;
    for (const auto& pool : pools) info.addSummons(pool);
    Model().InitSummonInfo(info);
  }
};

TEST_F(Summoning, ListsThePoolsOfTheServerByPriorityAndFindsTheCommonOne) {
  // The switch decides which message pair RequestSummonInfo uses, so it must be set before the
  // request, and the wait must name the matching reply.
  ApplicationModel::Instance().SetSwitch({{"summon_old_logic_open", "1"}});
  Model().RequestSummonInfo();
  player.WaitFor<msg::SCSummonInfo>();
  const auto& summons = Model().SummonInfo->getSummons();
  std::vector<int> sns;
  for (const auto& each : summons) sns.push_back(each.getSummonSn());
  // The ordinary pools come last, below every featured one.
  ASSERT_EQ(sns.size(), ConfSummonGroups::array().size());
  EXPECT_THAT(std::vector(sns.end() - 4, sns.end()), ElementsAre(6001, 3001, 2001, 1001));
  // The comparison is descending and lets neighbours share a priority.
  EXPECT_TRUE(std::ranges::is_sorted(sns, std::greater<>(),
                                     [](int sn) { return ConfSummonGroups::Get(sn)->priority; }));
  ASSERT_TRUE(Model().FreeDSummonInfo);
  EXPECT_EQ(Model().FreeDSummonInfo->getSummonSn(), 1001);
  EXPECT_EQ(Model().GetSummonInfo(2001)->getSummonSn(), 2001);
  // A number that no pool has gives null, which callers must check for.
  EXPECT_FALSE(Model().GetSummonInfo(42));

  // The new-style messages give the same list.
  ApplicationModel::Instance().SetSwitch({{"summon_old_logic_open", "0"}});
  // Emptied so that the check after the wait can pass only if the new-style reply filled the list
  // again.
  Model().SummonInfo = nullptr;
  Model().RequestSummonInfo();
  player.WaitFor<msg::SCSummonInfoNew>();
  ASSERT_TRUE(Model().SummonInfo);
  EXPECT_EQ(Model().SummonInfo->getSummons().size(), ConfSummonGroups::array().size());
  EXPECT_EQ(Model().SummonInfo->getSummons().at(0).getSummonSn(), sns.front());
}

TEST_F(Summoning, KeepsOnePoolOfEachKindFromTheNewStyleInfo) {
  // The mutex column is the kind. In kind 3, B beats A by 300 to 100; in kind 4, C and D tie at
  // 200 and the earlier row, C, stays; E is alone in kind 5. "Unknown" matches no className and is
  // dropped, which leaves 2, 3, 5 by falling priority.
  SetRows<ConfSummonGroups>(
      "sn,className,mutex,priority\n1,A,3,100\n2,B,3,300\n3,C,4,200\n4,D,4,200\n5,E,5,50");
  msg::SCSummonInfoNew info;
  for (const char* name : {"A", "B", "C", "D", "Unknown", "E"}) {
    msg::DSummonClassInfo& record = info.addSummons();
    record.setSummonClass(name);
    record.setCanFree(false);
  }
  info.setYearHeroSn(7);
  Model().InitSummonInfoNew(info);
  std::vector<int> sns;
  for (const auto& each : Model().SummonInfo->getSummons()) sns.push_back(each.getSummonSn());
  EXPECT_THAT(sns, ElementsAre(2, 3, 5));
  EXPECT_EQ(Model().YearMonthSn(), 7);
  EXPECT_EQ(Model().SummonInfo->getMonthHeroSn(), 0);
}

TEST_F(Summoning, CountsTheFreeSummonDownOnceASecond) {
  // The time is in milliseconds and each second takes off 1000: 2500, 1500, 500, -500. The last
  // step may pass zero, and the count then rests there instead of being clamped or lowered
  // further.
  Apply({Pool(1001, 2500)});
  std::vector<int64_t> seen;
  for (int i = 0; i < 4; ++i) {
    player.Wait(1);
    seen.push_back(Model().FreeDSummonInfo->getNextFreeSummonTime());
  }
  EXPECT_THAT(seen, ElementsAre(1500, 500, -500, -500));
}

TEST_F(Summoning, CountsSummonsWithoutGems) {
  // Pool 1 asks ten tokens a summon, so 25 tokens make two summons and five are left over. Pool 2
  // has a token but a price of zero; its three tokens must add nothing rather than lead to a
  // division by zero.
  SetRows<ConfSummonGroups>("sn,mutex,priority,tokenSn,tokenCnt\n1,1,100,5001,10\n2,3,300,5002,0");
  EXPECT_EQ(Model().GetFreeSummonNum(), 0);
  EXPECT_FALSE(Model().IsHaveFreeSummon());
  // Pool 1's free summon is still five seconds away, so at first the tokens alone make up the
  // count of two.
  Apply({Pool(1, 5000), Pool(2)});
  Hold(5001, 25);
  Hold(5002, 3);
  EXPECT_TRUE(Model().IsHaveFreeSummon());
  EXPECT_EQ(Model().GetFreeSummonNum(), 2);
  // Zero means the free summon is ready, which raises the count from two to three.
  Model().FreeDSummonInfo->setNextFreeSummonTime(0);
  EXPECT_EQ(Model().GetFreeSummonNum(), 3);
  // VIP status, set to last one more hour by the game's clock, adds one free summon: three becomes
  // four.
  PlayerModel::Instance().SetVipExpireTime(PlayerInfoModel::Instance().CurrentTimestampMiSecond() +
                                           3'600'000);
  EXPECT_EQ(Model().GetFreeSummonNum(), 4);
}

TEST_F(Summoning, HidesExperienceHeroesOfTheSuperElementPool) {
  using enum SummonBonusType;
  const msg::DBonus exp_hero = Bonus(Hero, 3190);
  const msg::DBonus hero = Bonus(Hero, 5501);
  const msg::DBonus troop = Bonus(Troop, 3);
  // An item whose number, 1101, is also used for a hero. It stays in the show list while item 5001
  // is left out, so the bonus type alone does not decide what is shown.
  const msg::DBonus item_like_hero = Bonus(Item, 1101);
  const msg::DBonus item = Bonus(Item, 5001);
  msg::SCSummonHero reply;
  for (const auto& each : {exp_hero, hero, troop, item_like_hero, item}) reply.addResult(each);
  reply.setFreeSummonTime(0);
  reply.setSpecWeight(false);

  // The pool kind must be set before the reply is taken in, because the lists are built from it at
  // that moment. Here the experience hero 3190 moves to the end of the results and out of the show
  // list.
  Model().CurSummonType = SummonTypeEnum::SuperElement;
  Model().InitSCSummonHero(reply);
  EXPECT_THAT(Sns(Model().SummonResultList), ElementsAre(5501, 3, 1101, 5001, 3190));
  EXPECT_THAT(Sns(Model().SummonShowList), ElementsAre(5501, 3, 1101));

  // The same reply under another kind is shown whole and in the order it came.
  Model().CurSummonType = SummonTypeEnum::Common;
  Model().InitSCSummonHero(reply);
  EXPECT_THAT(Sns(Model().SummonShowList), ElementsAre(3190, 5501, 3, 1101, 5001));
}

TEST_F(Summoning, MarksActivityPoolsUntilOpened) {
  // Only rows with isActivity set can be marked as new: 101 and 205 count, while 300 does not,
  // even though it has never been opened.
  SetRows<ConfSummonGroups>("sn,mutex,priority,isActivity\n101,3,300,1\n205,4,200,1\n300,5,100,0");
  Apply({Pool(101), Pool(205), Pool(300)});
  EXPECT_EQ(Model().GetNewSummonCount(), 2);
  Model().AddToClickCache(101);
  Model().AddToClickCache(205);
  Model().AddToClickCache(101);
  EXPECT_FALSE(Model().IsSummonItemCanShowNew(*ConfSummonGroups::Get(101)));
  EXPECT_FALSE(Model().IsSummonItemCanShowNew(*ConfSummonGroups::Get(300)));
  EXPECT_EQ(Model().GetNewSummonCount(), 0);

  // The cache keeps its order, the last opened at the end.
  Model().AddToClickCache(205);
  // The key holds the player's ID, so each account has its own list. Four calls with two different
  // pools leave two entries, since a repeat adds no second one.
  const auto key = fmt::format("ClickedSummonList_{}", PlayerModel::Instance().ID());
  EXPECT_EQ(Service<Preferences>().GetString(key), "101_205");
}

TEST_F(Summoning, LowersEveryPoolThatSharesABonusBox) {
  // The drop, the box size and the sign must all match. Pool 3 differs from the others in its sign
  // alone, which is enough to leave it untouched.
  SetRows<ConfSummonGroups>(
      "sn,mutex,priority,dropId,getGiftNum,sign\n1,3,300,9,10,2\n2,4,200,9,10,2\n3,5,100,9,10,3");
  Model().RefreshSummonBox(9, 10, 2);  // Before any info: nothing to lower.
  std::vector<msg::DSummonInfo> pools = {Pool(1), Pool(2), Pool(3)};
  // With boxes of ten, 25 is two full boxes and five summons over. Opening one takes off ten and
  // keeps the rest, hence 15.
  for (auto& each : pools) each.setSignBoxTimes(25);
  Apply(pools);
  Model().RefreshSummonBox(9, 10, 2);
  EXPECT_EQ(Model().GetSummonInfo(1)->getSignBoxTimes(), 15);
  EXPECT_EQ(Model().GetSummonInfo(2)->getSignBoxTimes(), 15);
  EXPECT_EQ(Model().GetSummonInfo(3)->getSignBoxTimes(), 25);
}

TEST_F(Summoning, ChoosesThePoolOfTheFirstSummonWindow) {
  // Pools 2 and 3 are of one kind and each comes second to pool 1 by priority, yet the results
  // differ: pool 2 is chosen over pool 1, whereas beside pool 3 the choice is pool 1.
  SetRows<ConfSummonGroups>("sn,mutex,priority\n1,1,500\n2,3,400\n3,3,300");
  Ptr<const ConfSummonGroups> row;
  // Without pool info there is no choice, so a caller must look at the result before it reads the
  // row.
  EXPECT_FALSE(Model().TryGetSummonFirstData(row));
  Apply({Pool(1), Pool(2)});
  ASSERT_TRUE(Model().TryGetSummonFirstData(row));
  EXPECT_EQ(row->sn, 2);
  Apply({Pool(1), Pool(3)});
  ASSERT_TRUE(Model().TryGetSummonFirstData(row));
  EXPECT_EQ(row->sn, 1);
}

TEST_F(Summoning, PaysDrawsAndShowsASummon) {
  Model().RequestSummonInfo();
  player.WaitFor<msg::SCSummonInfoNew>();
  // A hundred tokens a summon, as the pool window counts them.
  Hold(kHeroToken, 300);
  // Taken beforehand because the account may already own heroes; the checks below look at the
  // difference.
  const int heroes = HeroModel::Instance().Length();

  Model().SummonType = SummonPayment::Tokens;
  Model().SendSummon(kHeroPool, SummonWay::kTokens, 3);
  player.WaitFor<msg::SCSummonHeroNew>();
  EXPECT_EQ(Model().SummonResultList.size(), 3);
  EXPECT_EQ(Model().SummonShowList.size(), 3);
  EXPECT_EQ(HeroModel::Instance().Length(), heroes + 3);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kHeroToken), 0);
  for (const msg::DBonus& each : Model().SummonResultList) {
    EXPECT_EQ(each.getType(), static_cast<int>(SummonBonusType::Hero));
  }
  player.WaitForWindow(WindowType::Window_SummonShow);

  // Gems: way 3 asks for no count. Without the gems, nothing is given.
  PlayerModel::Instance().SetGem(0);
  // The model and the sandbox's account hold separate gem figures, so both are set to zero.
  player.Give([](sandbox::Player& p) { p.Human().setDiamond(0); });
  Model().SendSummon(kHeroPool, SummonWay::kGemsOnce, 5);
  player.Settle();
  // The refused summon was still sent: the last request is the gem one, without the count of 5
  // passed in, and the first is the token one with its count of 3. The server, not SendSummon,
  // turns it down.
  const auto requests = player.Server().Requests<msg::CSSummonHeroNew>();
  EXPECT_FALSE(requests.back().summonCountSpecified());
  EXPECT_EQ(requests.at(0).getSummonCount(), 3);
  EXPECT_EQ(HeroModel::Instance().Length(), heroes + 3);
}

TEST_F(Summoning, GivesTheFreeSummonOnceADay) {
  ApplicationModel::Instance().SetSwitch({{"summon_old_logic_open", "1"}});
  Model().RequestSummonInfo();
  player.WaitFor<msg::SCSummonInfo>();
  EXPECT_EQ(Model().FreeDSummonInfo->getLeftFreeTimes(), 1);
  Model().SendSummon(1001, SummonWay::kFree, 0);
  player.WaitFor<msg::SCSummonHero>();
  EXPECT_EQ(Model().SummonResultList.size(), 1);
  // A day in milliseconds. The tolerance allows for the countdown, which may already have taken
  // off a second or so.
  EXPECT_NEAR(Model().FreeDSummonInfo->getNextFreeSummonTime(), 86'400'000, 2000);

  const size_t results = player.Server().Requests<msg::CSSummonHero>().size();
  // Cleared so that the first summon's hero cannot pass for a result of the second. The request
  // count still rises by one, so the refusal comes from the server.
  Model().SummonResultList.clear();
  Model().SendSummon(1001, SummonWay::kFree, 0);
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSSummonHero>().size(), results + 1);
  EXPECT_THAT(Model().SummonResultList, IsEmpty());
}

TEST_F(Summoning, PreviewsWhatEachPoolGives) {
  SetRows<ConfSummonGroups>(
      "sn,mutex,priority,groupId,featureHeroId,otherFeatureHeroId,hideHeroId\n"
      "5,5,500,1,,11|12,19\n"
      "10,10,100,2,13,,\n"
      "8,8,800,3,,21|22,\n");
  // Group 2 has one ordinary type, with heroes 13 and 14, and two types tied to choice positions 1
  // and 2. Pool 10's preview leaves out its featured hero 13 and the position heroes 11 and 12, so
  // only 14 remains.
  SetRows<ConfDropGroups>(
      "sn,groupId,typeId,optionalHero\n1,1,1,0\n2,2,2,0\n3,2,3,1\n4,2,4,2\n5,3,5,0");
  // Group 1: C A D H. Group 2: A B C D, positions offering A and B. Group 3: 22 X 21 Y.
  SetRows<ConfDropHeros>(
      "sn,typeId,heroId,newHero\n1,1,13,0\n2,1,11,0\n3,1,14,0\n4,1,19,0\n"
      "5,2,13,0\n6,2,14,0\n7,3,11,0\n8,4,12,0\n"
      "9,5,22,0\n10,5,1101,0\n11,5,21,1\n12,5,5501,0");
  Apply({Pool(5), Pool(10), Pool(8)});

  // Returns a copy, so the list kept in `atlan` is not changed by the later Apply.
  const auto preview = [](int pool) {
    return SummonModel::Instance().SummonResultDropTroopDic[pool];
  };
  const std::vector<int> atlan = preview(5);
  // Group 1 gives 13, 11, 14 and 19. The hidden 19 is dropped, and the other featured heroes 11
  // and 12 close the list once each, even though 12 is not in the group. The order of the first
  // two is left open.
  ASSERT_EQ(atlan.size(), 4);
  EXPECT_THAT(std::vector(atlan.begin() + 2, atlan.end()), ElementsAre(11, 12));
  EXPECT_THAT(std::vector(atlan.begin(), atlan.begin() + 2), testing::UnorderedElementsAre(13, 14));
  EXPECT_THAT(preview(10), ElementsAre(14));
  EXPECT_THAT(Model().OptionalHeroInfo, ElementsAre(14));
  // The new featured hero first, and neither featured hero again; then the stronger heroes.
  EXPECT_THAT(preview(8), ElementsAre(21, 22, 5501, 1101));

  // Positions wrap around the four entries, and a negative one counts by its distance from zero:
  // -1 gives index 1, hero 22, not the last entry. Position 6 gives index 2, hero 5501.
  EXPECT_EQ(Model().GetGroupHeroIndex(-1, 8), 22);
  EXPECT_EQ(Model().GetGroupHeroIndex(6, 8), 5501);
  EXPECT_EQ(Model().GetDropHeros(8, 21)->newHero, 1);
  EXPECT_FALSE(Model().GetDropHeros(8, 13));
  // Position 1 of the choice pool offers hero 11; position 2 offers only 12, so the same hero is
  // turned down there.
  EXPECT_TRUE(Model().GetContaintHeroID(10, 0, 1, 11));
  EXPECT_FALSE(Model().GetContaintHeroID(10, 0, 2, 11));
  EXPECT_EQ(Model().GetSelectHeroID(2, 3).size(), 0);

  // A pool keeps its preview for as long as the game runs.
  Apply({Pool(5)});
  // Compared with its order, which the first check left open for two of the heroes: the earlier
  // list itself must come back.
  EXPECT_EQ(preview(5), atlan);
}

}  // namespace
