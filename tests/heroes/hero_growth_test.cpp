// Levelling heroes up: the arithmetic of the preview, and the windows against the sandbox.
#include <gmock/gmock.h>

#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_offline_manager.h"
#include "heroes/model/evolution_choice.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/level_up_preview.h"
#include "heroes/ui/hero_item.h"
#include "home/params.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

using testing::ElementsAre;

// A hero message with no id and no break fields; tests that need those set them on the result. Its
// skill level of 1 lies well under the skillMaxLv of 8 in the target's row.
msg::DHero Record(int sn, int rank = 1, int level = 1, int exp = 0) {
  msg::DHero hero;
  hero.setConfId(sn);
  hero.setRank(rank);
  hero.setLevel(level);
  hero.setExp(exp);
  hero.setSkillLevel(1);
  return hero;
}

// Calls the level-up functions directly on tables small enough to work out by hand, with no window
// and no server. Hero 1 is the one that grows. Its titleLv of 3|5|7 gives the level cap of each
// rank, so at rank 3 it can reach level 7.
class LevelUpArithmetic : public testing::Test {
 protected:
  LevelUpArithmetic() {
    // The sample tables come first, so that the rows set afterwards are the ones the tests read.
    LoadSampleTables();
    // The target, two heroes to feed to it and three experience cards.
    SetRows<ConfHero>(
        "sn,star,relation,exp,maxTitle,titleLv,skillMaxLv\n"
        "1,5,1,0,3,3|5|7,8\n2,3,1,0,3,3|5|7,8\n3,4,2,0,3,3|5|7,8\n"
        "4,4,6,1\n5,4,2,1\n6,4,1,1");
    // The five-digit rows are keyed by star, rank and a three-digit level: 53005 is star 5, rank
    // 3, level 5. The short rows are for experience cards, keyed by star alone (4) or by star and
    // element (46). Row 53007 has an upgradeExp of 0, which fits a cap that cannot be left.
    SetRows<ConfHeroUpLevel>(
        "sn,supplyExp,colorAdd,upgradeExp,cardFood\n"
        "53005,0,0,100,30\n53006,0,0,150,30\n53007,0,0,0,30\n"
        "31001,300,20,50,10\n41001,300,20,50,10\n46,500,20\n4,400,10");
    // Star 4, rank 1, and a last part of 3: the level of 1 plus the break level of 2 that the
    // broken hero of the material test has.
    SetRows<ConfHeroBreakLevel>("sn,breaksupplyExp,breakcolorAdd\n41003,900,20");
  }
  // Dereferences the lookup directly, so the number must be one of the six heroes set above.
  static const ConfHero& Row(int sn) { return *ConfHero::Get(sn); }
};

// The bonus is a percentage in the material's own row, added when its element equals the target's.
// Hero 2 reads 31001: 300 plus 20 per cent is 360. Hero 6 reads row 4: 400 plus 10 per cent is
// 440. Hero 3 reads 300 from 41001 and gets no bonus, being of element 2.
TEST_F(LevelUpArithmetic, EachMaterialGivesItsRowAndTheBonusOfItsElement) {
  // The same hero as the second case, now broken through: it must read 900 from the break table
  // instead of 300 from 41001. The breakcolorAdd of 20 adds nothing, since its element is not the
  // target's.
  msg::DHero broken = Record(3);
  broken.setBreakCount(1);
  broken.setBreakHeroLevel(2);
  const std::pair<msg::DHero, int> cases[] = {
      {Record(2), 360},  // The target's element: 20 per cent more.
      {Record(3), 300},
      {Record(4), 500},  // An experience card without an element reads row 46, and no bonus.
      {Record(5), 400},  // Another element reads the row of its star alone.
      {Record(6), 440},
      {broken, 900},  // Its break row.
  };
  // The message is printed on failure, because several cases share this one expectation.
  for (const auto& [material, exp] : cases) {
    EXPECT_EQ(MaterialExp(Row(1), Row(material.getConfId()), material), exp)
        << material.ShortDebugString();
  }
}

// The points of the materials add up first, and SkillChance then weighs them by how far the target
// has come. At rank 3 the last level is 7, so 35 points stay 35 at level 6 and become 35 * 5 = 175
// at level 7. The result is not cut at 100.
TEST_F(LevelUpArithmetic, TheSkillChanceIsFiveTimesAsHighAtTheVeryLastLevel) {
  // The materials are a copy of the target itself, a three-star hero of its element and a
  // four-star hero of another.
  const int points =
      SkillPoints(Row(1), Row(1)) + SkillPoints(Row(1), Row(2)) + SkillPoints(Row(1), Row(3));
  EXPECT_EQ(points, 25 + 6 + 4);
  EXPECT_EQ(SkillChance(Row(1), Record(1, 3, 6), points), 35);
  EXPECT_EQ(SkillChance(Row(1), Record(1, 3, 7), points), 175);
  // Level 5 is the cap of rank 2, but the hero can still ascend to rank 3, so the factor of five
  // does not apply yet.
  EXPECT_EQ(SkillChance(Row(1), Record(1, 2, 5), points), 35);  // Only the cap of a lower rank.
}

// FeedLevels adds the fed experience to what the hero already holds and pays one level's
// upgradeExp after another for as long as the sum covers it. What the sum cannot pay for stays as
// exp_left.
TEST_F(LevelUpArithmetic, ExperienceCarriesOverUntilALevelThatCannotBeLeft) {
  // 40 + 250 = 290. Level 5 takes 100 and leaves 190, level 6 takes 150 and leaves 40. Level 7 is
  // the cap, so is_max is set, yet the 40 is still reported as left over.
  const FedLevels two = FeedLevels(Row(1), Record(1, 3, 5, 40), 250);
  EXPECT_EQ(two.levels_gained, 2);
  EXPECT_EQ(two.exp_left, 40);
  // The requirement of each level passed, in order, and not a running sum.
  EXPECT_THAT(two.level_totals, ElementsAre(100, 150));
  EXPECT_TRUE(two.is_max);

  // 40 + 60 meets the 100 of level 5 exactly: meeting a requirement is enough to pass it, and the
  // bar of level 6 starts empty.
  const FedLevels exact = FeedLevels(Row(1), Record(1, 3, 5, 40), 60);
  EXPECT_EQ(exact.levels_gained, 1);
  EXPECT_EQ(exact.exp_left, 0);
  EXPECT_EQ(exact.next_requirement, 150);
  EXPECT_FALSE(exact.is_max);

  // 40 + 10 = 50 falls short of 100, so the hero stays at level 5.
  EXPECT_EQ(FeedLevels(Row(1), Record(1, 3, 5, 40), 10).levels_gained, 0);
  // At the cap no level is left, whatever is fed.
  const FedLevels capped = FeedLevels(Row(1), Record(1, 3, 7), 1000);
  EXPECT_EQ(capped.levels_gained, 0);
  EXPECT_TRUE(capped.is_max);
}

