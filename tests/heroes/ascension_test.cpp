/*
 * Plays hero ascension and breakthrough through the client's windows, against the sandbox server.
 * As a rule a test puts a hero and an exact stock of materials into the server's account, opens a
 * window by its parameters or by taps, and then compares its texts, its buttons, the requests sent
 * and the models after the answer. Where a spy is set on a window, the test reads the parameters
 * that window was given and may call a callback in them by hand, in place of the player's tap. The
 * breakthrough tests build on the ascension fixture, while the last test pushes a notice from the
 * server.
 */
#include "battle/model/battle_utils.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_skill.h"
#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "heroes/params.h"
#include "heroes/ui/ascension/hero_break_through_window.h"
#include "home/params.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/growth_hand_over.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using sandbox::Goods;

// BreakThrough declares a constant of the same name, which hides this one inside its tests; there
// the ascension window has to be written out as Window_HeroAscended.
constexpr int kWindow = WindowType::Window_HeroAscended;
// Rank 1 of five-star Queen Pyrelle ends at level 30, and her ascension costs 5,000 food, five
// drill manuals (2001) and a fire crest (2011).
constexpr int kQueen = 5101;
constexpr int kFood = 5000;
constexpr int kManual = 2001;
constexpr int kCrest = 2011;
// One of these replaces the whole price of food, manuals and crest. The fixture's Hold does not
// touch it, so a test that wants none has to charge the stock itself.
constexpr int kWrit = 4102;

class Ascension : public PlayedGame {
 protected:
  // Adds the hero on the server's side and returns the client's own record of it, so the model
  // must already know the hero when Give returns. The materials are not touched.
  HeroPtr GiveHero(int rank, int level, int skill_level = 1) {
    int id = 0;
    player.Give([&](sandbox::Player& account) {
      msg::DHero hero = sandbox::NewHero(kQueen);
      hero.setRank(rank);
      hero.setLevel(level);
      hero.setSkillLevel(skill_level);
      sandbox::Heroes::Add(account, hero);
      // The server picks the id, so it is read back from the last entry of the account's heroes,
      // which is taken to be the one just added.
      id = sandbox::Heroes::All(account).rbegin()->getId();
    });
    return HeroModel::Instance().GetDataByKey(id);
  }
  // Exactly this much food, and exactly these materials.
  void Hold(int64_t food, int manuals, int crests = 1) {
    player.Give([&](sandbox::Player& account) {
      const auto set = [&](Goods goods) {
        // Charges all that is held before granting, so the result does not depend on what the
        // account began with: with 7 manuals held, a call for 5 charges 7 and grants 5. The two
        // guards skip a charge or a grant of nothing, which lets an amount of 0 simply empty the
        // stock.
        const int64_t held = account.Count(goods.kind, goods.sn);
        if (held > 0) account.Charge({{goods.kind, goods.sn, held}});
        if (goods.amount > 0) account.Grant({goods});
      };
      set(Goods::Food(food));
      set(Goods::Item(kManual, manuals));
      set(Goods::Item(kCrest, crests));
    });
  }
  // Takes the player's way in, by the button of the hero's own window. Other tests open the
  // ascension window directly with a HeroParam, which leaves that button out.
  void OpenFromHeroWindow(const HeroPtr& hero) {
    player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{hero, OpenHeroInfoType::FromHeroList});
    player.Click("GameButton_Ascend");
    player.WaitForWindow(kWindow);
  }
  // Counts requests, not answers, and adds up over the test, so a 0 late in a test also vouches
  // for the taps before it.
  int Sent() { return std::ssize(player.Server().Requests<msg::CSHeroUpgradeRank>()); }
};

