// Talents: what a reset gives back, what stops a learn, and the window against the sandbox.
#include "config/tables/conf_talent_grid.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/talent_model.h"
#include "heroes/params.h"
#include "heroes/ui/talent/talent_tree.h"
#include "home/params.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using sandbox::Goods;

TEST(TalentRefund, CountsWhatTheNodesCostExceptThoseLearnedWithOrbs) {
  LoadSampleTables();
  // Node 3 pays iron first and food second.
  SetRows<ConfTalentGrid>(
      "sn,reqItemCount,reqResId1,reqResCount1,reqResId2,reqResCount2\n"
      "1,4,2,1000,3,500\n2,6,2,1,3,1\n3,0,3,70,2,30\n4,0,2,1,3,1\n5,60,2,0,3,0");
  struct Case {
    std::vector<int> learned, orbs;
    float rate;
    TalentRefund expected;
  };
  const Case cases[] = {
      {{}, {}, 0.25F, {0, 0, 0, 0}},
      {{1, 2}, {}, 0.25F, {3, 1001, 501, 10}},    // 2.5 emblems round up.
      {{1}, {1}, 0.25F, {0, 0, 0, 0}},            // Orbs give nothing back.
      {{3}, {}, 0.25F, {1, 30, 70, 0}},           // Only food and iron: one emblem all the same.
      {{2}, {}, 0.01F, {1, 1, 1, 6}},             // At least one for items spent.
      {{9}, {}, 0.25F, {0, 0, 0, 0}},             // No such node.
      {{5}, {}, 9500 * 0.0001F, {57, 0, 0, 60}},  // 95% of 60, in single precision.
  };
  for (const Case& each : cases) {
    const TalentRefund refund = ReturnEmblemNum(each.learned, each.orbs, each.rate);
    EXPECT_EQ(refund.emblems, each.expected.emblems) << testing::PrintToString(each.learned);
    EXPECT_EQ(refund.food, each.expected.food);
    EXPECT_EQ(refund.iron, each.expected.iron);
    EXPECT_EQ(refund.items, each.expected.items);
  }
}

TEST(TalentIds, JoinTreeRowAndPosition) {
  EXPECT_EQ(TalentGridId(12, 3, 1), 12031);
  EXPECT_EQ(TalentGridId(12, 1, 0), 12010);
  EXPECT_EQ(MutexTalentGridId(12, 3, 1), 12032);
  EXPECT_EQ(MutexTalentGridId(12, 3, 2), 12031);
  EXPECT_EQ(MutexTalentGridId(12, 3, 0), 0);
}

// Queen Pyrelle is a mage, whose tree is tree 4; its first node costs two mage emblems (3004),
// 2,000 food and 1,500 iron, or one orb.
constexpr int kQueen = 5101;
constexpr int kEmblem = 3004;
constexpr int kOrb = 4106;
constexpr int kResetScroll = 3040;

class Talents : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    player.Give([&](sandbox::Player& account) {
      msg::DHero hero = sandbox::NewHero(kQueen);
      hero.setRank(3);
      hero.setLevel(12);
      hero.setSkillLevel(3);
      sandbox::Heroes::Add(account, hero);
      id_ = sandbox::Heroes::All(account).rbegin()->getId();
      account.Grant({Goods::Item(kEmblem, 10), Goods::Item(kOrb, 5), Goods::Item(kResetScroll, 1)});
    });
  }
  HeroPtr Queen() const { return HeroModel::Instance().GetDataByKey(id_); }
  void Open() { player.Open(WindowType::Window_Talent, TalentParam{Queen()}); }
  Ref<Node> Node(int id) {
    for (const Ref<::Node>& node : player.Find("ItemContainer")->Children()) {
      const auto item = node->Get<TalentItem>();
      if (item && item->TalentGridId() == id) return node;
    }
    ADD_FAILURE() << "no node " << id;
    return nullptr;
  }
  bool Learned(int id) { return Node(id)->Get<TalentItem>()->IsLearned(); }
  void Tap(int id) { player.Click(Node(id)->Child("GameButton")); }

  int id_ = 0;
};