// LevelUpExpGain compares two states of a hero and rebuilds the experience between them from the
// table. PreviewLevelUp starts from the materials instead, and the two must agree, or the training
// window would promise a different number from the one the result shows.
TEST_F(LevelUpArithmetic, TheGainCountsEveryLevelPassed) {
  const HeroPtr before = HeroData::From(Record(1, 3, 5, 40));
  // 60 is what was missing at level 5 (100 - 40), 150 is the whole of level 6, and 10 is what the
  // hero then holds at level 7.
  EXPECT_EQ(LevelUpExpGain(*before, *HeroData::From(Record(1, 3, 7, 10))), 60 + 150 + 10);
  // With no level passed, the gain is the plain difference, 90 - 40.
  EXPECT_EQ(LevelUpExpGain(*before, *HeroData::From(Record(1, 3, 5, 90))), 50);

  const LevelUpPreview preview =
      PreviewLevelUp(*before, {HeroData::From(Record(2)), HeroData::From(Record(3))});
  // 360 from hero 2 and 300 from hero 3, as in the material test. Only 210 of it counts as gained,
  // because 100 - 40 and 150 are all that levels 5 and 6 can still take.
  EXPECT_EQ(preview.total_exp, 660);
  // The level reached cannot be left, so only what took the hero there is gained, as the result
  // window will show.
  EXPECT_EQ(preview.exp_gained, 60 + 150);
  EXPECT_EQ(preview.exp_gained, LevelUpExpGain(*before, *HeroData::From(Record(1, 3, 7, 0))));
  // Two materials at the cardFood of 30 in the target's row 53005. The materials' own rows say 10,
  // which would make 20.
  EXPECT_EQ(preview.food, 60);
  EXPECT_TRUE(preview.has_rare);
  EXPECT_EQ(preview.levels_gained, 2);
}

// Break levels follow on from the level cap, so their rows go on counting from it: at level 7 the
// first break level is paid by 53008 and the fifth by 53012. HERO_BREK_LEVEL_MAX ends the climb
// after those five.
TEST_F(LevelUpArithmetic, BreakLevelsPassOverWhatIsNotMetAndStopAtTheHighest) {
  SetRows<ConfConstants>("sn,value\nHERO_BREK_LEVEL_MAX,5");
  // Replaces the row set in the constructor with a cost that differs at every step, so that
  // reading a neighbouring row would show in the result.
  SetRows<ConfHeroBreakLevel>(
      "sn,breakupgradeExp,breakcardFood\n53008,50,5\n53009,70,5\n53010,100,5\n53011,200,5\n"
      "53012,300,5");
  msg::DHero hero = Record(1, 3, 7, 10);
  hero.setBreakCount(1);
  hero.setBreakHeroLevel(2);
  // 10 + 400 = 410. From break level 2 the next row is 7 + 2 + 1 = 10: 53010 takes 100, 53011
  // takes 200, and 110 is left towards the 300 of 53012.
  const FedLevels two = FeedBreakLevels(Row(1), hero, 400);
  EXPECT_EQ(two.levels_gained, 2);
  EXPECT_EQ(two.exp_left, 110);
  EXPECT_THAT(two.level_totals, ElementsAre(100, 200));
  EXPECT_EQ(two.next_requirement, 300);
  EXPECT_FALSE(two.is_max);

  // Right after a break-through the bar fills towards the first break level, not the second.
  hero.setBreakHeroLevel(0);
  EXPECT_EQ(FeedBreakLevels(Row(1), hero, 0).next_requirement, 50);
  // The 10 held and the 40 fed make exactly the 50 of the first break level.
  EXPECT_EQ(FeedBreakLevels(Row(1), hero, 40).levels_gained, 1);

  // Break level 5 is the highest, so even 5000 gains nothing.
  hero.setBreakHeroLevel(5);
  EXPECT_EQ(FeedBreakLevels(Row(1), hero, 5000).levels_gained, 0);
  EXPECT_FALSE(CanStillBreakGrow(Row(1), hero) && hero.getSkillLevel() >= Row(1).skillMaxLv);
  // Past the cap an experience card without an element is worth only the row of its star.
  EXPECT_EQ(BreakMaterialExp(Row(1), Row(4), Record(4)), 400);
}

constexpr int kLevelUp = WindowType::WINDOW_HEROLEVELUP;
constexpr int kResult = WindowType::Window_HeroLevelUpResult;
constexpr int kQueen = 5101;
constexpr int kTrainee = 1690;  // An experience card of one star, which the list shows last.
constexpr int kRare = 3190;
// An item number. Heroes and items are numbered in separate tables, so the same value can also
// name a hero, as kEvolver does further down.
constexpr int kLevelUpItem = 4101;

// Plays the training windows against the sandbox server. Each test starts with a queen to train,
// one rare hero and two trainees to feed. queen_ is the hero as the client knew it when it was
// fetched; after a level-up the tests look the hero up again by ID and use queen_ as the state
// before.
class HeroLevelUp : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // The heroes are added on the server's account, and the client's roster has to hold them
    // before Newest can find the queen there.
    player.Give([](sandbox::Player& account) {
      for (const int sn : {kQueen, kRare, kTrainee, kTrainee}) {
        sandbox::Heroes::Add(account, sandbox::NewHero(sn));
      }
    });
    queen_ = Newest(kQueen);
  }
  // Picks the highest ID among heroes of this kind, so a hero just added is found even if the
  // account already had one like it. Returns null when the roster holds none, which tests also use
  // to check that fed heroes are gone.
  static HeroPtr Newest(int sn) {
    HeroPtr found;
    for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
      if (hero->ConfHero->sn == sn && (!found || hero->ID > found->ID)) found = hero;
    }
    return found;
  }
  // Passes queen_ itself, so a test can put a changed hero there first and open the window on
  // that, without the server knowing of it.
  void Open() { player.Open(kLevelUp, HeroGrowthParam{queen_, OpenHeroInfoType::FromHeroLevelUp}); }
  // Taps the cards of heroes of this kind, which the list holds all of, scrolling to each.
  void Pick(int sn, int count) {
    // Needs a window with this list to be open. The break window names its list the same, so the
    // helper serves both.
    for (const Ref<Node>& card : player.Find("scrollViewLoop_HeroLoopList/Content")->Children()) {
      const Ref<HeroItem_New> item = card->Get<HeroItem_New>();
      // Children without a hero card, or with an empty one, are skipped before the hero is read.
      // Once count reaches 0 the remaining cards are left untapped.
      if (count > 0 && item && item->HeroData && item->HeroData->ConfHero->sn == sn) {
        player.ScrollTo("scrollViewLoop_HeroLoopList", card);
        player.Click(card);
        --count;
      }
    }
    // A fatal assertion in a helper leaves only the helper; the calling test goes on, and its own
    // checks of the selection fail next.
    ASSERT_EQ(count, 0) << "too few cards of " << sn;
  }
  bool LevelUpEnabled() { return player.Find<GameButton>("GameButton_LevelUp")->IsButtonEnable; }

  HeroPtr queen_;
};

