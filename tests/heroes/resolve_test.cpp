// Resolving heroes for the items of their classes, against the sandbox.
#include <vector>

#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_resolve.h"
#include "heroes/model/hero_selection.h"
#include "heroes/ui/hero_item.h"
#include "home/params.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

using sandbox::Goods;

constexpr int kResolve = WindowType::Window_HeroBreakUp;
// Hadrik (4101) is a guardian, whose class item is 3001; at college level 1 a four-star hero gives
// two of them for 2,200 food and 1,100 iron.
constexpr int kGuardian = 4101;
constexpr int kGuardianItem = 3001;

class Resolve : public PlayedGame {
 protected:
  // Adds a hero on the sandbox's side and returns its id. The id is read from the last entry of
  // All, so the new hero has to be the last one there, and it is set inside the callback, which
  // must have run before Give returns.
  int Give(int sn, int level = 1) {
    int id = 0;
    player.Give([&](sandbox::Player& account) {
      msg::DHero hero = sandbox::NewHero(sn);
      hero.setLevel(level);
      sandbox::Heroes::Add(account, hero);
      id = sandbox::Heroes::All(account).rbegin()->getId();
    });
    return id;
  }
  // Taps the first active card that shows the hero. Inactive cards are passed over even if they
  // still hold its data, and a card without an item or without a hero is skipped. Only cards that
  // exist in the list's content can be found, so a hero without one fails the test.
  void Pick(int id) {
    for (const Ref<Node>& card : player.Find("scrollViewLoop_HeroLoopList/Content")->Children()) {
      const auto item = card->Get<HeroItem_New>();
      if (card->IsActive() && item && item->HeroData && item->HeroData->ID == id)
        return player.Click(card);
    }
    FAIL() << "no card of hero " << id;
  }
};

TEST_F(Resolve, FreeHeroesComeFirstAndTheWeakestFirstAmongThem) {
  // A new hero in no team makes sure that there is something to resolve.
  Give(kGuardian);
  const HeroList sorted =
      SortForResolve(HeroModel::Instance().GetAllValues(), HeroListSortType::Power);
  bool blocked_seen = false;
  int last_power = 0;
  for (const HeroPtr& hero : sorted) {
    // A BreakUpSort of 0 marks a blocked hero. Once one has been seen, any free hero after it is
    // an error.
    if (BreakUpSort(*hero) == 0) {
      blocked_seen = true;
      continue;
    }
    EXPECT_FALSE(blocked_seen) << hero->Name << " comes after a blocked hero";
    // Heroes in a team are left out of the comparison, so powers have to rise only among the free
    // ones without a team. Equal powers are allowed.
    if (HeroData::TeamSort(*hero) == HeroData::kNoTeam) {
      EXPECT_GE(hero->FightNum, last_power);
      last_power = hero->FightNum;
    }
  }
  // Without a blocked hero in the roster the check on their place would pass without testing
  // anything.
  EXPECT_TRUE(blocked_seen);
}

TEST_F(Resolve, ChosenHeroesGoForTheirClassItemsAndALevelledOneIsAskedAbout) {
  const int fresh = Give(kGuardian);
  const int trained = Give(kGuardian, 5);
  player.Open(kResolve);
  // The counts are taken before the resolve, so that the end of the test compares differences and
  // does not depend on what the account starts with.
  const int items = ItemModel::Instance().GetNumByID(kGuardianItem);
  const int64_t food = PlayerModel::Instance().Food();
  // Before a choice the button is grey, and a tap says to choose.
  EXPECT_FALSE(player.Find<GameButton>("Rect_Info/GameButton")->IsButtonEnable);
  player.Click("Rect_Info/GameButton");
  EXPECT_TRUE(player.SeesText("Choose the heroes to resolve first."));
  Pick(fresh);
  Pick(trained);
  // The selection keeps the order of the taps. Two heroes at 2,200 food each make the 4,400 shown
  // on the price.
  EXPECT_THAT(HeroSelection::Instance().SelectHeroDatas, testing::ElementsAre(fresh, trained));
  EXPECT_EQ(player.TextOf("Rect_Info/CostBg/Image_Food/Text"), "X 4,400");
  // Tapped again, a hero is put back.
  Pick(trained);
  // The first of these two taps drops the trained hero and the second chooses it again, so both
  // heroes are still in the request.
  Pick(trained);

  player.Click("Rect_Info/GameButton");
  EXPECT_TRUE(player.SeesText("have been levelled up"));
  // The question about the levelled hero comes before anything is sent; only the Yes below sends
  // the request.
  EXPECT_TRUE(player.Server().Requests<msg::CSResolveHero>().empty());
  player.Click("GameButton_Yes");
  player.WaitFor<msg::SCResolveHero>();
  player.Settle();
  EXPECT_FALSE(HeroModel::Instance().GetDataByKey(fresh));
  EXPECT_FALSE(HeroModel::Instance().GetDataByKey(trained));
  // Two heroes give two items each, hence four.
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kGuardianItem), items + 4);
  EXPECT_EQ(PlayerModel::Instance().Food(), food - 4400);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_ChapterBoxGetReward));
  EXPECT_TRUE(HeroSelection::Instance().SelectHeroDatas.empty());
}

