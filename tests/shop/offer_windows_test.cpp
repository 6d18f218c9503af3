// The gem, starter, collection, twin, carnival, New Year, anniversary and optional offers, as a
// player meets them: what each shows, what a purchase changes and which reports go out.
#include <gmock/gmock.h>

#include "assets/icons/icon_dictionaries.h"
#include "assets/icons/icon_type.h"
#include "assets/record_unload_assets_table.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_display.h"
#include "items/ui/award_item.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/start_pop_ups.h"
#include "tools/driver/sample_offers.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using OfferWindows = PlayedGame;
using W = WindowType;

int Sn(GiftType kind, int position) { return static_cast<int>(kind) * 10000 + 100 + position; }

void Open(Driver& player, int id) {
  ASSERT_TRUE(gift_windows::Show(id));
  player.WaitForWindow(id);
}

// Buys in the sandbox's store, and waits for the offer to change.
// The purchase is confirmed over the offer, whose rewards are then put away.
void PayInTheStore(Driver& player, const std::string& button) {
  player.Click(button);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Settle();
}

// The offer reports sent so far.
struct Reports {
  int pay_entries = 0;  // The store's pay entry, before a purchase.
  int buys = 0;
  int closes = 0;
};
Reports Sent(Driver& player) {
  Reports sent;
  for (const SdkArguments& call : player.Sdk().Calls("UserDefinedEvent")) {
    const std::string& number = std::get<std::string>(call.at(1));
    const std::string& text = std::get<std::string>(call.at(3));
    if (number == "50101") ++sent.pay_entries;
    if (number == "200000" && text.find(R"("clickBuy":"1")") != std::string::npos) ++sent.buys;
    if (number == "200000" && text.find(R"("clickClose":"1")") != std::string::npos) ++sent.closes;
  }
  return sent;
}

// The width of the first reward cell of a group, as its scale draws it.
float CellWidth(Driver& player, const std::string& group) {
  const Ref<AwardItemScript1> cell = player.Find<AwardItemScript1>(group + "/Items/Item");
  return 150 * cell->GetNode().Child("Content")->Scale().x;
}

TEST_F(OfferWindows, AGemOfferBoughtOutSaysSoAtOnceAndReportsEveryClose) {
  OpenSampleOffers(player);
  Open(player, W::Window_Diamond1Gift);
  PayInTheStore(player, "Offer/GameButton_Confirm");
  EXPECT_EQ(Sent(player).pay_entries, 1);
  EXPECT_EQ(Sent(player).buys, 1);
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_FALSE(player.Find<GameButton>("Offer/GameButton_Confirm")->IsButtonEnable);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), Tr("hero_summon_sold_out_txt"));
  // The third gem offer greys keeping its price.
  WindowManager::HideAllWindow();
  Open(player, W::Window_Diamond3Gift);
  PayInTheStore(player, "Offer/GameButton_Confirm");
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_FALSE(player.Find<GameButton>("Offer/GameButton_Confirm")->IsButtonEnable);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
  // The grey button, tapped, says why.
  player.Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("sell_error_002")));
  // A gem offer reports its close however it closes.
  const int closes = Sent(player).closes;
  WindowManager::HideAllWindow();
  player.Settle();
  EXPECT_EQ(Sent(player).closes, closes + 1);
}