TEST_F(Ascension, ShowsTheHeroOneRankUpAndAscendsItForItsPrice) {
  // Made before the tap that opens the animation; what the window was given is read from it at the
  // end.
  const WindowSpy animation(WindowType::Window_HeroAnimation);
  const HeroPtr queen = GiveHero(1, 30, 3);
  Hold(kFood, 5);
  OpenFromHeroWindow(queen);
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_HEROINFO));

  // Taken while the hero is still at rank 1. The new side is held against the model's own preview,
  // so these checks show that the window tells what the model computes, not that the figures
  // themselves are right.
  const AscensionPreview after = PreviewAscension(*queen);
  EXPECT_EQ(player.TextOf("Rect_OldHeroInfo/Text_HeroLevel"), "Lv 30");
  EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_HeroLevel"), "Lv 1");
  EXPECT_EQ(player.TextOf("Rect_OldHeroInfo/Text_Attack"), std::to_string(queen->Attack));
  EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_Attack"), std::to_string(after.stats.attack));
  EXPECT_EQ(player.TextOf("Text_AddHp"), Format("(+{0})", after.stats.hp - queen->Hp));
  // One rank also raises the special skill by one, here from 3 to 4, and the effect on the skill
  // shows just because it rises.
  EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_SpecialSkillLevel"), "4");
  EXPECT_TRUE(player.Sees("Rect_SkillTexiao"));
  // One lit mark for the rank held, one more after; the star grade stays.
  EXPECT_TRUE(player.Sees("Rect_OldHeroInfo/Image_Yellow1") &&
              !player.Sees("Rect_OldHeroInfo/Image_Yellow2"));
  EXPECT_TRUE(player.Sees("Rect_NewHeroInfo/Image_Yellow2") &&
              !player.Sees("Rect_NewHeroInfo/Image_Yellow3"));
  EXPECT_EQ(player.Count("Rect_NewHeroInfo/Rect_Stars/Star5"), 1);
  EXPECT_FALSE(player.Sees("Text_Info"));

  player.Click("GameButton_Ascend");
  player.WaitFor<msg::SCHeroUpgradeRank>();
  player.Settle();
  // Looked up again by id, because the record fetched before the request need not be the one that
  // the answer updated.
  const HeroPtr ascended = HeroModel::Instance().GetDataByKey(queen->ID);
  EXPECT_EQ(ascended->Dhero->getRank(), 2);
  EXPECT_EQ(ascended->HeroLevel, 1);
  EXPECT_EQ(ascended->Dhero->getSkillLevel(), 4);
  // Hold gave exactly the price, 5,000 food and 5 manuals, so a full payment leaves 0 of both; a
  // price taken twice or in part would show here.
  EXPECT_EQ(PlayerModel::Instance().Food(), 0);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kManual), 0);

  // The animation is told what was spent, food first.
  const auto shown = animation.Param<HeroAnimationParam>();
  EXPECT_EQ(shown.OpenHeroAnimationType, OpenHeroAnimationType::HeroAscended);
  // Food, manuals and crest make three entries. The assertion ends the test before the lines below
  // could index past a shorter list.
  ASSERT_EQ(shown.ReqBaseDatas.size(), 3);
  EXPECT_EQ(shown.ReqBaseDatas[0].NeedNum, kFood);
  EXPECT_EQ(shown.ReqBaseDatas[1].ListID, kManual);
}

TEST_F(Ascension, TheResultShowsTheNewRankAndLeadsBackToTheHero) {
  const HeroPtr queen = GiveHero(1, 30, 3);
  Hold(kFood, 5);
  player.Open(kWindow, HeroParam{queen});
  player.Click("GameButton_Ascend");
  // No spy is set on the animation here and no tap skips it, so the wait runs from the request
  // through the animation to the result.
  player.WaitForWindow(WindowType::Window_HeroAscendResult);
  EXPECT_FALSE(player.IsOpen(kWindow));
  const HeroPtr ascended = HeroModel::Instance()[queen->ID];
  EXPECT_EQ(player.TextOf("Text_Attack"), std::to_string(ascended->Attack));
  EXPECT_EQ(player.TextOf("Text_TeamCost"), std::to_string(ascended->TeamCost));
  EXPECT_EQ(player.TextOf("Text_SpecialSkillLevel"), "4");
  EXPECT_EQ(player.TextOf("Text_SpecialSkillInfo"), "The special skill grew stronger!");
  // Two ranks lit: the marks after the four slots.
  EXPECT_TRUE(player.Sees("Image_RankBg/Image_Yellow2"));
  EXPECT_FALSE(player.Sees("Image_RankBg/Image_Yellow3"));
  // At the top of rank 1 she had the stats of her last level there.
  const int before = BattleUtils::getBaseAtk(*queen->ConfHero, 1, 30, 0, 0);
  // The gain is counted from rank 1 at level 30, not from the hero's level 1 at the new rank, so
  // it matches what the player saw before ascending.
  EXPECT_EQ(player.TextOf("Text_AddAtt"), Format("(+{0})", ascended->Attack - before));

  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
  // The hero's window comes up with the list open as well, although this test never opened the
  // list.
  EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROLIST));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroAscendResult));
}