TEST_F(Resolve, MissingFoodIsOfferedForGemsAndResolvesInOneStep) {
  const int fresh = Give(kGuardian);
  // All the food the account holds is taken, so the lack offered later is the full price of one
  // hero, 2,200, and not a part of it.
  player.Give([](sandbox::Player& account) {
    account.Charge({Goods::Food(account.Count(sandbox::Kind::kResource, sandbox::kFood))});
  });
  // The spy has to stand before the tap that opens the exchange window, as the test reads the
  // offer from it.
  const WindowSpy exchange(WindowType::Window_TwiceTokenConfirmForConstrust);
  player.Open(kResolve);
  Pick(fresh);
  player.Click("Rect_Info/GameButton");
  const PayWithItemsParam offer = exchange.Param<PayWithItemsParam>();
  EXPECT_EQ(offer.ConfGameResourceSn, 2);
  EXPECT_EQ(offer.LackTokenNum, 2200);
  // Calling the offer's callback stands for agreeing to the exchange. One CSExchangeFunc both buys
  // the food and resolves the hero, so no second tap on the button follows.
  offer.Callback({});
  player.WaitFor<msg::SCResolveHero>();
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSExchangeFunc>().at(0).getFuncType(),
            ResolveExchangeFunc::kOneResource);
  EXPECT_FALSE(HeroModel::Instance().GetDataByKey(fresh));
}

class ResolveInGerman : public PlayedInLanguage {
 protected:
  ResolveInGerman() : PlayedInLanguage("de") {}
};

// The covers that say why a hero cannot be resolved are drawn at one size over the whole list, at
// which the longest of them fits, so that they do not change size as the list scrolls: one hero
// is ascended, and its reason is a long word.
TEST_F(ResolveInGerman, TheCoversOfTheListAreDrawnAtOneSize) {
  player.Give([](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kGuardian);
    hero.setRank(2);
    sandbox::Heroes::Add(account, hero);
  });
  player.Open(kResolve);
  std::vector<float> drawn;
  for (const Ref<Node>& card : player.Find("scrollViewLoop_HeroLoopList/Content")->Children()) {
    const Ref<Node> place = card->Find("Image_NoTouch/Text_NoTouch");
    const Ref<Label> cover = place ? place->Get<Label>() : nullptr;
    // Only covers that are really on screen count: cards out of use and cards whose hero can be
    // resolved have none.
    if (!card->IsActive() || !cover || !place->IsActiveInTree()) continue;
    // The size seen is the font size times the scale at which the label fits its text; either of
    // them alone could differ between covers that look alike.
    drawn.push_back(cover->FontSize() * cover->Shown().scale);
  }
  // With a single cover the comparison below would hold trivially.
  ASSERT_GE(drawn.size(), 2U);
  for (const float size : drawn) EXPECT_FLOAT_EQ(size, drawn.front());
  const Ref<Label> any = player.Find<Label>("Image_NoTouch/Text_NoTouch");
  Label& probe = *any;
  const std::string longest = Tr("UI_Window_disenchant_select_reason_leveled_002");
  // The size the label had of its own, before it was brought into line with the others.
  const float own = probe.GetNode().Get<AlikeSize>()->own;
  const std::string shown = probe.Text();
  // Measures the longest reason on a real cover: at the label's own size, the scale it then needs
  // gives the common size. If that size were 30 and the scale 0.8, every cover would have to be
  // drawn at 24.
  probe.SetFontSize(own);
  probe.SetText(longest);
  EXPECT_LT(drawn.front(), own) << "the longest reason needs a smaller type";
  EXPECT_NEAR(drawn.front(), own * probe.Shown().scale, 0.01F);
  // The label belongs to the live window, so it gets its text back.
  probe.SetText(shown);
}

}  // namespace