// Bought up from the city's column, an offer says so at once and greys its button; it leaves the
// column, and the next login does not pop it up again, while one still in stock does.
TEST_F(OfferWindows, ASoldOutOfferSaysSoAtOnceLeavesTheCityAndPopsUpNoMore) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  OpenSampleOffers(player);
  const struct {
    int id;
    GiftType kind;
  } cases[] = {{W::Window_FantasticOpening, GiftType::FantasticOpening},
               {W::Window_MonthlyGift, GiftType::MonthlyGift},
               {W::Window_VipGift, GiftType::VipGift},
               {W::Window_Diamond2Gift, GiftType::Diamond2Gift}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    const std::string entry = "Offer_" + std::to_string(static_cast<int>(each.kind));
    // Back to the column's top, then down to the entry.
    player.Drag("OfferColumn", {0, -3000});
    player.ScrollTo("OfferColumn", entry);
    player.Click(entry);
    player.WaitForWindow(each.id);
    PayInTheStore(player, "Offer/GameButton_Confirm");
    EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
    EXPECT_FALSE(player.Find<GameButton>("Offer/GameButton_Confirm")->IsButtonEnable);
    player.Click("GameButton_Close");
    WindowManager::HideAllWindow();
    player.Settle();
    EXPECT_FALSE(player.Sees(entry));
  }
  // The starter chest's two offers, bought up.
  player.Give([](sandbox::Player& account) {
    for (auto& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
      if (gift.getSn() / 10000 == static_cast<int>(GiftType::NewbieGift))
        gift.setBuyedAmount(ConfSell::Get(gift.getSn())->limitNum);
    }
  });
  // As if each kind had last popped up long ago.
  for (const GiftType kind : {GiftType::FantasticOpening, GiftType::MonthlyGift, GiftType::VipGift,
                              GiftType::Diamond2Gift, GiftType::NewbieGift, GiftType::Diamond1Gift})
    Service<Preferences>().SetInt(
        fmt::format("GigtMessageTip_{}_{}_0", PlayerModel::Instance().ID(), static_cast<int>(kind)),
        0);
  // A start brings up one offer, the one shown longest ago: the one in stock is made that one.
  Service<Preferences>().SetInt(fmt::format("OfferPopUpShown_{}_{}", PlayerModel::Instance().ID(),
                                            static_cast<int>(MessageQueueType::Diamond1Gift)),
                                -1);
  const std::vector<int> shown = PopUpsAtAStart(player);
  EXPECT_THAT(shown, testing::Contains(W::Window_Diamond1Gift));
  for (const int sold : {W::Window_FantasticOpening, W::Window_MonthlyGift, W::Window_VipGift,
                         W::Window_Diamond2Gift, W::Window_NewbieGift})
    EXPECT_THAT(shown, testing::Not(testing::Contains(sold)));
}