// The animation stays until the result is up, whether it ends by itself or is skipped, so nothing
// shows bare between them.
TEST_F(Ascension, TheAnimationHandsOverToTheResultWithNothingBareBetween) {
  for (const bool skip : {false, true}) {
    const HeroPtr queen = GiveHero(1, 30, 3);
    // Each pass ascends a hero and spends everything, so the second pass needs a new hero and a
    // new stock.
    Hold(kFood, 5);
    player.Open(kWindow, HeroParam{queen});
    player.Click("GameButton_Ascend");
    player.WaitForWindow(WindowType::Window_HeroAnimation);
    if (skip) player.Click("GameButton_Close");
    const int bare = FramesBareUntilTheResult(player, WindowType::Window_HeroAscendResult);
    // No bare frames would mean little if the result had not come, so its presence is asserted
    // first.
    ASSERT_TRUE(player.IsOpen(WindowType::Window_HeroAscendResult)) << skip;
    EXPECT_EQ(bare, 0) << skip;
    EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroAnimation)) << skip;
    player.Click("GameButton_OK");
    // Lets the way back finish before the next pass opens the ascension window again.
    player.WaitForWindow(WindowType::WINDOW_HEROINFO);
  }
}

// The side of the hero as it is shows what the hero costs in a team now, as its own window does;
// above rank 1 that is no longer the table's first cost. The by-item windows share that side.
TEST_F(Ascension, TheHeroAsItIsCostsWhatItsOwnWindowSays) {
  // Once is enough for all three ranks, since the loop only looks and never ascends.
  Hold(kFood, 5);
  for (const int rank : {1, 2, 3}) {
    const HeroPtr queen = GiveHero(rank, 30);
    player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{queen, OpenHeroInfoType::FromHeroList});
    // The window's name is part of the path because several windows have a Text_TeamCost.
    const std::string in_its_window = player.TextOf("Window_HeroInfo/Text_TeamCost");
    EXPECT_EQ(in_its_window, std::to_string(queen->TeamCost));
    player.Click("GameButton_Ascend");
    player.WaitForWindow(kWindow);
    EXPECT_EQ(player.TextOf("Rect_OldHeroInfo/Text_TeamCost"), in_its_window) << rank;
    EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_TeamCost"),
              std::to_string(PreviewAscension(*queen).team_cost))
        << rank;

    player.Open(WindowType::Window_HeroAscendedByItem,
                HeroAscendedByItemParam{false, queen, FirstAscensionItem()});
    // The ascension window is still open beneath and has a side of the same name, so the path must
    // start at the by-item window or it could read the wrong text.
    EXPECT_EQ(player.TextOf("Window_HeroAscendedByItem/Rect_OldHeroInfo/Text_TeamCost"),
              in_its_window)
        << rank;
    // Both windows are closed so that the next rank's lookups cannot meet the texts of this hero.
    WindowManager::HideWindow(WindowType::Window_HeroAscendedByItem);
    WindowManager::HideWindow(kWindow);
  }
}