// The whole path of a level-up: picks, preview, request, result and back to training. The expected
// values come from PreviewLevelUp on the same picks, so the test ties the texts and the server's
// outcome to one calculation and not to fixed numbers.
TEST_F(HeroLevelUp, FeedsThePickedHeroesAndShowsWhatTheyGave) {
  Open();
  EXPECT_EQ(player.TextOf("Text_Selected"), "0/10");
  EXPECT_FALSE(LevelUpEnabled());
  // A grey button still takes the tap and answers with the reason.
  player.Click("GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText("Choose the heroes to feed to this one first."));
  // Read before anything is spent, for the comparison after the level-up.
  const int64_t food = PlayerModel::Instance().Food();

  Pick(kTrainee, 2);
  // Must be taken while the training window holds the picks, since it reads them from the shared
  // HeroSelection.
  const LevelUpPreview preview =
      PreviewLevelUp(*queen_, HeroSelection::Instance().level_up.ReturnHeroDatas);
  EXPECT_EQ(player.TextOf("Text_Selected"), "2/10");
  EXPECT_EQ(player.TextOf("Text_CostNums"), InEnglish(preview.food));
  EXPECT_EQ(player.TextOf("Text_AddExp"), "(+" + InEnglish(preview.exp_gained) + ")");
  // The checks that follow expect a level gained; without one they would compare an unchanged hero
  // with itself.
  ASSERT_GT(preview.levels_gained, 0);
  EXPECT_EQ(player.TextOf("Text_AddLevel"), Format("(+{0})", preview.levels_gained));

  player.Click("GameButton_LevelUp");
  player.WaitForWindow(kResult);
  EXPECT_FALSE(player.IsOpen(kLevelUp));
  // Fetched anew: queen_ still holds the old level, which makes the sum in the next line
  // meaningful.
  const HeroPtr grown = HeroModel::Instance()[queen_->ID];
  EXPECT_EQ(grown->HeroLevel, queen_->HeroLevel + preview.levels_gained);
  EXPECT_EQ(grown->Dhero->getExp(), preview.exp_left);
  // Both trainees were fed, and the roster held no others.
  EXPECT_FALSE(Newest(kTrainee));
  EXPECT_EQ(PlayerModel::Instance().Food(), food - preview.food);
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), std::to_string(grown->HeroLevel));
  EXPECT_EQ(player.TextOf("Text_AddLevel"), Format("(+{0})", preview.levels_gained));
  EXPECT_EQ(player.TextOf("Text_AddExp"), "(+" + InEnglish(preview.exp_gained) + ")");

  // Below the cap of her rank, training goes on.
  player.Click("GameButton_OK");
  player.WaitForWindow(kLevelUp);
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), std::to_string(grown->HeroLevel));
}

// The offline tutorial sends nothing: the hero's own record takes the gain, as a reply would give.
TEST_F(HeroLevelUp, InTheOfflineTutorialTheRostersHeroTakesTheGain) {
  Open();
  Pick(kTrainee, 2);
  const LevelUpPreview preview =
      PreviewLevelUp(*queen_, HeroSelection::Instance().level_up.ReturnHeroDatas);
  ASSERT_GT(preview.levels_gained, 0);
  // A single guide step that leads nowhere, so that the tutorial can stand at a step that exists.
  // The switch comes after the picks and the preview, which are made in normal play.
  SetRows<ConfGuideClient>("sn,nextId,type\n10000,0,0\n");
  GuideOfflineManager::Instance().SetOfflineGuide(true);
  GuideManager::Instance().SetGuideId(10000);
  // Confirms that the step and the switch together really select local data; otherwise the
  // level-up would go to the server and the test would examine the wrong path.
  ASSERT_TRUE(GuideOfflineManager::Instance().IsUseLocalData());
  // Copied as a number, because here the roster's own hero is changed, and queen_ may be that very
  // object.
  const int level = queen_->HeroLevel;
  player.Click("GameButton_LevelUp");
  player.WaitForWindow(kResult);
  EXPECT_TRUE(player.Server().Requests<msg::CSHeroUpgrade>().empty());
  const HeroPtr grown = HeroModel::Instance()[queen_->ID];
  EXPECT_EQ(grown->HeroLevel, level + preview.levels_gained);
  // The level is held twice, in the hero and in the message it wraps, and both must take the gain.
  EXPECT_EQ(grown->Dhero->getLevel(), level + preview.levels_gained);
  // At the cap the leftover experience is dropped, although the preview still reports it in
  // exp_left.
  EXPECT_EQ(grown->Dhero->getExp(), preview.is_max ? 0 : preview.exp_left);
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), std::to_string(grown->HeroLevel));
  EXPECT_EQ(player.TextOf("Text_AddLevel"), Format("(+{0})", preview.levels_gained));
}

// The first tap asks instead of sending. A no must leave the pick in place, so that the player can
// try again without choosing anew; a yes sends exactly one request.
TEST_F(HeroLevelUp, ARareMaterialIsFedOnlyAfterAYes) {
  Open();
  Pick(kRare, 1);
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_No");
  EXPECT_TRUE(player.Server().Requests<msg::CSHeroUpgrade>().empty());
  EXPECT_EQ(player.TextOf("Text_Selected"), "1/10");

  player.Click("GameButton_LevelUp");
  player.Click("GameButton_Yes");
  player.WaitForWindow(kResult);
  EXPECT_EQ(player.Server().Requests<msg::CSHeroUpgrade>().size(), 1u);
}