// The gem offers show their row's gem picture. The first counts its frame's and its picture's
// dictionaries for release and, like the starter, New Year and optional offers, starts from its
// template at every opening; the others keep their view.
TEST_F(OfferWindows, TheFirstGemOfferShowsItsPictureAndStartsAfreshAtEveryOpening) {
  OpenSampleOffers(player);
  const auto picture = [&](const char* path) {
    return player.Find<Image>(path)->GetSprite()->name;
  };
  Open(player, W::Window_Diamond1Gift);
  EXPECT_EQ(picture("Offer/Rect_Reward/Group2/Diamond/Gem"), "icon_recharge_3");
  RecordUnloadAssetsTable& record = WindowManager::GetWindow(W::Window_Diamond1Gift)->NeedUnload();
  EXPECT_EQ(record.SpriteUses(NameOf(IconType::Summon)), 1);
  EXPECT_EQ(record.SpriteUses(NameOf(IconType::Shop)), 1);
  const struct {
    int id;
    bool fresh;
  } cases[] = {{W::Window_Diamond1Gift, true}, {W::Window_NewbieGift, true},
               {W::Window_NewYearsGift, true}, {W::Window_OptionalGift, true},
               {W::Window_OneYearGift, false}, {W::Window_Diamond3Gift, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    WindowManager::HideAllWindow();
    Open(player, each.id);
    const Ref<Node> before = player.Find("GameButton_Close");
    player.Click("GameButton_Close");
    player.Settle();
    Open(player, each.id);
    EXPECT_EQ(player.Find("GameButton_Close") != before, each.fresh);
  }
  EXPECT_EQ(picture("Offer/Rect_Reward/Group2/Diamond/Gem"), "icon_recharge_2");
}

// Offers side by side wear the frame and background that the first one's row names, both of the
// gift pictures; each offer keeps the frame of its template. The optional offer, one at a time,
// wears its own and counts both pictures for release.
TEST_F(OfferWindows, OffersSideBySideWearTheFirstOnesFrameAndBackground) {
  constexpr std::string_view kBackground = "Ui_Sell_frame_26";
  SetRowsFrom<ConfSell>("content/tables/gifts/Sell.csv", {{"bgImage", std::string(kBackground)}});
  OpenSampleOffers(player);
  auto& icons = AssetItemManager_IconObjectDictionary::Instance();
  const auto sprite = [&](const std::string& path) {
    return player.Find<Image>(path)->GetSprite();
  };
  const struct {
    int id;
    GiftType kind;
    const char* frame;
    const char* background;
  } cases[] = {
      {W::Window_SpringFestivalGift, GiftType::SpringFestivalGift, "WindowFrame", "WindowBg"},
      {W::Window_CollectionGift, GiftType::CollectionGift, "WindowFrame", "WindowBg"},
      {W::Window_DuplexGift, GiftType::DuplexGift, "WindowFrame", "WindowBg"},
      {W::Window_OneYearGift, GiftType::OneYearGift, "WindowFrame", "WindowBg"},
      {W::Window_ClimbGift, GiftType::ClimbGift, "Image3", "Image2"},
      {W::Window_OptionalGift, GiftType::OptionalGift, "Offer/BgKuangImage", "Offer/bg"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    WindowManager::HideAllWindow();
    player.Settle();
    if (each.kind == GiftType::SpringFestivalGift) {
      MessageQueueManager::Instance().AddMessage(MessageQueueType::SpringFestivalGift, true);
      player.WaitForWindow(each.id);
    } else {
      Open(player, each.id);
    }
    const ConfSell& lead = *ConfSell::Get(Sn(each.kind, 1));
    ASSERT_FALSE(lead.bgImageFrame.empty());
    EXPECT_EQ(sprite(each.frame), icons.GetIconSprite(IconType::Gift, lead.bgImageFrame));
    EXPECT_NE(sprite(each.frame), icons.GetIconSprite(IconType::Summon, lead.bgImageFrame));
    EXPECT_EQ(sprite(each.background), icons.GetIconSprite(IconType::Gift, kBackground));
    if (player.Sees("Slot2/BgKuangImage"))
      EXPECT_EQ(sprite("Slot2/BgKuangImage")->name, "frame_giftbag_gold");
  }
  EXPECT_EQ(WindowManager::GetWindow(W::Window_OptionalGift)
                ->NeedUnload()
                .SpriteUses(NameOf(IconType::Gift)),
            2);
}

// Opened on no offer, as a stale link would open it, the monthly offer names what it lacks and
// stays open, empty, until the player closes it.
TEST_F(OfferWindows, TheMonthlyOfferOpenedOnNoOfferSaysItsDataIsMissing) {
  ExpectError("MonthlyGift data is null");
  WindowManager::ShowWindow(W::Window_MonthlyGift);
  player.Wait(2);
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_MonthlyGift));
  EXPECT_EQ(player.TextOf("Offer/Time/Item/Text"), "");
  EXPECT_FALSE(player.Sees("Offer/StockText"));
  player.Click("Offer/GameButton_Close");
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_MonthlyGift));
}

TEST_F(OfferWindows, TheStarterPosterNamesItsDropAndOnlyItsCloseButtonReports) {
  OpenSampleOffers(player);
  Open(player, W::Window_NewbieGift);
  EXPECT_EQ(player.TextOf("des2"), Tr("newbie_chest_gems"));
  EXPECT_EQ(player.TextOf("des3"), Tr("newbie_chest_elixir"));
  EXPECT_EQ(player.TextOf("flag/tip"), Tr("newbie_ribbon"));
  player.Back();
  player.Settle();
  EXPECT_EQ(Sent(player).closes, 0);
  Open(player, W::Window_NewbieGift);
  player.Click("Offer/GameButton_Close");
  EXPECT_EQ(Sent(player).closes, 1);

  // A count-down of seven characters or more is drawn smaller.
  Open(player, W::Window_NewbieGift);
  const Ref<Label> time = player.Find<Label>("Offer/Time/Item/Text");
  EXPECT_EQ(time->FontSize(), 30) << time->Text();
  player.Server().MoveClock(std::chrono::hours(72) - std::chrono::minutes(9));
  player.Wait(12);
  EXPECT_EQ(time->FontSize(), 40) << time->Text();
}