TEST_F(Talents, TheTreeStandsInRowsJoinedToTheRowAbove) {
  Open();
  const std::pair<int, Vec2> places[] = {
      {4010, {0, -150}}, {4021, {-290, -430}}, {4022, {290, -430}}, {4030, {0, -710}}};
  for (const auto& [id, place] : places) {
    EXPECT_EQ(Node(id)->LocalPosition(), place) << id;
  }
  // Nine rows, each after one of another count.
  EXPECT_EQ(player.Find("ScrollView/Viewport/Content")->SizeDelta().y, 150 + 8 * 280 + 200);
  // The sides lean to the centre above, and the centre below them has a line to each.
  std::vector<int> angles;
  for (const Ref<::Node>& line : player.Find("LineContainer")->Children()) {
    if (line->IsActive()) angles.push_back(line->Get<TalentLineItem>()->Angle());
  }
  ASSERT_GE(angles.size(), 4u);
  EXPECT_EQ(std::vector(angles.begin(), angles.begin() + 4), (std::vector{-45, 45, 45, -45}));
  EXPECT_FALSE(player.Find<GameButton>("Rect_Info/GameButton_Reset")->IsButtonEnable);
}

TEST_F(Talents, TheGreyResetSaysThereIsNothingToReset) {
  Open();
  player.Click("Rect_Info/GameButton_Reset");
  player.Settle();
  EXPECT_TRUE(player.SeesText("No talent learned yet: there is nothing to reset."));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TalentReset));
}

TEST_F(Talents, ANodeIsLearnedForItsPriceOrForOrbsAndAResetForgetsThem) {
  Open();
  const ItemModel& bag = ItemModel::Instance();
  const int64_t food = PlayerModel::Instance().Food();
  const int emblems = bag.GetNumByID(kEmblem);
  const int orbs = bag.GetNumByID(kOrb);
  const int scrolls = bag.GetNumByID(kResetScroll);
  Tap(4010);
  player.Click("GameButton_Learn");
  player.WaitFor<msg::SCLearnTalent>();
  player.Settle();
  EXPECT_TRUE(Learned(4010));
  EXPECT_EQ(bag.GetNumByID(kEmblem), emblems - 2);
  EXPECT_EQ(PlayerModel::Instance().Food(), food - 2000);
  EXPECT_TRUE(player.Find<GameButton>("Rect_Info/GameButton_Reset")->IsButtonEnable);

  // Row two opens; learning one side shuts the other.
  Tap(4021);
  player.Click("GameButton_LearnByOrb");
  player.WaitFor<msg::SCLearnTalent>();
  player.Settle();
  EXPECT_TRUE(Learned(4021));
  EXPECT_EQ(bag.GetNumByID(kOrb), orbs - 2);
  EXPECT_EQ(Queen()->Dhero->getOrbTalents().size(), 1);
  EXPECT_FALSE(Node(4022)->Get<TalentItem>()->IsLearnable());

  // The reset gives back the emblems of what was paid in items, and forgets both.
  player.Click("Rect_Info/GameButton_Reset");
  player.WaitForWindow(WindowType::Window_TalentReset);
  player.Click("GameButton_ItemReset");
  player.WaitFor<msg::SCResetHeroTalent>();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TalentReset));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_ChapterBoxGetReward));
  EXPECT_TRUE(Queen()->Dhero->getTalents().empty());
  EXPECT_EQ(bag.GetNumByID(kResetScroll), scrolls - 1);
  EXPECT_EQ(bag.GetNumByID(kEmblem), emblems);
}