// The spy takes the parameter of the exchange window, and the test calls its Callback itself, in
// the place of the player's consent.
TEST_F(HeroLevelUp, ShortOfFoodThePlayerMayPayTheRestInGems) {
  // Set up before the tap that opens the exchange, so that it sees the parameter.
  const WindowSpy exchange(WindowType::Window_TwiceTokenConfirmForConstrust);
  Open();
  Pick(kTrainee, 1);
  const LevelUpPreview preview =
      PreviewLevelUp(*queen_, HeroSelection::Instance().level_up.ReturnHeroDatas);
  // The cost is known only once the trainee is picked, so the account is set to one short of it
  // here and not in SetUp. The offer must then ask for exactly 1.
  player.Give([&](sandbox::Player& account) { account.Human().setFood(preview.food - 1); });
  player.Click("GameButton_LevelUp");
  const PayWithItemsParam offer = exchange.Param<PayWithItemsParam>();
  EXPECT_EQ(offer.LackTokenNum, 1);
  EXPECT_TRUE(player.Server().Requests<msg::CSHeroUpgrade>().empty());

  // Read before the Callback, which is what spends the gems.
  const int64_t gems = PlayerModel::Instance().Gem();
  offer.Callback({});
  player.WaitForWindow(kResult);
  EXPECT_EQ(player.Server().Requests<msg::CSExchangeFunc>().at(0).getFuncType(), 9);
  // The one missing food is bought and the whole cost is then spent, so nothing remains.
  EXPECT_EQ(PlayerModel::Instance().Food(), 0);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - offer.NeedGemNum);
  EXPECT_GT(HeroModel::Instance()[queen_->ID]->HeroLevel, queen_->HeroLevel);
}

// Sends requests by hand that the window would not make, to test the server's own rule. The three
// ids are the target itself, a hero of the first team and a number that no hero in the roster is
// expected to have.
TEST_F(HeroLevelUp, TheServerRefusesHeroesThatAreNotFree) {
  // The first heroes stand in the first team.
  const HeroPtr fielded = HeroModel::Instance().GetDataByIndex(0);
  msg::CSHeroUpgrade request;
  request.setTargetId(queen_->ID);
  for (const int id : {queen_->ID, fielded->ID, 999999}) {
    request.setUseIds(std::vector<int>{id});
    Net::Send(request, true);
    // The reply has to arrive before the level is read, or the check would pass without having
    // tested anything.
    player.Settle();
    EXPECT_EQ(HeroModel::Instance()[queen_->ID]->HeroLevel, queen_->HeroLevel) << id;
  }
  // A refusal must also leave the material alone, not just the target.
  EXPECT_TRUE(HeroModel::Instance()[fielded->ID]);
  EXPECT_FALSE(player.IsOpen(kResult));
}

// Two halves: below the cap the sheet of items opens over the training window and hands hero and
// item on; at the cap the same button refuses.
TEST_F(HeroLevelUp, ItemsAreOfferedInThePlaceOfHeroesBelowTheCap) {
  const WindowSpy by_item(WindowType::Window_HeroLevelUpByItem);
  Open();
  EXPECT_TRUE(player.Find<GameButton>("GameButton_UseItem")->IsButtonEnable);
  player.Click("GameButton_UseItem");
  ASSERT_TRUE(player.IsOpen(WindowType::Window_LevelUpUseItem));
  EXPECT_TRUE(player.IsOpen(kLevelUp));
  EXPECT_EQ(player.TextOf("Text_Name"), "TOME OF MASTERY");
  player.Click("GameButton_Use");
  EXPECT_EQ(by_item.Param<HeroLevelUpByItemParam>().UseItemId, kLevelUpItem);
  EXPECT_EQ(by_item.Param<HeroLevelUpByItemParam>().HeroData->ID, queen_->ID);

  // At the cap of her rank there is nothing to level: the button is grey, and a tap says why.
  WindowManager::HideWindow(WindowType::Window_HeroLevelUpByItem);
  WindowManager::HideWindow(WindowType::Window_LevelUpUseItem);
  // Changes a copy of the message, on the client alone. The window goes by the hero it is given,
  // so the server's queen can stay as she is.
  msg::DHero capped = *queen_->Dhero;
  capped.setLevel(30);
  queen_ = HeroData::From(capped);
  Open();
  EXPECT_FALSE(player.Find<GameButton>("GameButton_UseItem")->IsButtonEnable);
  player.Click("GameButton_UseItem");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_LevelUpUseItem));
  EXPECT_TRUE(player.SeesText("reached the level cap of its rank"));
}

// The tome lies in the slot of its star grade, as in the bag, on the sheet of items and in the
// cost of the level-up it pays.
TEST_F(HeroLevelUp, TheItemLiesInTheSlotOfItsGradeOnTheSheetAndInTheCost) {
  const std::string slot = fmt::format("reward_slot_{}", ConfItem::Get(kLevelUpItem)->star);
  // The grade must not be 0, so that the slot compared below is one that belongs to a real star
  // grade.
  ASSERT_NE(slot, "reward_slot_0");
  Open();
  player.Click("GameButton_UseItem");
  ASSERT_TRUE(player.IsOpen(WindowType::Window_LevelUpUseItem));
  EXPECT_EQ(player.Find<Image>("ItemForHero/Slot")->GetSprite()->name, slot);
  player.Click("GameButton_Use");
  player.WaitForWindow(WindowType::Window_HeroLevelUpByItem);
  EXPECT_EQ(player.Find<Image>("ItemBox/Slot")->GetSprite()->name, slot);
}

// The item's levels are limited by what the rank still allows, min(10, 30 - 27) = 3. The preview,
// the question, the server and the result window must all arrive at that number.
TEST_F(HeroLevelUp, AnItemGivesItsLevelsUpToTheCapOfTheRank) {
  constexpr int kByItem = WindowType::Window_HeroLevelUpByItem;
  // Kept to check later that one item is spent, even though seven of its ten levels go unused.
  const int held = ItemModel::Instance().GetNumByID(kLevelUpItem);
  ASSERT_GT(held, 0);
  // Level 27 of a rank that ends at 30: the item's ten levels are cut to three, and the cap, which
  // cannot be left, holds no experience.
  player.Give([&](sandbox::Player& account) {
    sandbox::Heroes::Get(account, queen_->ID).setLevel(27);
    sandbox::Heroes::Get(account, queen_->ID).setExp(50);
    // The lines above change the account on the server; the push brings the new level and
    // experience to the client.
    sandbox::Heroes::Push(account, sandbox::Heroes::Get(account, queen_->ID));
  });
  // The roster is read again, since the window must open on the hero at level 27.
  queen_ = HeroModel::Instance()[queen_->ID];
  Open();
  player.Click("GameButton_UseItem");
  player.Click("GameButton_Use");
  player.WaitForWindow(kByItem);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_LevelUpUseItem));
  EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_HeroLevel"), "Lv 30 (+3)");
  EXPECT_EQ(player.TextOf("Rect_OldHeroInfo/Text_HeroLevel"), "Lv 27");

  // Nothing goes before a yes, and the question names the levels the hero gains, as above.
  player.Click("GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText("raise this hero 3 levels, to level 30"));
  EXPECT_FALSE(player.SeesText("raise this hero 10 levels"));
  player.Click("GameButton_Cancel");
  EXPECT_TRUE(player.Server().Requests<msg::CSHeroUpgrade>().empty());
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_Notarize");
  player.WaitForWindow(kResult);
  const auto sent = player.Server().Requests<msg::CSHeroUpgrade>();
  ASSERT_EQ(sent.size(), 1u);
  // The item travels in the same message as a feeding does, told apart by the type and the item
  // number.
  EXPECT_EQ(sent[0].getType(), 1);
  EXPECT_EQ(sent[0].getItemSn(), kLevelUpItem);
  EXPECT_EQ(HeroModel::Instance()[queen_->ID]->HeroLevel, 30);
  // The 50 held at level 27 is gone, as level 30 is the cap.
  EXPECT_EQ(HeroModel::Instance()[queen_->ID]->Dhero->getExp(), 0);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kLevelUpItem), held - 1);
  EXPECT_EQ(player.TextOf("Text_AddLevel"), "(+3)");

  // At the cap the way goes on to the hero, not back to training.
  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
  EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROLIST));
  EXPECT_FALSE(player.IsOpen(kLevelUp));
}