// Once the starter chest is bought, the starter offer that follows is another, under a name of its
// own, not the chest again.
TEST_F(OfferWindows, TheStarterOfferAfterTheChestComesUnderANameOfItsOwn) {
  OpenSampleOffers(player);
  Open(player, W::Window_NewbieGift);
  const std::string chest = player.TextOf("Offer/Title");
  EXPECT_EQ(chest, Tr("gift_offer_1"));
  PayInTheStore(player, "Offer/GameButton_Confirm");
  Open(player, W::Window_NewbieGift);
  EXPECT_EQ(player.TextOf("des2"), Tr("newbie_hoard_gems"));
  EXPECT_NE(player.TextOf("Offer/Title"), chest);
}

TEST_F(OfferWindows, TheCollectionShowsItsSlotsAtTheirScalesUnderTheFirstOffersTitle) {
  OpenSampleOffers(player);
  Open(player, W::Window_CollectionGift);
  EXPECT_EQ(player.TextOf("Header/Title"), Tr("gift_offer_601"));
  EXPECT_EQ(player.TextOf("HeaderTime/Item/Text"), "2d 23h ");
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot1/Rect_Reward/Group3"), 150 * 1.05F);
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot2/Rect_Reward/Group3"), 150 * 0.75F);
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot3/Rect_Reward/Group3"), 150 * 0.68F);
  player.Click("Slot2/GameButton_Confirm");
  player.Click("Button_StoreBuy");
  EXPECT_EQ(Sent(player).pay_entries, 0);
  EXPECT_EQ(Sent(player).buys, 1);
  // What the purchase paid is shown over the offers; going back from it closes only it.
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Back();
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_SummonBoxGetReward));
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_CollectionGift));
  EXPECT_EQ(Sent(player).closes, 0);

  // The first offer ends before the others, and the window ends with it, reporting its close.
  Open(player, W::Window_CollectionGift);
  msg::DGiftInfo first = *GiftModel::Instance().GetGift(Sn(GiftType::CollectionGift, 1));
  first.setDispearTime(int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000 + 2000);
  msg::SCGiftUpdate update;
  update.addMods(first);
  const int closes = Sent(player).closes;
  player.Push(update);
  player.Wait(1);
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_CollectionGift));
  // The count-down looks at the clock every so many frames, however long they are.
  player.WaitUntil([] { return !WindowManager::IsOpen(W::Window_CollectionGift); },
                   "the collection to close with its first offer", 12);
  EXPECT_EQ(Sent(player).closes, closes + 1);
}

TEST_F(OfferWindows, TheTwinOfferSellsEachSlotAloneAndTheCarnivalKeepsItsPrice) {
  OpenSampleOffers(player);
  Open(player, W::Window_DuplexGift);
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot1/Rect_Reward/Group3"), 150 * 0.9F);
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot2/Rect_Reward/Group3"), 150 * 0.78F);
  PayInTheStore(player, "Slot1/GameButton_Confirm");
  EXPECT_EQ(Sent(player).pay_entries, 0);
  EXPECT_FALSE(player.Sees("Slot1/StockText"));
  EXPECT_FALSE(player.Find<GameButton>("Slot1/GameButton_Confirm")->IsButtonEnable);
  EXPECT_EQ(player.TextOf("Slot1/GameButton_Confirm/Text"), Tr("hero_summon_sold_out_txt"));
  EXPECT_EQ(player.TextOf("Slot2/GameButton_Confirm/Text"), "$4.99");
  player.Click("GameButton_Close");
  EXPECT_EQ(Sent(player).closes, 1);

  WindowManager::HideAllWindow();
  Open(player, W::Window_CarnivalGift);
  // Gems alone are the shop's heap of them, in one large cell.
  const std::string cell = "Offer/Rect_Reward/Group3/Items/Item";
  EXPECT_EQ(player.Count(cell), 1);
  EXPECT_EQ(player.TextOf(cell + "/Text_Num"), Tr("shop_recharge_gems_number_001", "500"));
  EXPECT_FLOAT_EQ(CellWidth(player, "Offer/Rect_Reward/Group3"), 150 * 1.4F);
  EXPECT_EQ(player.TextOf("Offer/Title"), "CARNIVAL OFFER");
  EXPECT_EQ(player.TextOf("Offer/tip"), Tr("carnival_offer_tip"));
  PayInTheStore(player, "Offer/GameButton_Confirm");
  EXPECT_EQ(Sent(player).pay_entries, 1);
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_FALSE(player.Find<GameButton>("Offer/GameButton_Confirm")->IsButtonEnable);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
}