// A button that could only refuse is grey, and a tap on it still says what is missing. Short of
// food alone, learning stays lit: it offers to buy the food.
TEST_F(Talents, LearningIsGreyWhereItCanOnlyRefuse) {
  // Node 4010 asks for rank 2 and two emblems, or one orb.
  struct Case {
    int rank, emblems, orbs;
    bool learn, by_orb;
    const char* told;  // By a tap on the grey one.
  };
  const Case cases[] = {
      {3, 10, 5, true, true, nullptr},
      {1, 10, 5, false, false, "The hero must reach rank 2 first."},
      {3, 1, 5, false, true, "You lack the materials for this."},
      {3, 10, 0, true, false, "You do not have enough talent orbs."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.rank << " " << each.emblems << " " << each.orbs);
    TipManager::HideTalentInfoTip();
    player.Give([&](sandbox::Player& account) {
      for (const auto& [item, count] : {std::pair{kEmblem, each.emblems}, {kOrb, each.orbs}}) {
        const int64_t held = account.Count(sandbox::Kind::kItem, item);
        if (held > 0) account.Charge({Goods::Item(item, held)});
        if (count > 0) account.Grant({Goods::Item(item, count)});
      }
      sandbox::Heroes::Get(account, id_).setRank(each.rank);
      sandbox::Heroes::Push(account, sandbox::Heroes::Get(account, id_));
    });
    WindowManager::HideWindow(WindowType::Window_Talent);
    Open();
    Tap(4010);
    const auto learn = player.Find<GameButton>("GameButton_Learn");
    const auto by_orb = player.Find<GameButton>("GameButton_LearnByOrb");
    EXPECT_EQ(learn->IsButtonEnable, each.learn);
    EXPECT_EQ(by_orb->IsButtonEnable, each.by_orb);
    if (!each.told) continue;
    player.Click(each.learn ? "GameButton_LearnByOrb" : "GameButton_Learn");
    player.Settle();
    EXPECT_TRUE(player.SeesText(each.told));
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  }
  EXPECT_TRUE(player.Server().Requests<msg::CSLearnTalent>().empty());
}

TEST_F(Talents, TheFirstUnmetRequirementIsToldAndMissingFoodCanBeBought) {
  // Node 4050 asks for rank 3, level 9, skill level 3 and ten emblems.
  const ConfTalentGrid& node = *ConfTalentGrid::Get(4050);
  struct Case {
    int rank, level, skill, emblems;
    TalentShortfall expected;
  };
  const Case cases[] = {
      {2, 2, 1, 10, TalentShortfall::kLevel},  // Short of all three: the level is told.
      {2, 9, 1, 10, TalentShortfall::kRank},  {3, 9, 1, 10, TalentShortfall::kSkillLevel},
      {3, 9, 3, 9, TalentShortfall::kItem},   {3, 9, 3, 10, TalentShortfall::kNone},
  };
  for (const Case& each : cases) {
    player.Give([&](sandbox::Player& account) {
      const int64_t held = account.Count(sandbox::Kind::kItem, kEmblem);
      if (held > 0) account.Charge({Goods::Item(kEmblem, held)});
      account.Grant({Goods::Item(kEmblem, each.emblems)});
    });
    msg::DHero record = *Queen()->Dhero;
    record.setRank(each.rank);
    record.setLevel(each.level);
    record.setSkillLevel(each.skill);
    EXPECT_EQ(FirstTalentShortfall(*HeroData::From(record), node, false), each.expected)
        << each.rank << " " << each.level << " " << each.skill << " " << each.emblems;
  }

  Open();
  Tap(4010);
  player.Give([](sandbox::Player& account) {
    account.Charge({Goods::Food(account.Count(sandbox::Kind::kResource, sandbox::kFood))});
  });
  const WindowSpy exchange(WindowType::Window_TwiceTokenConfirmForConstrust);
  player.Click("GameButton_Learn");
  const PayWithItemsParam offer = exchange.Param<PayWithItemsParam>();
  EXPECT_EQ(offer.ConfGameResourceSn, 2);
  EXPECT_EQ(offer.LackTokenNum, 2000);
  EXPECT_TRUE(player.Server().Requests<msg::CSLearnTalent>().empty());

  // The exchange buys the food and learns the node at once.
  offer.Callback({});
  player.WaitFor<msg::SCExchangeResourcesResult>();
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSExchangeFunc>().at(0).getFuncType(),
            TalentExchangeFunc::kOneResource);
  EXPECT_EQ(Queen()->Dhero->getTalents().size(), 1);
}

}  // namespace
