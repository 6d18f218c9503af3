/*
 * Plays the avatar shop through its windows and checks both what the player sees and what the
 * server and the models then hold. The helpers prepare the account through the sandbox: one sets
 * an exact gem balance, the other pushes a list of offers. A purchase test sets the balance first,
 * taps a buy button, confirms in a second window, waits for the server's reply and lets the game
 * settle before it reads the models. Tests of refused purchases look at the requests the server
 * received, since an unchanged screen would not prove that nothing was sent.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "core/language_manager.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/player.h"
#include "shop/model/gift_model.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using sandbox::Goods;
using sandbox::Kind;
using HeadShop = PlayedGame;

constexpr int kHeadShop = WindowType::Window_BuyHead;

// Brings the balance to exactly `gems`, whatever the account held. The difference is charged or
// granted from one reading of the balance, so at most one branch runs: with a target of 1000, a
// player holding 1200 is charged 200 and one holding 300 is granted 700. An equal balance is left
// alone.
void SetGems(Driver& player, int64_t gems) {
  player.Give([gems](sandbox::Player& account) {
    const int64_t held = account.Count(Kind::kResource, sandbox::kGems);
    if (held > gems) account.Charge({Goods::Gems(held - gems)});
    if (held < gems) account.Grant({Goods::Gems(gems - held)});
  });
}

// Offers of the list stall after the featured one.
void GiveOffers(Driver& player, int count) {
  // The lambda is called on the spot, so Push receives the finished message. Serial numbers and
  // locations count from 1, and the first offer alone goes to stall 1. All offers sell the same
  // goods, as only their number and place matter to the caller.
  player.Push([count] {
    msg::SCAvatarGiftUpdate update;
    for (int i = 0; i < count; ++i) {
      msg::DAvatarGiftInfo& offer = *update.add_gifts();
      offer.setSn(i + 1);
      offer.setGoodsSn(207);
      offer.setStall(i == 0 ? 1 : 2);
      offer.setLocation(i + 1);
      offer.setPrice(10);
      offer.setTimeEnd(int64_t{4102444800} * 1000);
    }
    return update;
  }());
}

TEST_F(HeadShop, AHeadPhotoIsBoughtFromTheFeaturedOfferOnceTheGemsAreConfirmed) {
  SetGems(player, 1000);
  // Price and head are read before the purchase, so the checks after it compare with the offer as
  // it stood when bought.
  const int price = GiftModel::Instance().AvatarGiftInfo1()->getPrice();
  const int head = GiftModel::Instance().AvatarGiftInfo1()->getGoodsSn();
  player.Open(WindowType::Window_Shop);
  player.Click("scrollViewLoop_FeaturedList/Item1/GameButton_Get");
  player.WaitForWindow(kHeadShop);
  EXPECT_EQ(player.TextOf("Item1/Text_Price"), std::to_string(price));
  EXPECT_EQ(player.TextOf("Item2/Cell1/Text_Title"), Tr("avater_shop_title_002", 1));

  player.Click("Item1/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirm1);
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCBuyAvatarGift>();
  player.Settle();
  EXPECT_TRUE(PlayerAvatarModel::Instance().IsAcatarOwned(head));
  EXPECT_EQ(PlayerModel::Instance().Gem(), 1000 - price);
  EXPECT_TRUE(player.IsOpen(kHeadShop));
  EXPECT_TRUE(player.Sees("Item1/Text_Owned"));
  EXPECT_FALSE(player.Find<GameButton>("Item1/GameButton_Buy")->IsButtonEnable);
}

// The stall's pin and head are each confirmed by name where they were bought; a tap on the grey
// button of one then owned says so, and neither asks nor charges again.
TEST_F(HeadShop, EachPurchaseIsConfirmedByNameAndAnOwnedOneSaysSoAndBuysNothing) {
  SetGems(player, 1000);
  player.Open(kHeadShop);
  struct Bought {
    const char* cell;
    const char* name;
    const char* kind;
  };
  const Bought bought[] = {{"Item2/Cell3", "avatar_name_304", "avater_type_pin_001"},
                           {"Item2/Cell4", "avatar_name_208", "avater_type_avatar_001"}};
  for (const auto& [cell, name, kind] : bought) {
    // The price is taken as the cell shows it before the tap, because the question must repeat
    // that same text and the cell changes to its owned mark afterwards.
    const std::string price = player.TextOf(std::string(cell) + "/Text_Price");
    player.Click(std::string(cell) + "/GameButton_Buy");
    player.WaitForWindow(WindowType::Window_TwiceTokenConfirm1);
    // The question names the item, its kind and its price, over the shop it was asked from.
    EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm1/Image_Bg/Text_Info"),
              Tr("avater_shop_buy_confirm", Tr(name), Tr(kind), price));
    EXPECT_TRUE(player.IsOpen(kHeadShop)) << name;
    player.Click("GameButton_Confirm");
    player.WaitFor<msg::SCBuyAvatarGift>();
    player.Settle();
    EXPECT_TRUE(player.SeesText(Tr("avater_shop_bought_tips", Tr(name)))) << name;
    EXPECT_TRUE(player.Sees(std::string(cell) + "/Text_Owned")) << name;
  }

  // The purchases above have already spent gems and sent requests, so the tap on the owned head is
  // measured against these readings rather than against fixed numbers.
  const int64_t gems = PlayerModel::Instance().Gem();
  const std::size_t asked = player.Server().Requests<msg::CSBuyAvatarGift>().size();
  player.Click("Item2/Cell4/GameButton_Buy");
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("avater_shop_owned_tips", Tr("avatar_name_208"))));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm1));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm));
  EXPECT_EQ(player.Server().Requests<msg::CSBuyAvatarGift>().size(), asked);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems);
}

// The shop's card promises the kinds that the window sells, by the names the window gives them.
TEST_F(HeadShop, TheShopsCardNamesTheKindsOnSale) {
  player.Open(WindowType::Window_Shop);
  std::string promise = player.TextOf("scrollViewLoop_FeaturedList/Item1/Text_Desc");
  // Both texts are lowered so that a kind matches whether or not the card capitalises it. The
  // parameter is an unsigned char because std::tolower is undefined for negative values other than
  // EOF, which bytes of non-ASCII letters can be where char is signed.
  std::ranges::transform(promise, promise.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* kind :
       {"avater_type_avatar_001", "avater_type_background_001", "avater_type_pin_001"}) {
    std::string name = Tr(kind);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_THAT(promise, testing::HasSubstr(name));
  }
}

// The balance is the price less one, the largest that still cannot pay. Confirming then opens
// another window instead of buying, and closing that one leads back to the shop. The request list
// is checked last, so it covers both steps.
TEST_F(HeadShop, OneGemShortLeadsToTheGemsOrBackWithoutARequest) {
  SetGems(player, GiftModel::Instance().AvatarGiftInfo1()->getPrice() - 1);
  player.Open(kHeadShop);
  player.Click("Item1/GameButton_Buy");
  player.Click("GameButton_Confirm");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  player.Click("Window_TwiceNotarize/GameButton_Close");
  player.WaitForWindow(kHeadShop);
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyAvatarGift>().empty());
}

TEST_F(HeadShop, EveryOfferShowsInTheFeaturedRowOrInRowsOfFourBeneath) {
  // Pairs of offers and expected rows: one featured row, plus the remaining offers divided by four
  // and rounded up. The counts sit at the edges: 5 offers fill one lower row (1 + 4), the sixth
  // starts another, and 9 fill two (1 + 4 + 4).
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {4, 2}, {5, 2}, {6, 3}, {9, 3}};
  for (const auto& [offers, rows] : cases) {
    GiveOffers(player, offers);
    player.Open(kHeadShop);
    // The lower rows share the name Item2, so counting that path gives their number, and Item1
    // adds the featured row.
    EXPECT_EQ(player.Count("Scroll View/Item1") + player.Count("Scroll View/Item2"), rows)
        << offers;
    // Closing the window lets the next case open it anew with its own offers.
    player.Click("Title/GameButton_Close");
  }
}

// A bought head lights the tabs that hold it in the avatar window, until that window is left.
TEST_F(HeadShop, ABoughtHeadLightsItsTabsInTheAvatarWindowUntilItIsLeft) {
  SetGems(player, 1000);
  player.Open(kHeadShop);
  player.Click("Item1/GameButton_Buy");
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCBuyAvatarGift>();
  player.Settle();
  WindowManager::HideWindow(kHeadShop);

  // Starts from the profile button of the home screen, so no window may be covering it when this
  // is called.
  const auto open_avatars = [&] {
    player.Click("GameButton_Profile");
    player.Click("GameButton_Change");
    player.WaitForWindow(WindowType::Window_SetHead);
    player.Settle();
  };
  open_avatars();
  // One head was bought, so the first tab counts 1 while the other two checked show no dot.
  EXPECT_EQ(player.TextOf("Toggle_Menu/Content/Item1/RedDotItem/Text_Num"), "1");
  for (const char* other : {"Toggle_Menu/Content/Item2", "Toggle_Menu/Content/Item3"}) {
    EXPECT_FALSE(player.Sees(std::string(other) + "/RedDotItem")) << other;
  }

  player.Click("GameButton_Done");
  // Waits until the avatar window is really gone, since leaving it is what clears the dot. The
  // window beneath is then hidden as well, so that the same path can be walked again from the home
  // screen.
  player.WaitUntil([&] { return !player.IsOpen(WindowType::Window_SetHead); });
  WindowManager::HideWindow(WindowType::Window_SetNameAndHead);
  open_avatars();
  EXPECT_FALSE(player.Sees("Toggle_Menu/Content/Item1/RedDotItem"));
}

}  // namespace