// Tries one obstacle at a time: a hero at level 29, then 4 manuals of 5 at level 30, then no writ.
// Each greys a button that still answers a tap with the reason, and the first two check that no
// request was sent.
TEST_F(Ascension, WaitsForTheLevelAndTheMaterials) {
  Hold(kFood, 5);
  player.Open(kWindow, HeroParam{GiveHero(1, 29)});
  EXPECT_EQ(player.TextOf("Text_Info"), "Reach level 30 to ascend.");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Ascend")->IsButtonEnable);
  player.Click("GameButton_Ascend");
  EXPECT_TRUE(TipManager::IsShown(TipsType::ErrorTips));
  // Once in the window's own Text_Info and once in the tip that the tap brought up.
  EXPECT_EQ(player.Count("text=Reach level 30 to ascend."), 2);
  player.Wait(4);
  // The writ's button is as grey as the other, and a tap on it says why.
  EXPECT_FALSE(player.Find<GameButton>("Rect_AscendItem")->IsButtonEnable);
  player.Click("Rect_AscendItem");
  EXPECT_TRUE(player.SeesText("must reach the level cap"));
  EXPECT_EQ(Sent(), 0);
  player.Wait(4);

  Hold(kFood, 4);
  player.Open(kWindow, HeroParam{GiveHero(1, 30)});
  EXPECT_FALSE(player.Sees("Text_Info"));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Ascend")->IsButtonEnable);
  // Boxes count from 0 in the order of the price, food first, so box 1 holds the manuals, shown as
  // held over needed.
  EXPECT_EQ(player.TextOf("Rect_ItemBox/ItemBox[1]/Text_Nums"), "4/5");
  player.Click("GameButton_Ascend");
  EXPECT_TRUE(player.SeesText("too few of the materials"));
  EXPECT_EQ(Sent(), 0);

  // Hold leaves the writs alone, so the whole stock is counted and charged here.
  player.Give([](sandbox::Player& account) {
    account.Charge({Goods::Item(kWrit, account.Count(sandbox::Kind::kItem, kWrit))});
  });
  player.Open(kWindow, HeroParam{GiveHero(1, 30)});
  EXPECT_EQ(player.TextOf("Text_ItemNum"), "0/1");
  // The hero is at level 30, so the level is no reason for the grey button; the missing writ is.
  EXPECT_FALSE(player.Find<GameButton>("Rect_AscendItem")->IsButtonEnable);
  player.Wait(2);
  player.Click("Rect_AscendItem");
  EXPECT_TRUE(player.SeesText("You have no Writ of Ascension."));
}

TEST_F(Ascension, BuysTheFoodThatIsShortInOneRequest) {
  const WindowSpy payment(WindowType::Window_TwiceTokenConfirmForConstrust);
  const HeroPtr queen = GiveHero(1, 30);
  // One short: 4,999 of 5,000 food, with manuals and crest complete. The offer must therefore name
  // 1 as lacking and 5,000 as needed.
  Hold(kFood - 1, 5);
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Gems(100)}); });
  player.Open(kWindow, HeroParam{queen});
  player.Click("GameButton_Ascend");
  const auto offer = payment.Param<PayWithItemsParam>();
  EXPECT_EQ(offer.LackTokenNum, 1);
  EXPECT_EQ(offer.NeedTokenNum, kFood);
  EXPECT_EQ(Sent(), 0);

  // Stands in for the player's consent in the payment window; until this call no ascension request
  // may go out.
  offer.Callback({});
  player.WaitFor<msg::SCHeroUpgradeRank>();
  player.Settle();
  const auto exchanges = player.Server().Requests<msg::CSExchangeFunc>();
  ASSERT_EQ(exchanges.size(), 1);
  EXPECT_EQ(exchanges[0].getFuncType(), kAscensionExchangeFunc);
  EXPECT_EQ(HeroModel::Instance().GetDataByKey(queen->ID)->Dhero->getRank(), 2);
  // The price kept for the animation is the full 5,000, not the 1 food that was bought.
  EXPECT_EQ(HeroSelection::Instance().ascension.ReqBaseDatas.at(0).NeedNum, kFood);

  // A visit to the shop from the payment window comes back to the same hero.
  offer.ac2();
  player.WaitForWindow(kWindow);
  // The window is opened for the hero as it was when the offer was made, so it says level 30
  // although the model already has the hero at rank 2.
  EXPECT_EQ(player.TextOf("Rect_OldHeroInfo/Text_HeroLevel"), "Lv 30");
}

TEST_F(Ascension, ASkillAtItsTopStaysAndTheTipGrowsWithItsText) {
  const HeroPtr queen = GiveHero(1, 30, 8);
  Hold(kFood, 5);
  player.Open(kWindow, HeroParam{queen});
  // Level 8 is the top, so the new side repeats 8 instead of promising 9, and the effect stays
  // hidden.
  EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_SpecialSkillLevel"), "8");
  EXPECT_FALSE(player.Sees("Rect_SkillTexiao"));

  // A copy of the table's row, so that emptying and filling its impacts does not change the table
  // for others.
  ConfSkill skill = *ConfSkill::Get(queen->ConfHero->specialSkill);
  skill.impactEnemy = {};
  skill.impactFriend = {};
  EXPECT_FALSE(GrowthSkillTipOf(skill).NeedsBigTip());
  skill.impactFriend = {1, 2, 3};
  EXPECT_TRUE(GrowthSkillTipOf(skill).NeedsBigTip());
}