// The item's levels come on top of what the hero has earned toward her next one: she keeps it, and
// the result counts the ten levels' worth, from level 15 to 25.
TEST_F(HeroLevelUp, AnItemKeepsTheExperienceEarnedTowardTheNextLevel) {
  player.Give([&](sandbox::Player& account) {
    msg::DHero& queen = sandbox::Heroes::Get(account, queen_->ID);
    queen.setRank(1);
    queen.setLevel(15);
    queen.setExp(100);
    sandbox::Heroes::Push(account, queen);
  });
  queen_ = HeroModel::Instance()[queen_->ID];
  player.Open(WindowType::Window_HeroLevelUpByItem,
              HeroLevelUpByItemParam{.HeroData = queen_, .UseItemId = kLevelUpItem});
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_Notarize");
  player.WaitForWindow(kResult);
  const HeroPtr grown = HeroModel::Instance()[queen_->ID];
  EXPECT_EQ(grown->HeroLevel, 25);
  EXPECT_EQ(grown->Dhero->getExp(), 100);
  EXPECT_EQ(player.TextOf("Text_AddLevel"), "(+10)");
  // The kept 100 against the requirement of level 25, the level reached.
  EXPECT_EQ(player.TextOf("Text_SliderExp"), "100/282");
  // The gain counts as LevelUpExpGain does. Level 15 lacks 100 of its requirement, and the 100
  // held at level 25 makes up for it, so 2,380 is the sum of the ten requirements from level 15 to
  // level 24.
  EXPECT_EQ(player.TextOf("Text_AddExp"), "(+2,380)");
}

// The item can run out between choosing it and using it, so the window is opened directly for an
// item the account no longer has.
TEST_F(HeroLevelUp, WithoutTheItemTheButtonStaysGreyAndClosingGoesBack) {
  constexpr int kByItem = WindowType::Window_HeroLevelUpByItem;
  player.Give([](sandbox::Player& account) {
    // Charges whatever count the account holds, so the test does not depend on how many it started
    // with.
    account.Charge(
        {sandbox::Goods::Item(kLevelUpItem, account.Count(sandbox::Kind::kItem, kLevelUpItem))});
  });
  player.Open(kByItem, HeroLevelUpByItemParam{.HeroData = queen_, .UseItemId = kLevelUpItem});
  EXPECT_FALSE(player.Find<GameButton>("GameButton_LevelUp")->IsButtonEnable);
  player.Click("GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText("You have no items that level heroes up."));
  player.Click("Rect_Top/gameButton_Close");
  // The training window was not open before, so closing has to open it and not merely uncover it.
  player.WaitForWindow(kLevelUp);
  EXPECT_FALSE(player.IsOpen(kByItem));
}

// Levels leave the rank as it is: both sides cost what the hero costs now, past the table's first
// cost once the hero has ascended.
TEST_F(HeroLevelUp, AnItemLeavesTheTeamCostOfTheRank) {
  msg::DHero ascended = *queen_->Dhero;
  ascended.setRank(3);
  queen_ = HeroData::From(ascended);
  // If both costs were equal, the texts below would not tell the cost of the rank from the one in
  // the table.
  ASSERT_NE(queen_->TeamCost, queen_->ConfHero->teamCost);
  player.Open(WindowType::Window_HeroLevelUpByItem,
              HeroLevelUpByItemParam{.HeroData = queen_, .UseItemId = kLevelUpItem});
  for (const char* side : {"Rect_OldHeroInfo/Text_TeamCost", "Rect_NewHeroInfo/Text_TeamCost"}) {
    EXPECT_EQ(player.TextOf(side), std::to_string(queen_->TeamCost)) << side;
  }
}

// The ways the players took: a Tome of Mastery on a hero below the cap of her rank, in each
// language. The list of heroes to feed stands at its first row whenever the window shows anew, also
// when it comes back after the level-up, and keeps the player's place while the roster changes.
class LevelUpByItemInEachLanguage : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    player.LogIn();
    // Rows enough to scroll, more than the list has cards.
    player.Give([](sandbox::Player& account) {
      sandbox::Heroes::Add(account, sandbox::NewHero(kQueen));
      for (int i = 0; i < 30; ++i) sandbox::Heroes::Add(account, sandbox::NewHero(kTrainee));
    });
    // The same search as Newest: the queen with the highest ID is the one just added.
    for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
      if (hero->ConfHero->sn == kQueen && (!queen_ || hero->ID > queen_->ID)) queen_ = hero;
    }
  }
  Ref<ScrollViewLoop> List() { return player.Find<ScrollViewLoop>("scrollViewLoop_HeroLoopList"); }
  // Both values are checked, because the list can be scrolled a little while its first row is
  // still the same.
  void ExpectAtFirstRow(std::string_view when) {
    EXPECT_EQ(List()->UpIndex(), 0) << when;
    EXPECT_EQ(List()->position(), 0) << when;
  }

  Driver player{{}, GetParam()};
  HeroPtr queen_;
};

