/*
 * Checks how the item model keeps counts, badges and reward history, and what using an item does
 * to the account. The BagStore tests set their own table rows and hand server messages straight to
 * the handler, so every number can be worked out from the fixture. The UsingItems tests send real
 * requests to the sandbox server and compare the model before and after the reply.
 */
#include "items/model/item_model.h"

#include "config/tables/conf_building.h"
#include "config/tables/conf_item.h"
#include "home/model/home_model.h"
#include "items/model/req_base_data.h"
#include "items/model/reward_record_model.h"
#include "items/model/sc_item_handler.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/items.pb.h"
#include "protocol/player_services.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

ItemModel& Items() { return ItemModel::Instance(); }
int Badge() { return RedDotManager::Instance().GetPoint(RedDotType::Bag); }

// An entry can be marked new in two ways, by its flag or by a number of new pieces, and the tests
// below mix both.
msg::DItemInfo Info(int sn, int count, bool is_new = false, int new_amount = 0) {
  msg::DItemInfo info;
  info.setSn(sn);
  info.setCount(count);
  info.setIsNew(is_new);
  info.setNewAmount(new_amount);
  return info;
}

class BagStore : public testing::Test {
 protected:
  BagStore() {
    // Item 5 is of another type, item 4 leaves its last columns out, and items 1 and 2 share a
    // star so that order must decide between them.
    SetRows<ConfItem>("sn,type,star,order,carryNum\n1,1,2,1,2\n2,1,2,5,0\n3,1,3,0,9\n4,1,4\n5,2,1");
    msg::SCItemInit init;
    // Item 2 claims 5 new pieces but holds 3, item 4 holds none, and 404 has no row in the table.
    init.setItems(std::array{Info(1, 5, true), Info(2, 3, false, 5), Info(3, 1), Info(4, 0),
                             Info(5, 1), Info(404, 1)});
    SCItemHandler::OnSCItemInit(init);
  }
};

// New pieces are capped by the count (5 becomes 3), and what can be carried is the smaller of
// count and carryNum: 5 and 2 give 2, 1 and 9 give 1. The ranking puts the higher star first, then
// the higher order, hence 3, 2, 1.
TEST_F(BagStore, CountsAreCappedAndBattleItemsRanked) {
  EXPECT_EQ(Items()[2]->NewAmount, 3);
  EXPECT_EQ(Items()[1]->CanFittingNum, 2);
  EXPECT_EQ(Items()[3]->CanFittingNum, 1);
  EXPECT_FALSE(Items().HasItemData(4));
  std::vector<int> sns;
  for (const ItemPtr& item : Items().GetItemForTypeAndStar(1, 3)) sns.push_back(item->ID);
  EXPECT_THAT(sns, testing::ElementsAre(3, 2, 1));
}

TEST_F(BagStore, TheBadgeCountsTheEntriesThatAreNew) {
  // Item 1 counts through its flag and item 2 through its new pieces; each is one entry, however
  // many pieces it has.
  EXPECT_EQ(Badge(), 2);
  msg::SCItemChange change;
  change.addAdd(Info(3, 99));           // +1, though the bag keeps its own entry.
  change.addDel(2);                     // -1
  change.addMod(Info(1, 6, true));      // -1: in a change only new pieces count.
  change.addMod(Info(5, 2, false, 1));  // +1
  change.addMod(Info(4, 2, false, 2));  // +1
  SCItemHandler::OnSCItemChange(change);
  // From 2 the badge goes to 3, 2, 1, 2 and 3 as the changes apply.
  EXPECT_EQ(Badge(), 3);
  EXPECT_EQ(Items().GetNumByID(3), 1);
  EXPECT_EQ(Items().GetNumByID(2), 0);
  EXPECT_EQ(Items().GetNumByID(1), 6);
}

TEST(RewardHistory, KeepsTheGainsNewestFirst) {
  msg::SCRewardRecord answer;
  for (const int time : {5, 9, 8, 7}) {
    msg::DRewardRecord& record = *answer.mutableDRewardRecord().Add();
    // The record of time 8 gets only a consumed entry, so it is missing from the list of gains.
    record.setRewardTime(time);
    (time == 8 ? record.mutableConsumes() : record.mutableRewards()).Add();
  }
  RewardRecordModel::Instance().SCRewardRecord(answer);
  std::vector<int64_t> times;
  for (const auto& record : RewardRecordModel::Instance().GetRewardRecords()) {
    times.push_back(record->getRewardTime());
  }
  EXPECT_THAT(times, testing::ElementsAre(9, 7, 5));
}

class UsingItems : public PlayedGame {
 protected:
  // Waits for the server's answer, so the caller can check the result and the model right after it
  // returns.
  bool Use(int sn, int count) {
    msg::CSItemUse request;
    request.setSn(sn);
    request.setCount(count);
    Net::Send(request, true);
    return player.WaitFor<msg::SCItemUse>().getResult();
  }
};

TEST_F(UsingItems, PacksBecomeWhatTheyHold) {
  const int food = PlayerModel::Instance().Food();
  const int orbs = Items().GetNumByID(4106);
  ASSERT_TRUE(Use(4201, 2));
  // The whole stock is used up, after which the bag has no entry for the item at all, not one with
  // a count of zero.
  ASSERT_TRUE(Use(4105, Items().GetNumByID(4105)));
  EXPECT_EQ(ReqBaseData(2, 1, IconType::Token).HaveNum, food + 2000);
  EXPECT_EQ(ReqBaseData(4106, 1, IconType::Item).HaveNum, orbs + 80);
  EXPECT_FALSE(Items().ContainsKey(4105));
}

TEST_F(UsingItems, AnOutputItemPaysFromTheFarm) {
  const int food = PlayerModel::Instance().Food();
  ASSERT_TRUE(Use(4221, 1));
  const auto farm = HomeModel::Instance().GetMaxLevelBuilding(eBuildingType::Farm);
  EXPECT_EQ(PlayerModel::Instance().Food(), food + 2 * farm->config->resource1PerHour);
}

TEST_F(UsingItems, ARefusedUseCostsNothing) {
  // Counts of zero, below zero and beyond the stock are refused, and so are two items of which a
  // single one is asked for.
  const std::pair<int, int> cases[] = {{4201, 0}, {4201, -1}, {4201, 9999}, {101, 1}, {4001, 1}};
  for (const auto& [sn, count] : cases) {
    const int held = Items().GetNumByID(sn);
    EXPECT_FALSE(Use(sn, count)) << sn << " x " << count;
    EXPECT_EQ(Items().GetNumByID(sn), held);
  }
}

TEST_F(UsingItems, ABoostReplacesTheLastAndRunsOut) {
  ASSERT_TRUE(Use(4301, 1));
  ASSERT_TRUE(Use(4301, 1));
  // The second boost takes the first one's place, so one entry remains. Moving the server's clock
  // on by an hour is then enough for it to end.
  EXPECT_EQ(Items().HumanBuffDic.Count(), 1);
  player.Server().MoveClock(std::chrono::hours(1));
  player.WaitUntil([] { return !Items().GetAddItemRes(); });
}

}  // namespace