TEST_F(Ascension, TheCloseButtonLeadsToTheHeroList) {
  player.Open(kWindow, HeroParam{GiveHero(1, 30)});
  player.Click("gameButton_Close");
  EXPECT_FALSE(player.IsOpen(kWindow));
  player.WaitForWindow(WindowType::WINDOW_HEROLIST);
}

TEST_F(Ascension, AWritTakesThePlaceOfThePriceOnceConfirmed) {
  const WindowSpy animation(WindowType::Window_HeroAnimation);
  const WindowSpy confirm(WindowType::Window_TwiceNotarize);
  const HeroPtr queen = GiveHero(1, 30);
  // With nothing of the normal price left, the ascension below can only be paid by the writ.
  Hold(0, 0, 0);
  // The later checks are relative to this count, so the test holds for any starting stock of at
  // least one.
  const int writs = ItemModel::Instance().GetNumByID(kWrit);
  ASSERT_GT(writs, 0);
  player.Open(kWindow, HeroParam{queen});
  EXPECT_TRUE(player.Find<GameButton>("Rect_AscendItem")->IsButtonEnable);
  player.Click("Rect_AscendItem");
  player.WaitForWindow(WindowType::Window_HeroAscendedByItem);
  EXPECT_EQ(player.TextOf("Rect_ItemBox/ItemBox[0]/Text_Nums"), Format("{0}/1", writs));

  player.Click("GameButton_Ascend");
  const auto asked = confirm.Param<TwiceNotarizeParam>();
  EXPECT_EQ(asked.InfoID, "Use the Writ to raise this hero 1 rank, to rank 2?");
  asked.NotarizeAc();
  player.WaitFor<msg::SCHeroUpgradeRank>();
  player.Settle();
  EXPECT_EQ(HeroModel::Instance().GetDataByKey(queen->ID)->Dhero->getRank(), 2);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kWrit), writs - 1);
  const auto shown = animation.Param<HeroAnimationParam>();
  // A single entry, against three for the normal price: the writ is shown as the whole cost.
  ASSERT_EQ(shown.ReqBaseDatas.size(), 1);
  EXPECT_EQ(shown.ReqBaseDatas[0].ListID, kWrit);

  // Below the level the writ's own ascension is grey, and a tap says why.
  const WindowSpy list(WindowType::WINDOW_HEROLIST);
  player.Open(WindowType::Window_HeroAscendedByItem,
              HeroAscendedByItemParam{true, GiveHero(1, 29), FirstAscensionItem()});
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Ascend")->IsButtonEnable);
  player.Click("GameButton_Ascend");
  EXPECT_TRUE(player.SeesText("must reach the level cap"));
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kWrit), writs - 1);

  // From the hero list, closing goes back to picking a hero for the writ.
  player.Open(WindowType::Window_HeroAscendedByItem,
              HeroAscendedByItemParam{true, GiveHero(1, 30), FirstAscensionItem()});
  player.Click("gameButton_Close");
  EXPECT_EQ(list.Param<HeroListParam>().clickHeroType, OnClickHeroType::ShowAscendedByItem);
}

// Queen Pyrelle breaks through at rank 4 and level 60 for three breakthrough jewels (2201) and ten
// fire crests.
class BreakThrough : public Ascension {
 protected:
  // Hides the ascension window's constant for this fixture's tests. The inherited
  // OpenFromHeroWindow is not affected: it still waits for the ascension window.
  static constexpr int kWindow = WindowType::Window_HeroBreakThrough;
  static constexpr int kStone = 2201;