TEST_P(LevelUpByItemInEachLanguage, TheListOfHeroesToFeedStartsAtItsFirstRow) {
  player.Open(kLevelUp, HeroGrowthParam{queen_, OpenHeroInfoType::FromHeroLevelUp});
  ExpectAtFirstRow("opened");
  player.Drag(List(), {0, 900});
  // Gives the list time to come to rest, so that the place noted below is not one it is still
  // moving through.
  player.Wait(1);
  // Without a real scroll, the later return to the first row would prove nothing.
  ASSERT_TRUE(List()->UpIndex() > 0 || List()->position() > 0);
  const int row = List()->UpIndex();
  const float scrolled = List()->position();
  // A hero that changes refills the same rows, which stay where they were.
  player.Give([&](sandbox::Player& account) {
    sandbox::Heroes::Push(account, sandbox::Heroes::Get(account, queen_->ID));
  });
  EXPECT_EQ(List()->UpIndex(), row);
  EXPECT_EQ(List()->position(), scrolled);

  player.Click("GameButton_UseItem");
  player.Click("GameButton_Use");
  player.WaitForWindow(WindowType::Window_HeroLevelUpByItem);
  player.Click("GameButton_LevelUp");
  player.Click("GameButton_Notarize");
  player.WaitForWindow(kResult);
  // The queen is still below her cap, so OK leads back to training, where the list must have given
  // up its scrolled place.
  player.Click("GameButton_OK");
  player.WaitForWindow(kLevelUp);
  ExpectAtFirstRow("back after the level-up");
}

// The question before the item is used is titled as the sheet that asks it, at the ribbon's full
// size.
TEST_P(LevelUpByItemInEachLanguage, TheQuestionIsTitledAsItsSheetAtTheRibbonsFullSize) {
  // Opened directly, since the way through the list does not matter for the title.
  player.Open(WindowType::Window_HeroLevelUpByItem,
              HeroLevelUpByItemParam{.HeroData = queen_, .UseItemId = kLevelUpItem});
  player.Click("GameButton_LevelUp");
  const Ref<Label> title = player.Find<Label>("Window_TwiceNotarize/Text_Title");
  // Checked first and fatally: the scale of some other title would say nothing about this one.
  ASSERT_EQ(title->PlainText(), Tr("hero_level_up_items_title"));
  // A scale of 1 means that the text fits the ribbon without being shrunk, which depends on how
  // long the words are in each language.
  EXPECT_EQ(title->Shown().scale, 1) << title->PlainText();
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelUpByItemInEachLanguage, testing::Values("en", "de"));

constexpr int kBreakLevelUp = WindowType::Window_HeroBreakLevelUp;
constexpr int kTempest = 5311;
constexpr int kBreakMaterial = 2202;

// Break levels grow on top of the ordinary level and cost items besides food and heroes. The
// account is given a hero at level 60, broken through once, whose 1900 experience lets a single
// material complete the first break level.
TEST_F(HeroLevelUp, ABrokenThroughHeroGainsBreakLevelsForFoodAndMaterials) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kTempest);
    hero.setRank(4);
    hero.setLevel(60);
    hero.setBreakCount(1);
    hero.setPassiveSkillLv(1);
    hero.setExp(1900);
    sandbox::Heroes::Add(account, hero);
    // 2101 is a hero here; kDust below is an item with the same number.
    sandbox::Heroes::Add(account, sandbox::NewHero(2101));
  });
  const HeroPtr tempest = Newest(kTempest);
  const int items = ItemModel::Instance().GetNumByID(kBreakMaterial);
  ASSERT_GE(items, 1);
  player.Open(kBreakLevelUp, HeroGrowthParam{tempest, OpenHeroInfoType::FromHeroBreakLevelUp});
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), "60");
  Pick(2101, 1);
  EXPECT_EQ(player.TextOf("Text_Selected"), "1/10");
  // This window has its own selection, break_level_up, apart from the level_up one that ordinary
  // training uses.
  const LevelUpPreview preview =
      PreviewBreakLevelUp(*tempest, HeroSelection::Instance().break_level_up.ReturnHeroDatas);
  ASSERT_EQ(preview.levels_gained, 1);
  EXPECT_EQ(player.TextOf("Text_CostNums"), "X" + InEnglish(preview.food));

  player.Click("GameButton_LevelUp");
  player.WaitForWindow(WindowType::Window_HeroBreakLevelUpResult);
  const HeroPtr grown = HeroModel::Instance()[tempest->ID];
  // The gain goes into the break level; the window adds it to the level and shows 60 + 1 = 61.
  EXPECT_EQ(grown->Dhero->getBreakHeroLevel(), 1);
  EXPECT_EQ(grown->Dhero->getPassiveSkillLv(), 2);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kBreakMaterial), items - 1);
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), "61");

  // Without the materials the button stays grey.
  player.Give([&](sandbox::Player& account) {
    // One item went into the level-up, so items - 1 is all that remains and the account ends with
    // none.
    account.Charge({sandbox::Goods::Item(kBreakMaterial, items - 1)});
  });
  player.Click("GameButton_OK");
  player.Open(kBreakLevelUp, HeroGrowthParam{grown, OpenHeroInfoType::FromHeroBreakLevelUp});
  // The rare hero from SetUp has not been used yet. With a hero picked, the missing material is
  // what keeps the button grey.
  Pick(kRare, 1);
  EXPECT_EQ(player.TextOf("Text_Selected"), "1/10");
  EXPECT_FALSE(LevelUpEnabled());
}

// The level shown is the level plus the break level. With both at INT32_MAX the sum does not fit
// an int, and the window must show the largest int, not a negative number.
TEST_F(HeroLevelUp, TheBreakResultCountsLevelsAtTheEndsOfTheirRange) {
  player.Give([](sandbox::Player& account) {
    // The order matters: the hero with break level INT32_MAX is added last, so Newest takes it as
    // the state after, and the loop below finds the one with break level 0 as the state before.
    for (const int break_level : {0, INT32_MAX}) {
      msg::DHero hero = sandbox::NewHero(kTempest);
      hero.setRank(4);
      hero.setLevel(INT32_MAX);
      hero.setBreakCount(1);
      hero.setBreakHeroLevel(break_level);
      sandbox::Heroes::Add(account, hero);
    }
  });
  const HeroPtr after = Newest(kTempest);
  HeroPtr before;
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ConfHero->sn == kTempest && hero != after) before = hero;
  }
  player.Open(WindowType::Window_HeroBreakLevelUpResult,
              HeroLevelResultParam{.OldHeroData = before, .NewHeroData = after});
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), "2,147,483,647");
}

}  // namespace