TEST_F(OfferWindows, NewYearTiersHoldOneCellMoreEachAndReadTheirDiscountAsAPercentage) {
  OpenSampleOffers(player);
  // The first tier's offer now holds three things, of which it shows the first.
  player.Give([](sandbox::Player& account) {
    for (msg::DGiftInfo& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
      if (gift.getSn() != Sn(GiftType::NewYearsGift, 1)) continue;
      gift.mutable_dropinfo()->setFood(50);
      gift.mutable_dropinfo()->setIron(60);
      msg::SCGiftUpdate update;
      update.addMods(gift);
      account.Send(update);
    }
  });
  player.Settle();
  Open(player, W::Window_NewYearsGift);
  EXPECT_EQ(player.Count("Slot1/Rect_Reward/Group3/Items/Item"), 1);
  EXPECT_EQ(player.Count("Slot4/Rect_Reward/Group3/Items/Item"), 4);
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot4/Rect_Reward/Group3"), 150 * 0.8F);
  EXPECT_EQ(player.TextOf("Slot4/hot_sale/Text"), "30%");
  EXPECT_EQ(player.Find<Label>("Slot1/StockText")->Text(),
            Tr("sell_panel_in_stock_txt_001", "<color=#9feb30>1</color>"));
  PayInTheStore(player, "Slot1/GameButton_Confirm");
  EXPECT_EQ(Sent(player).pay_entries, 0);
  EXPECT_EQ(player.Find<Label>("Slot1/StockText")->Text(),
            Tr("sell_panel_in_stock_txt_001", "<color=#9feb30>0</color>"));
  EXPECT_EQ(player.TextOf("Slot1/GameButton_Confirm/Text"), Tr("hero_summon_sold_out_txt"));
}