  // Like Hold, sets exact amounts by charging everything first. The crests are fixed at ten, so
  // the jewels alone decide whether the materials suffice; food is not touched.
  void HoldMaterials(int stones) {
    player.Give([&](sandbox::Player& account) {
      for (const Goods goods : {Goods::Item(kStone, stones), Goods::Item(kCrest, 10)}) {
        const int64_t held = account.Count(goods.kind, goods.sn);
        if (held > 0) account.Charge({{goods.kind, goods.sn, held}});
        if (goods.amount > 0) account.Grant({goods});
      }
    });
  }
};

TEST_F(BreakThrough, AFiveStarHeroAtItsCapBreaksThroughOnceItsTaskIsDone) {
  // Just the id is kept, because the restart below logs in anew and the hero is then fetched from
  // the model again.
  const int id = GiveHero(4, 60)->ID;
  HoldMaterials(3);
  player.Restart();  // At a login the server sees the task done.
  const WindowSpy animation(WindowType::Window_HeroAnimation);
  const HeroPtr queen = HeroModel::Instance().GetDataByKey(id);
  ASSERT_EQ(queen->Dhero->getComBreakTasks().size(), 1);
  player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{queen, OpenHeroInfoType::FromHeroList});
  player.Click("GameButton_BreakThrough");
  player.WaitForWindow(kWindow);

  EXPECT_EQ(player.TextOf("Rect_OldHeroInfo/Text_Level"), "Level cap: 60");
  EXPECT_EQ(player.TextOf("Rect_NewHeroInfo/Text_Level"), "Level cap: 70 (+10)");
  EXPECT_EQ(player.TextOf("Text_TaskTitle"), "Task: done");
  EXPECT_TRUE(player.Sees("Rect_NewHeroInfo/Image_Break1") &&
              !player.Sees("Rect_OldHeroInfo/Image_Break1"));
  EXPECT_EQ(player.TextOf("Rect_ItemBox/ItemBox[0]/Text_Nums"), "3/3");

  player.Click("GameButton_BreakThrough");
  player.WaitFor<msg::SCHeroBreak>();
  player.Settle();
  EXPECT_EQ(HeroModel::Instance().GetDataByKey(id)->Dhero->getBreakCount(), 1);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kStone), 0);
  const auto shown = animation.Param<HeroAnimationParam>();
  EXPECT_EQ(shown.OpenHeroAnimationType, OpenHeroAnimationType::HeroBreakThrough);
  // Jewels and crests make two entries; unlike an ascension, there is no food among them.
  EXPECT_EQ(shown.ReqBaseDatas.size(), 2);

  // The result tells of the higher cap, the awakened passive skill and the break mark.
  shown.CallBack();
  player.WaitForWindow(WindowType::Window_HeroBreakThroughResult);
  EXPECT_FALSE(player.IsOpen(kWindow));
  EXPECT_EQ(player.TextOf("Text_Level"), "Level cap: 70 (+10)");
  EXPECT_EQ(player.TextOf("Text_AddPassiveSkill"), "(+1)");
  // By the name that the sheet promised.
  EXPECT_TRUE(player.SeesText("Passive skill awakened: Unbroken"));
  EXPECT_TRUE(player.Sees("Image_RankBg/Image_Break1"));
  EXPECT_FALSE(player.Sees("Image_RankBg/Image_Break2"));
  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::WINDOW_HEROINFO);
}

// From the list by taps into a hero's growth and back: the back key goes back to the hero list, as
// the close button does, not on to the city.
TEST_F(BreakThrough, TheBackKeyLeadsBackToTheHeroListAsTheCloseButtonDoes) {
  // One way from the list into a growth window and out again: the hero's name to tap, the button
  // in the hero's window, the window it opens and the path of that window's close button.
  struct Case {
    const char* hero;
    const char* button;
    int window;
    const char* close;
  };
  const Case cases[] = {
      {"text=Calder Stormwake", "GameButton_BreakThrough", kWindow, "Rect_Top/gameButton_Close"},
      {"text=Queen Pyrelle", "GameButton_Ascend", WindowType::Window_HeroAscended,
       "Window_HeroAscended/gameButton_Close"},
  };
  player.Click("GameButton_heroes");
  for (const Case& each : cases) {
    // Both ways out are tried in turn for each hero. The list is opened once before the loops, so
    // every round relies on the one before having led back to it.
    for (const bool by_key : {true, false}) {
      player.Click(each.hero);
      player.Click(each.button);
      player.WaitForWindow(each.window);
      by_key ? player.Back() : player.Click(each.close);
      player.Settle();
      EXPECT_FALSE(player.IsOpen(each.window)) << each.button;
      EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROLIST)) << each.button << by_key;
    }
  }
}