namespace {

// Tests the choice of heroes for an evolution without a window. The grade asks for one copy of
// hero 1 in the main place and two assistants of star 4 and element 1; one item 77 can stand in
// for the copy. Hero 2 fits as an assistant, and hero 3 fits nowhere because of its element.
class EvolutionPicks : public testing::Test {
 protected:
  EvolutionPicks() {
    LoadSampleTables();
    SetRows<ConfHero>("sn,star,relation\n1,4,1\n2,4,1\n3,4,2");
    SetRows<ConfHeroEvolve>(
        "sn,star,relation,evolveLevel,mainHeroNum,otherHeroNum,specialItem,specialItemNum\n"
        "1,4,1,1,1,2,77,1");
    choice_.Reset(Hero(1, 1));
  }
  // The picks are also marked in the HeroModel singleton, which outlives the fixture, so they are
  // taken back for the tests that follow.
  ~EvolutionPicks() override { choice_.Clear(); }

  static HeroPtr Hero(int id, int sn) {
    msg::DHero hero = Record(sn);
    hero.setId(id);
    return HeroData::From(hero);
  }
  // Builds a new HeroData at every call, so a second tap on the same card is recognised by its id
  // and not by its address.
  void Tap(int id, int sn) { choice_.ClickHero(*Hero(id, sn), highlight_); }

  EvolutionChoice choice_;
  std::map<int, bool> lit_;
  // Records the last state told for each card, as the list would light it or put it out.
  EvolutionChoice::Highlight highlight_ = [this](int id, bool on) { lit_[id] = on; };
};

using enum EvolutionChoice::ConsumeType;

// A copy of the hero takes the main place while that is free, and an assistant's place afterwards.
// CanEvolve turns true at the third pick, when 1 of 1 and 2 of 2 are filled.
TEST_F(EvolutionPicks, CopiesFillTheMainPlaceFirstAndThenTheAssistants) {
  EXPECT_EQ(choice_.CanEvolve(), false);
  Tap(10, 1);
  Tap(11, 1);
  EXPECT_EQ(choice_.Count(MAIN_HERO), 1);
  EXPECT_EQ(choice_.Count(ASSISTANT_HERO), 1);
  EXPECT_EQ(choice_.CanEvolve(), false);
  Tap(12, 2);  // Of the element and star, but another name: only an assistant.
  EXPECT_EQ(choice_.CanEvolve(), true);
  EXPECT_TRUE(HeroModel::Instance().IsAllDataFull);
  Tap(13, 3);  // Of another element: nothing.
  EXPECT_EQ(choice_.Count(ASSISTANT_HERO), 2);

  Tap(10, 1);  // A chosen card goes back.
  EXPECT_FALSE(lit_[10]);
  // Copy 11 stays an assistant: an emptied main place is not filled from the other picks.
  EXPECT_EQ(choice_.Count(MAIN_HERO), 0);
  EXPECT_FALSE(HeroModel::Instance().IsSelectHero(10));
}

// The item and a copied hero exclude each other in the main place. Using the item puts copy 10 out
// and leaves assistant 12 alone.
TEST_F(EvolutionPicks, TheSpiritStandsInForTheCopiesAndDropsThem) {
  Tap(10, 1);
  Tap(12, 2);
  choice_.UseSpecialItem(highlight_);
  EXPECT_FALSE(lit_[10]);
  EXPECT_FALSE(choice_.Has(MAIN_HERO));
  EXPECT_EQ(choice_.Count(ASSISTANT_HERO), 1);
  ASSERT_EQ(choice_.MainItems().size(), 1u);
  EXPECT_EQ(choice_.MainItems()[0].getType(), EvolutionChoice::kItemEntry);
  EXPECT_EQ(choice_.MainItems()[0].getItemId(), 77);

  // With free assistant places a copy becomes an assistant; with none it ends the spirit's use.
  Tap(11, 1);
  EXPECT_TRUE(choice_.UsesSpecialItem());
  EXPECT_EQ(choice_.CanEvolve(), true);
  // Now both assistants' places are taken, so copy 14 can only go to the main place, and the item
  // has to leave it.
  Tap(14, 1);
  EXPECT_FALSE(choice_.UsesSpecialItem());
  EXPECT_EQ(choice_.Count(MAIN_HERO), 1);
  // The ids come with the main hero first, 14, and then the assistants in the order they were
  // picked, 12 and 11. Copy 10, dropped earlier, is not among them.
  EXPECT_THAT(choice_.ExchangeParams(), ElementsAre(1, 1, 14, 1, 12, 1, 11));
}

constexpr int kEvolver = 4101;
constexpr int kDust = 2101;
constexpr int kSpirit = 2102;  // One stands in for the copy of the first grade.

using HeroEvolution = PlayedGame;

TEST_F(HeroEvolution, ACopyAndTheDustRaiseTheGrade) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kEvolver);
    // The rank also marks the target, so that the loop below can tell it from the copy, which
    // keeps the rank of a new hero.
    hero.setRank(3);
    sandbox::Heroes::Add(account, hero);
    sandbox::Heroes::Add(account, sandbox::NewHero(kEvolver));
    account.Grant({sandbox::Goods::Item(kDust, 5)});
    // All spirits are taken away, so that the button for using one is grey and the copy is the way
    // left to fill the main place.
    account.Charge({sandbox::Goods::Item(kSpirit, account.Count(sandbox::Kind::kItem, kSpirit))});
  });
  HeroPtr target;
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ConfHero->sn == kEvolver && hero->Dhero->getRank() == 3) target = hero;
  }
  ASSERT_TRUE(target);
  // Counted after the grant, so the difference checked at the end is just what the evolution cost.
  const int dust = ItemModel::Instance().GetNumByID(kDust);
  player.Open(WindowType::WINDOW_HEROEVOLUTION,
              HeroGrowthParam{target, OpenHeroInfoType::FromHeroLevelUp});
  EXPECT_EQ(player.TextOf("Text_MainCardNum"), "(0/1)");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Evolution")->IsButtonEnable);
  // Grey, either button says what is missing.
  player.Click("GameButton_Evolution");
  EXPECT_TRUE(player.SeesText("Choose the heroes that this grade takes first."));
  // Gives the first message time to go before the next one is looked for.
  player.Wait(4);
  ASSERT_FALSE(player.Find<GameButton>("GameButton_Use")->IsButtonEnable);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.SeesText("too few spirits"));
  EXPECT_TRUE(player.Sees("GameButton_Use"));
  player.Wait(4);

  // The text turning to (1/1) confirms that the first card is a copy, since another hero would not
  // fill the main place.
  player.Click("scrollViewLoop_HeroLoopList/Content/HeroItem_New[0]");
  EXPECT_EQ(player.TextOf("Text_MainCardNum"), "(1/1)");
  player.Click("GameButton_Evolution");
  player.WaitForWindow(WindowType::WINDOW_HEROEVOLUTIONRESULT);
  EXPECT_EQ(HeroModel::Instance()[target->ID]->Dhero->getGrade(), 1);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kDust), dust - 5);
  EXPECT_EQ(player.TextOf("Text_EvolutionLevel"), "1");

  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
}