TEST_F(OfferWindows, TheFreeAnniversaryTierReportsItsClaimAndAStorePurchaseDoesNot) {
  OpenSampleOffers(player);
  Open(player, W::Window_OneYearGift);
  EXPECT_EQ(player.TextOf("HeaderDesc"), Tr("gift_offer_603_desc"));
  EXPECT_FLOAT_EQ(CellWidth(player, "Slot2/Rect_Reward/Group3"), 150 * 0.6F);
  player.Click("Slot1/GameButton_Confirm");
  player.WaitFor<msg::SCBuyNoRechargeGift>();
  player.Settle();
  EXPECT_EQ(Sent(player).pay_entries, 1);
  EXPECT_EQ(Sent(player).buys, 1);
  EXPECT_FALSE(player.Sees("Slot1/StockText"));
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Click("Slot1/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("gift_offer_claimed_tips")));
  EXPECT_EQ(Sent(player).buys, 1);
  PayInTheStore(player, "Slot2/GameButton_Confirm");
  EXPECT_EQ(Sent(player).pay_entries, 1);
  EXPECT_EQ(Sent(player).buys, 2);
}

TEST_F(OfferWindows, AnOptionalPurchaseReportsTheLeadOfferAndNoPayEntry) {
  OpenSampleOffers(player);
  Open(player, W::Window_OptionalGift);
  // Three things or fewer are drawn larger.
  EXPECT_FLOAT_EQ(CellWidth(player, "Offer/Rect_Reward/Group3"), 150 * 1.3F);
  player.Click("Button_Group/Page3/Background");
  PayInTheStore(player, "Offer/GameButton_Confirm");
  EXPECT_EQ(Sent(player).pay_entries, 0);
  // The third choice was bought, in the name of the first.
  std::string buy;
  for (const SdkArguments& call : player.Sdk().Calls("UserDefinedEvent")) {
    const std::string& text = std::get<std::string>(call.at(3));
    if (text.find(R"("clickBuy":"1")") != std::string::npos) buy = text;
  }
  EXPECT_THAT(buy, testing::HasSubstr(R"("iap":"bannerhold.tier1")"));
  EXPECT_EQ(GiftModel::Instance().GetGift(Sn(GiftType::OptionalGift, 3))->getBuyedAmount(), 1);
  player.Click("Offer/GameButton_Close");
  EXPECT_EQ(Sent(player).closes, 1);
}

// The hero that a poster shows off is one that its offer pays; a poster whose offer pays no hero
// shows the first thing that it pays in the hero's place.
TEST_F(OfferWindows, APosterShowsAHeroThatItsOfferPaysOrWhatItPays) {
  OpenSampleOffers(player);
  const std::string stage = "Offer/HeroBodyMask/GPos/HeroBodyPos/";
  for (const auto [id, kind] : {std::pair(W::Window_FantasticOpening, GiftType::FantasticOpening),
                                std::pair(W::Window_FirstPayGift, GiftType::FirstPay),
                                std::pair(W::Window_NewbieGift, GiftType::NewbieGift)}) {
    SCOPED_TRACE(id);
    WindowManager::HideAllWindow();
    Open(player, id);
    const auto paid = GiftModel::Instance().GetGiftDrop(Sn(kind, 1));
    ASSERT_TRUE(paid);
    const auto bonus = paid->getBonus();
    const auto hero = std::ranges::find(bonus, 3, &msg::DBonus::getType);
    if (hero == bonus.end()) {
      EXPECT_FALSE(player.Sees(stage + "Image_Body"));
      ASSERT_TRUE(player.Sees(stage + "StandIn"));
      const auto item = std::ranges::find(bonus, 2, &msg::DBonus::getType);
      ASSERT_NE(item, bonus.end());
      EXPECT_EQ(player.Find<Image>(stage + "StandIn")->GetSprite()->name,
                ConfItem::Get(item->getAmountType())->icon);
      continue;
    }
    const auto figure = player.Find<HeroDisplayHandlePool>(stage + "Image_Body");
    ASSERT_TRUE(figure->heroData);
    EXPECT_FALSE(player.Sees(stage + "StandIn"));
    EXPECT_TRUE(std::ranges::any_of(bonus, [&](const msg::DBonus& each) {
      return each.getType() == 3 && each.getAmountType() == figure->heroData->sn;
    }));
  }
}

TEST_F(OfferWindows, EachFirstPayRowShowsItsOwnPictureStarsAndTip) {
  OpenSampleOffers(player);
  Open(player, W::Window_FirstPayGift);
  // The potion's row shows its one star and the picture of the item that the offer pays; the
  // gems show none.
  const std::string potion = "Drop_List/dropItem[1]";
  const auto paid = GiftModel::Instance().GetGiftDrop(Sn(GiftType::FirstPay, 1));
  ASSERT_TRUE(paid && !paid->getBonus().empty());
  const msg::DBonus& item = paid->bonus(0);
  EXPECT_EQ(player.TextOf(potion + "/Text_Num"), Tr("item_num_txt_x", item.getAmount()));
  EXPECT_EQ(player.Find<Image>(potion + "/Image_Icon")->GetSprite()->name,
            ConfItem::Get(item.getAmountType())->icon);
  EXPECT_TRUE(player.Sees(potion + "/Rect_Star/Star1"));
  EXPECT_FALSE(player.Sees(potion + "/Rect_Star/Star2"));
  EXPECT_FALSE(player.Sees("Drop_List/dropItem[0]/Rect_Star/Star1"));
  // The potion's tip tells the energy that it restores, the player's limit.
  player.Click("Drop_List/dropItem[1]/GameButton_Item");
  EXPECT_TRUE(
      player.SeesText(Tr("first_pay_potion_desc", PlayerModel::Instance().Max_PveEnergy())));
}

}  // namespace