TEST_F(BreakThrough, WaitsForTheTaskAndTheMaterialsAndExplainsBoth) {
  // Enough jewels and crests, so that the unfinished task is what greys the button.
  HoldMaterials(3);
  msg::DHero record = sandbox::NewHero(kQueen);
  record.setRank(4);
  record.setLevel(60);
  // This hero is built from a bare record and never added to the account, so no server has marked
  // a task as done for it.
  player.Open(kWindow, HeroParam{HeroData::From(record)});
  EXPECT_EQ(player.TextOf("Text_TaskTitle"), "Task: not done");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_BreakThrough")->IsButtonEnable);
  EXPECT_TRUE(player.CanClick("GameButton_Question"));
  player.Click("Image_SkillIcon");
  EXPECT_TRUE(player.SeesText("Unbroken"));
  player.ClickAt({5, 5});

  // A four-star hero without tasks needs none, and the block gives way.
  HoldMaterials(2);
  msg::DHero four = sandbox::NewHero(4101);
  // Rank and level come from the hero's own row, its highest rank and the last of its level caps,
  // so the hero is at its cap whatever the table says.
  four.setRank(ConfHero::Get(4101)->maxTitle);
  four.setLevel(ConfHero::Get(4101)->titleLv.back());
  player.Open(kWindow, HeroParam{HeroData::From(four)});
  EXPECT_FALSE(player.Sees("Rect_BreakTask"));
  EXPECT_FLOAT_EQ(player.Find("Image_Bottom")->Size().y,
                  Window_HeroBreakThrough::RECT_BOTTOM_NO_BREAK_TASKS_HEIGHT);
  // Two jewels are enough for this hero, where the queen needs three.
  EXPECT_TRUE(player.Find<GameButton>("GameButton_BreakThrough")->IsButtonEnable);
  EXPECT_EQ(std::ssize(player.Server().Requests<msg::CSHeroBreak>()), 0);
}

using BreakThroughNotice = PlayedGame;

// Builds the server's notice with the heroes in the order given; an empty list makes a notice that
// names nobody.
msg::SCHeroBreakFuncNotice Naming(std::initializer_list<int> heroes) {
  msg::SCHeroBreakFuncNotice notice;
  for (const int sn : heroes) notice.addHeroSns(sn);
  return notice;
}

TEST_F(BreakThroughNotice, ShowsTheLatestHeroesAndLeadsToTheHeroList) {
  constexpr int kNotice = WindowType::Window_HeroBreakThroughNotify;
  player.Push(Naming({}));
  // An absence cannot be waited for, so the window gets a second in which it could have come up.
  // The empty notice must not leave an entry in the message queue either.
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(kNotice));
  EXPECT_FALSE(
      MessageQueueManager::Instance().IsContainKey(MessageQueueType::HeroBreakThroughNotify));

  // A hero without an opening row is left out.
  ExpectError("heroBreakOpen配置为空,hero sn is = 1101");
  player.Push(Naming({5101, 1101, 5401}));
  player.WaitForWindow(kNotice);
  // Of the three heroes named, 1101 is dropped, so two toggles remain and the third is hidden.
  EXPECT_EQ(player.Count("Toggle_Group/Toggle_Hero1"), 1);
  EXPECT_FALSE(player.Sees("Toggle_Hero3"));
  EXPECT_EQ(player.TextOf("Text_HeroName"), "Queen Pyrelle");
  player.Click("Toggle_Hero2");
  EXPECT_NE(player.TextOf("Text_HeroName"), "Queen Pyrelle");
  // Choosing the other hero must replace the model on show; two children would mean that the first
  // was left standing.
  EXPECT_EQ(player.Find("Rect_Model")->Children().size(), 1);

  player.Click("GameButton_Confirm");
  EXPECT_FALSE(player.IsOpen(kNotice));
  player.WaitForWindow(WindowType::WINDOW_HEROLIST);
}

}  // namespace