// Grey in the hero window, the evolve button says why: the level that its first evolving rank
// needs, or that the hero has its highest grade.
TEST_F(HeroEvolution, TheGreyButtonOfTheHeroWindowSaysWhy) {
  const int first_rank = ConfigExtend::GetInteger("HERO_EVOLVE_UPGRADE_LEVEL_LIMIT");
  // The cap of the first evolving rank is the level the message must name. value() throws if that
  // rank has no cap, which ends the test there.
  const int cap = HeroLevelCap(*ConfHero::Get(kEvolver), first_rank).value();
  const int highest = HeroData::From(sandbox::NewHero(kEvolver))->HeroMaxEvolveLevel;
  // Two heroes of one kind, one for each reason: the first has the rank but is still a new hero's
  // level, the second already has the highest grade. Their ranks differ by one so that they can be
  // found apart.
  player.Give([&](sandbox::Player& account) {
    msg::DHero waiting = sandbox::NewHero(kEvolver);
    waiting.setRank(first_rank);
    sandbox::Heroes::Add(account, waiting);
    msg::DHero finished = sandbox::NewHero(kEvolver);
    finished.setRank(first_rank + 1);
    finished.setGrade(highest);
    sandbox::Heroes::Add(account, finished);
  });
  const auto evolver = [](int rank) {
    for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
      if (hero->ConfHero->sn == kEvolver && hero->Dhero->getRank() == rank) return hero;
    }
    // Spelled as a HeroPtr because all returns of the lambda must deduce the same type; a bare
    // nullptr would not compile.
    return HeroPtr();
  };
  const std::pair<int, std::string> cases[] = {
      {first_rank, fmt::format("Reach level {} to evolve this hero.", cap)},
      {first_rank + 1, "This hero has reached its highest grade."}};
  for (const auto& [rank, says] : cases) {
    const HeroPtr hero = evolver(rank);
    ASSERT_TRUE(hero) << rank;
    player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{hero, OpenHeroInfoType::FromHeroList});
    ASSERT_TRUE(player.Sees("GameButton_Evolution")) << says;
    EXPECT_FALSE(player.Find<GameButton>("GameButton_Evolution")->IsButtonEnable) << says;
    player.Click("GameButton_Evolution");
    EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_HEROEVOLUTION)) << says;
    EXPECT_TRUE(player.SeesText(says)) << says;
    // Closes the window and lets the message pass, so that the second case starts clean.
    WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
    player.Wait(4);
  }
}

}  // namespace

namespace {

// Plays the growth show on its own, with made-up spendings and no level-up behind it. results_
// counts how often the show has handed over to the result, summed over all shows of a test.
class GrowthAnimation : public PlayedGame {
 protected:
  HeroAnimationParam Show(OpenHeroAnimationType kind, int spent) {
    // The callback has no owner that could end it early, so a late or second call would still be
    // counted.
    HeroAnimationParam show{.HeroData = HeroModel::Instance().GetDataByIndex(0),
                            .OpenHeroAnimationType = kind,
                            .CallBack = {Owner::Forever(), [this] { ++results_; }}};
    for (int i = 0; i < spent; ++i) {
      // Index 0 is the hero that grows, so the spent ones start at 1, and the roster must hold at
      // least spent + 1 heroes. Items are listed as well as heroes, so the same parameter serves
      // the different kinds of show.
      show.HeroLevelEats.push_back(HeroModel::Instance().GetDataByIndex(i + 1));
      show.ReqBaseDatas.emplace_back(4101, 1, IconType::Item);
    }
    return show;
  }
  int results_ = 0;
};

// Watches the two effect places frame by frame and counts a burst whenever the first child is
// another node than before. Three spent heroes must give three bursts, then one last burst and one
// result.
TEST_F(GrowthAnimation, FliesEachSpentHeroInAndThenLeadsToTheResult) {
  player.Open(WindowType::Window_HeroAnimation, Show(OpenHeroAnimationType::HeroLevelUp, 3));
  // Each landing replaces the burst with a new one; the last burst comes once.
  int bursts = 0;
  int last_bursts = 0;
  // Kept only to compare addresses; the nodes may be gone by the next frame, so these are not
  // dereferenced.
  const Node* shown = nullptr;
  const Node* last_shown = nullptr;
  // The limit of 600 frames keeps a show that does not end from hanging the test. Whether the
  // window is open is asked first, because the places are looked up inside it.
  for (int frame = 0; frame < 600 && player.IsOpen(WindowType::Window_HeroAnimation); ++frame) {
    const auto once = player.Find("Rect_OnceEffectPos")->Children();
    const auto last = player.Find("Rect_LastEffectPos")->Children();
    if (!once.empty() && once[0].Get() != shown) {
      shown = once[0].Get();
      ++bursts;
    }
    if (!last.empty() && last[0].Get() != last_shown) {
      last_shown = last[0].Get();
      ++last_bursts;
    }
    player.Step();
  }
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroAnimation));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(bursts, 3);
  EXPECT_EQ(last_bursts, 1);
}

// Three ways to skip: the close button, the back key and the background. After each the count may
// rise by one and no more, so it reads 1, 2 and 3.
TEST_F(GrowthAnimation, SkippingEndsTheShowAtOnceAndStillLeadsToTheResultOnce) {
  player.Open(WindowType::Window_HeroAnimation, Show(OpenHeroAnimationType::HeroAscended, 2));
  // Long enough for the show to be under way, so that there is something to cut short.
  player.Wait(0.7F);
  player.Click("GameButton_Close");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroAnimation));
  EXPECT_EQ(results_, 1);
  // Nothing of the skipped show goes on afterwards.
  player.Wait(3);
  EXPECT_EQ(results_, 1);

  // The back key does the same, and a new show starts from its first entry.
  player.Open(WindowType::Window_HeroAnimation, Show(OpenHeroAnimationType::HeroLevelUpByItem, 1));
  player.Back();
  EXPECT_EQ(results_, 2);

  // So does a tap on the dimmed background beside the show.
  player.Open(WindowType::Window_HeroAnimation, Show(OpenHeroAnimationType::HeroBreakThrough, 2));
  player.Wait(0.7F);
  // A point near the corner of the screen, away from the show itself.
  player.ClickAt({20, 20});
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroAnimation));
  EXPECT_EQ(results_, 3);
  // Time in which a leftover step of the show could still call the result a second time.
  player.Wait(3);
  EXPECT_EQ(results_, 3);
}

}  // namespace
