#include <gmock/gmock.h>

#include <set>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/layout_group.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "heroes/ui/hero_display.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "items/ui/award_item.h"
#include "items/ui/reward_face.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/award_entry.h"
#include "shop/gifts/gift_offer.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "shop/model/offer_pop_ups.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "shop/ui/shop_cells.h"
#include "tests/platform/sdk_fixture.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/start_pop_ups.h"
#include "tools/driver/sample_offers.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

using testing::Contains;
using testing::Not;
using GiftOffers = PlayedGame;
using W = WindowType;

constexpr int kSeason3 = static_cast<int>(GiftType::S3ChallengeGift);
constexpr int kFood = static_cast<int>(GiftType::ResourcesFoodGift);
constexpr int kNewTower = static_cast<int>(GiftType::NewRadodivTowerGift);

int Sn(int kind, int position) { return kind * 10000 + 100 + position; }

// An offer's stage shows the hero that its row names, or, for a row that names none, a picture of
// the first item that its drop pays, or else of its gems.
void ExpectStage(Driver& player, const std::string& figure, const std::string& stand_in, int sn) {
  const ConfSell& row = *ConfSell::Get(sn);
  if (row.bgHumanId > 0) {
    ASSERT_TRUE(player.Sees(figure));
    EXPECT_EQ(player.Find<HeroDisplayHandlePool>(figure)->heroData->sn, row.bgHumanId);
    EXPECT_FALSE(player.Sees(stand_in));
    return;
  }
  EXPECT_FALSE(player.Sees(figure));
  ASSERT_TRUE(player.Sees(stand_in));
  const auto drop = GiftModel::Instance().GetGiftDrop(sn);
  ASSERT_TRUE(drop);
  const auto bonus = drop->getBonus();
  const auto item = std::ranges::find(bonus, 2, &msg::DBonus::getType);
  EXPECT_EQ(player.Find<Image>(stand_in)->GetSprite()->name,
            item == bonus.end() ? "icon_resource_gem" : ConfItem::Get(item->getAmountType())->icon);
}

// The column lists many kinds; the entry may lie below its end.
void OpenFromColumn(Driver& player, int kind) {
  const std::string entry = "Offer_" + std::to_string(kind);
  player.ScrollTo("OfferColumn", entry);
  player.Click(entry);
}

int Bought(int sn) { return GiftModel::Instance().GetGift(sn)->getBuyedAmount(); }

// The server takes back every offer of the kind, or sells out the one numbered `sold_out`.
void ChangeOffers(Driver& player, int kind, int sold_out = 0) {
  player.Give([kind, sold_out](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (auto& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
      if (gift.getSn() / 10000 != kind) continue;
      if (sold_out == 0) {
        update.addDels(gift.getSn());
      } else if (gift.getSn() == sold_out) {
        gift.setBuyedAmount(ConfSell::Get(sold_out)->limitNum);
        *update.add_mods() = gift;
      }
    }
    account.Send(update);
  });
  player.Settle();
}

// The offer windows open now, by id.
std::vector<int> OpenOfferWindows() {
  static const std::vector<int> all = [] {
    std::vector<int> ids;
    for (int id = 2500; id < 7000; ++id) {
      if (gift_windows::Find(id)) ids.push_back(id);
    }
    return ids;
  }();
  std::vector<int> open;
  std::ranges::copy_if(all, std::back_inserter(open), &WindowManager::IsOpen);
  return open;
}

// A reward cell as the player reads it: the reward's name and its count.
struct Listed {
  std::string name;
  std::string count;
};

// The reward cells that an offer's part of a window shows, tabs aside.
std::vector<Listed> ListedRewards(const Ref<Node>& part) {
  std::vector<Listed> listed;
  for (const Ref<AwardItemScript1>& cell : part->GetAllInChildren<AwardItemScript1>()) {
    Node& node = cell->GetNode();
    if (!node.IsActiveInTree() || cell->ItemName().empty()) continue;
    bool on_tab = false;
    for (const Node* above = &node; above && above != &*part; above = above->PeekParent())
      on_tab = on_tab || above->Name() == "Button_Group";
    if (on_tab) continue;
    const Ref<Node> number = node.Find("Text_Num");
    listed.push_back({cell->ItemName(),
                      number && number->IsActiveInTree() ? number->Get<Label>()->PlainText() : ""});
  }
  return listed;
}

// Every cell shown is a reward that the purchase paid, each paid line standing for one cell.
void ExpectShownIsPaid(const std::vector<Listed>& shown, const msg::DDropInfo& paid, int id) {
  std::vector<CustomizedGiftPackageDropData> lines = DropLines(paid);
  for (const Listed& cell : shown) {
    const auto line = std::ranges::find_if(lines, [&](const CustomizedGiftPackageDropData& each) {
      const auto look = RewardLook::Of(each.type, each.amountType);
      return look && look->name == cell.name &&
             cell.count.find(NumHelper::ToNumberString(each.amount)) != std::string::npos;
    });
    EXPECT_NE(line, lines.end()) << "window " << id << " shows " << cell.name << " " << cell.count
                                 << ", which its purchase does not pay";
    if (line != lines.end()) lines.erase(line);
  }
}

// Left idle in the city, a new player meets a quiet city first, and then the offers one at a time,
// minutes apart, each closed a few seconds after it came. Each window that sells in the store is
// bought once, and pays what it shows.
TEST_F(GiftOffers, ANewPlayerMeetsTheOffersOneAtATimeAndSpacedOut) {
  constexpr int kMinute = 60;
  constexpr double kLooksFor = 5;
  // On every frame: never two offer windows at once, and when each one came.
  struct Shown {
    double second;
    int id;
  };
  std::vector<Shown> shown;
  size_t most_open = 0;
  int last_open = 0;
  const double start = Clock::RealTime();
  const auto played = [&] { return Clock::RealTime() - start; };
  const Scope watching;
  RunTimer::Instance().OnUpdate.Add(watching, [&] {
    const std::vector<int> open = OpenOfferWindows();
    most_open = std::max(most_open, open.size());
    const int now_open = open.empty() ? 0 : open.front();
    if (now_open != 0 && now_open != last_open) shown.push_back({played(), now_open});
    last_open = now_open;
  });
  std::vector<int> bought;
  size_t cells_paid = 0;
  const auto buy = [&](int id) {
    const char* part = player.Sees("Slot1") ? "Slot1" : "Offer";
    const std::string button = std::string(part) + "/GameButton_Confirm";
    if (!player.CanClick(button) || !player.Find<GameButton>(button)->IsButtonEnable) return;
    const std::vector<Listed> shown = ListedRewards(player.Find(part));
    player.Click(button);
    if (!player.Sees("Button_StoreBuy")) return;
    player.Click("Button_StoreBuy");
    const auto paid = player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
    ExpectShownIsPaid(shown, paid.dropinfo(), id);
    cells_paid += shown.size();
    bought.push_back(id);
    // What the purchase brought shows over the window.
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    player.Settle();
    WindowManager::HideWindow(W::Window_SummonBoxGetReward);
    player.Settle();
  };
  while (played() < 30 * kMinute) {
    player.Wait(kLooksFor);
    // A window still on its way is not seen yet, and a Back would take it away unseen: the player
    // waits for it, and looks at it a moment before tapping.
    if (!WindowManager::IsOpen(WindowManager::CurrentWindow()) &&
        WindowManager::CurrentWindow() != WindowNavigator::kNone) {
      player.WaitUntil([] {
        const int id = WindowManager::CurrentWindow();
        return id == WindowNavigator::kNone || WindowManager::IsOpen(id);
      });
      player.Wait(1);
    }
    if (!OpenOfferWindows().empty()) {
      const int id = OpenOfferWindows().front();
      if (std::ranges::find(bought, id) == bought.end()) buy(id);
      if (WindowManager::IsOpen(id)) player.Click("GameButton_Close");
    } else if (WindowManager::CurrentWindow() != WindowNavigator::kNone) {
      // Whatever else pops up is put away too.
      player.Back();
    }
  }
  EXPECT_EQ(most_open, 1U);
  ASSERT_FALSE(shown.empty());
  EXPECT_GE(shown.front().second, 10 * kMinute);
  EXPECT_LE(shown.size(), 6U);
  // The pop-ups of one release follow each other; releases come minutes apart.
  int releases = 1;
  for (size_t i = 1; i < shown.size(); ++i) {
    if (shown[i].second - shown[i - 1].second >= 4 * kMinute) ++releases;
  }
  std::string seen;
  for (const Shown& each : shown) seen += fmt::format(" {}@{:.0f}", each.id, each.second);
  EXPECT_GE(releases, 3) << seen;
  EXPECT_LE(GiftModel::Instance().giftDict.size(), 12U);
  EXPECT_GE(bought.size(), 3U) << seen;
  EXPECT_GT(cells_paid, 0U);
}

// The starter chest's poster pictures each thing it pays and names no more; a purchase pays
// those and shows each of them in the reward window.
TEST_F(GiftOffers, TheStarterChestPaysAndShowsWhatItsPosterShows) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_NewbieGift));
  player.WaitForWindow(W::Window_NewbieGift);
  ASSERT_EQ(player.TextOf("des2"), Tr("newbie_chest_gems"));
  int pictures = 0;
  for (const char* picture : {"gift1", "gift2", "gift3"}) {
    if (player.Sees(picture) && player.Find<Image>(picture)->GetSprite()) ++pictures;
  }
  // The lines that name a reward carry its amount.
  std::vector<std::string> named;
  for (const char* line : {"des1", "des2", "des3", "des4", "des5", "des6", "gift3_tip/tip"}) {
    const std::string text = player.TextOf(line);
    if (std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; }))
      named.push_back(text);
  }
  player.Click("Offer/GameButton_Confirm");
  player.Click("Button_StoreBuy");
  const auto paid = player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  const std::vector<CustomizedGiftPackageDropData> lines = DropLines(paid.dropinfo());
  EXPECT_EQ(std::ssize(lines), pictures);
  EXPECT_EQ(named.size(), lines.size());
  for (const CustomizedGiftPackageDropData& line : lines) {
    const auto look = RewardLook::Of(line.type, line.amountType);
    ASSERT_TRUE(look);
    EXPECT_TRUE(std::ranges::any_of(
        named, [&](const std::string& text) { return text.find(look->name) != std::string::npos; }))
        << look->name << " is paid, and no line of the poster names it";
  }
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  int cells = 0;
  for (const Ref<Label>& label :
       player.Find("Window_SummonBoxGetReward")->GetAllInChildren<Label>())
    cells += label->GetNode().Name() == "Text_Name" && label->GetNode().IsActiveInTree();
  EXPECT_EQ(cells, std::ssize(lines));
}

TEST_F(GiftOffers, APagedOfferShowsItsTabsAndTheNextOfTheSeriesFollowsAPurchase) {
  OpenSampleOffers(player);
  OpenFromColumn(player, kSeason3);
  player.WaitForWindow(W::Window_S3ChallengeGift);
  // The last offer that has stock is shown; the later tabs tell when theirs open.
  EXPECT_EQ(player.TextOf("Offer/Title"), Tr("gift_offer_1203"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$4.99");
  EXPECT_NE(player.TextOf("Button_Group/Page3/Label"), "");
  EXPECT_NE(player.TextOf("Button_Group/Page4/Label"), "");
  // Each tab names its tier, a later one says that its time is when it opens, and only the
  // chosen one stands out.
  EXPECT_EQ(player.TextOf("Button_Group/Page3/Caption"), Tr("gift_offer_tab", 3));
  EXPECT_TRUE(player.Sees("Button_Group/Page3/Label/Opens"));
  EXPECT_FALSE(player.Sees("Button_Group/Page1/Label/Opens"));
  const auto tint = [&](int page) {
    return player.Find<Image>(fmt::format("Button_Group/Page{}/Background", page))->Tint();
  };
  EXPECT_EQ(tint(2), kWhite);
  EXPECT_NE(tint(1), kWhite);

  player.Click("Button_Group/Page1/Background");
  EXPECT_EQ(tint(1), kWhite);
  EXPECT_NE(tint(2), kWhite);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 1));
  player.Click("Offer/GameButton_Confirm");
  // The waiting indicators stay over the offer, which the purchase leaves open.
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_S3ChallengeGift));
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();
  player.Settle();
  EXPECT_EQ(Bought(Sn(kSeason3, 1)), 1);
  ASSERT_TRUE(GiftModel::Instance().GetGift(Sn(kSeason3, 3)));

  // At once the bought tier reads sold out and the next offer's tab opens; the reward shows over
  // the window.
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), Tr("hero_summon_sold_out_txt"));
  EXPECT_FALSE(player.Find<GameButton>("Offer/GameButton_Confirm")->IsButtonEnable);
  EXPECT_TRUE(player.Sees("Button_Group/Page3/Background/Image"));
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_S3ChallengeGift));
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Click("Button_Group/Page3/Background");
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$19.99");

  // The first payment unlocked first pay, which pops up once the player is back in the city.
  player.Click("Offer/GameButton_Close");
  player.WaitForWindow(W::Window_FirstPayGift);
}

TEST_F(GiftOffers, ClosingTheNewTowerDropsOnlyItsOwnPopUp) {
  OpenSampleOffers(player);
  MessageQueueManager& queue = MessageQueueManager::Instance();
  queue.AddMessage(MessageQueueType::S3ChallengeGift);
  queue.AddMessage(MessageQueueType::NewRadodivTowerGift);
  ASSERT_TRUE(gift_windows::Show(W::Window_NewRadodivTowerGift));
  player.WaitForWindow(W::Window_NewRadodivTowerGift);
  player.Click("Panel/GameButton_Close");
  player.Settle();
  EXPECT_FALSE(queue.IsContainKey(MessageQueueType::NewRadodivTowerGift));
  EXPECT_TRUE(queue.IsContainKey(MessageQueueType::S3ChallengeGift) ||
              WindowManager::IsOpen(W::Window_S3ChallengeGift));
}

TEST_F(GiftOffers, ATowerHoldingOnlyItsBottomOfferSelectsNoTierAndCloses) {
  HoldOffer(player, Sn(kNewTower, 6));
  player.Settle();
  MessageQueueManager::Instance().ClearAllData();
  WindowManager::ShowWindow(W::Window_NewRadodivTowerGift);
  player.Wait(1);
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_NewRadodivTowerGift));
}

TEST_F(GiftOffers, TheBottomTowerOfferCostsGemsAndAShortageComesBackAfterTheShop) {
  OpenSampleOffers(player);
  const int bottom = Sn(kNewTower, 6);
  ASSERT_TRUE(gift_windows::Show(W::Window_NewRadodivTowerGift));
  player.WaitForWindow(W::Window_NewRadodivTowerGift);
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Bottom/GameButton_Confirm");
  player.WaitFor<msg::SCBuyNoRechargeGift>();
  player.Settle();
  EXPECT_EQ(Bought(bottom), 1);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - 800);
  // The reward shows over the tower, which stays open.
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_NewRadodivTowerGift));
  player.Wait(3);
  player.Click("GameButton_Ok");

  player.Give([](sandbox::Player& account) {
    account.Charge(
        {sandbox::Goods::Gems(account.Count(sandbox::Kind::kResource, sandbox::kGems) - 10)});
  });
  player.Click("Bottom/GameButton_Confirm");
  player.Click("text=" + Tr("insufficient_gems_panel_btn_001"));
  player.WaitForWindow(W::Window_Shop);
  player.Back();
  player.WaitForWindow(W::Window_NewRadodivTowerGift);
}

// Whatever their packages say, the tiers sell in the store and the bottom offer for its gems, and a
// bottom price that is no number buys nothing.
TEST_F(GiftOffers, TheTowerSellsItsTiersInTheStoreAndItsBottomOnlyForANumberOfGems) {
  OpenSampleOffers(player);
  msg::SCRechargePackageList list;
  for (int position = 1; position <= 6; ++position) {
    msg::DRechargePackage& package = *list.add_packagelist();
    package.setSn(Sn(kNewTower, position));
    package.setType(3);
    package.setPriority(position);
    package.setSellType(2);
    package.setPriceId("800");
    package.setShowPrice(position == 6 ? "eight hundred" : "800");
  }
  player.Push(list);
  player.Settle();
  ASSERT_TRUE(gift_windows::Show(W::Window_NewRadodivTowerGift));
  player.WaitForWindow(W::Window_NewRadodivTowerGift);
  const size_t orders = player.Server().Requests<msg::CSRequestOrderId>().size();
  player.Click("Offer/GameButton_Confirm");
  player.Click("Button_StoreCancel");
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), orders + 1);
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyNoRechargeGift>().empty());

  // Back at the tower, the bottom offer.
  WindowManager::HideAllWindow();
  ASSERT_TRUE(gift_windows::Show(W::Window_NewRadodivTowerGift));
  player.WaitForWindow(W::Window_NewRadodivTowerGift);
  player.Click("Bottom/GameButton_Confirm");
  player.Settle();
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyNoRechargeGift>().empty());
  EXPECT_FALSE(player.SeesText(Tr("insufficient_gems_panel_btn_001")));
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_NewRadodivTowerGift));
}

TEST_F(GiftOffers, AnElementOfferShortOfGemsComesBackWithItsOwnKindAfterTheShop) {
  OpenSampleOffers(player);
  player.Give([](sandbox::Player& account) {
    account.Charge(
        {sandbox::Goods::Gems(account.Count(sandbox::Kind::kResource, sandbox::kGems) - 10)});
  });
  WindowManager::ShowWindow(W::Window_ElementGift, GiftType::ElementGift);
  player.WaitForWindow(W::Window_ElementGift);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "400");
  player.Click("Offer/GameButton_Confirm");
  player.Click("text=" + Tr("insufficient_gems_panel_btn_001"));
  player.WaitForWindow(W::Window_Shop);
  player.Back();
  player.WaitForWindow(W::Window_ElementGift);
  EXPECT_EQ(WindowManager::GetWindow(W::Window_ElementGift)->Data().As<GiftType>(),
            GiftType::ElementGift);
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyNoRechargeGift>().empty());
}

TEST_F(GiftOffers, AnEndedOfferClosesItsWindowAndLeavesTheColumn) {
  OpenSampleOffers(player);
  // The column counts down.
  const std::string entry = "Offer_" + std::to_string(kFood) + "/Text_Time";
  player.ScrollTo("OfferColumn", entry);
  const std::string before = player.TextOf(entry);
  player.Server().MoveClock(std::chrono::hours(2));
  player.Wait(12);  // The client learns of the clock with its next ping.
  EXPECT_NE(player.TextOf(entry), before);
  OpenFromColumn(player, kFood);
  player.WaitForWindow(W::Window_ResourcesFoodGift);
  player.Server().MoveClock(std::chrono::hours(3 * 24));
  player.Wait(12);
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_ResourcesFoodGift));
  EXPECT_FALSE(GiftModel::Instance().GetGift(Sn(kFood, 1)));
  EXPECT_THAT(gift_windows::HeldKinds(), Not(Contains(kFood)));
}

TEST_F(GiftOffers, AnnouncedOffersOpenOnTimeAndEndedOnesGo) {
  OpenSampleOffers(player);
  ASSERT_FALSE(GiftModel::Instance().GetGift(Sn(kSeason3, 3)));
  EXPECT_GT(GiftModel::Instance().GetWillOpenGiftTime(Sn(kSeason3, 3)), 0);
  player.Server().MoveClock(std::chrono::minutes(61));
  player.Wait(2);
  player.Settle();
  EXPECT_TRUE(GiftModel::Instance().GetGift(Sn(kSeason3, 3)));
  EXPECT_EQ(GiftModel::Instance().GetWillOpenGiftTime(Sn(kSeason3, 3)), 0);

  // Past their end the offers go, and the store refuses them.
  player.Server().MoveClock(std::chrono::hours(3 * 24));
  player.Wait(2);
  player.Settle();
  ASSERT_FALSE(GiftModel::Instance().GetGift(Sn(kFood, 1)));
  ShopNetManager::RequestRechargeOrder(Sn(kFood, 1));
  EXPECT_NE(player.WaitFor<msg::SCRequestOrderId>().getRet(), 0);
}

TEST_F(GiftOffers, FirstPayIsClaimedOnceAfterAnyStorePayment) {
  OpenSampleOffers(player);
  const int offer = Sn(static_cast<int>(GiftType::FirstPay), 1);
  ASSERT_TRUE(gift_windows::Show(W::Window_FirstPayGift));
  player.WaitForWindow(W::Window_FirstPayGift);
  // The hero's name keeps the title's own colours, not the row's; the caption has its dark blue
  // outline.
  const ConfSell& row = *ConfSell::Get(offer);
  ASSERT_FALSE(row.nameColor1.empty());
  const TextDecoration& title = player.Find<Label>("Offer/TitleBg/Title")->Decoration();
  EXPECT_FALSE(title.gradient && title.gradient->top == TextUtil::GetColorFromHtml(row.nameColor1));
  EXPECT_EQ(player.Find<Label>("heroname")->Decoration().outline_color,
            TextUtil::GetColorFromHtml("#252457"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), Tr("insufficient_gems_panel_btn_001"));
  player.Click("Offer/GameButton_Confirm");
  player.WaitForWindow(W::Window_Shop);
  player.Back();

  ShopNetManager::RequestRechargeOrder(1);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCFirstPayGiftUpdate>();
  player.Settle();
  ASSERT_TRUE(GiftModel::Instance().alreadyFirstPay);
  MessageQueueManager::Instance().ClearAllData();
  WindowManager::HideAllWindow();
  ASSERT_TRUE(gift_windows::Show(W::Window_FirstPayGift));
  player.WaitForWindow(W::Window_FirstPayGift);
  player.Click("Offer/GameButton_Confirm");
  player.WaitFor<msg::SCObtainFirstPayGift>();
  player.Settle();
  EXPECT_FALSE(GiftModel::Instance().GetGift(offer));
  EXPECT_THAT(GiftModel::Instance().getRewardList, Contains(offer));
  EXPECT_FALSE(gift_windows::Show(W::Window_FirstPayGift));
}

// The bonus shows each of its rewards once: the hero it features in its card, the rest in rows.
TEST_F(GiftOffers, TheFirstPurchaseBonusShowsEachRewardOnce) {
  OpenSampleOffers(player);
  const int offer = Sn(static_cast<int>(GiftType::FirstPay), 1);
  const ConfSell& row = *ConfSell::Get(offer);
  ASSERT_TRUE(gift_windows::Show(W::Window_FirstPayGift));
  player.WaitForWindow(W::Window_FirstPayGift);
  std::vector<std::pair<std::string, std::string>> rows;  // Picture and count.
  for (const Ref<FirstPayGiftBonusItemScript>& cell :
       player.Find("Drop_List")->GetAllInChildren<FirstPayGiftBonusItemScript>()) {
    Node& node = cell->GetNode();
    if (node.IsActiveInTree())
      rows.emplace_back(node.Find("Image_Icon")->Get<Image>()->GetSprite()->name,
                        node.Find("Text_Num")->Get<Label>()->PlainText());
  }
  const auto drop = GiftModel::Instance().GetGiftDrop(offer);
  ASSERT_TRUE(drop);
  size_t in_rows = 0;
  for (const CustomizedGiftPackageDropData& line : DropLines(*drop)) {
    const auto look = RewardLook::Of(line.type, line.amountType);
    ASSERT_TRUE(look);
    if (line.type == 3 && line.amountType == row.bgHumanId) {
      EXPECT_EQ(player.Find<AwardItemScript1>("Hero")->ItemName(), look->name);
      continue;
    }
    ++in_rows;
    EXPECT_THAT(rows, Contains(std::pair(look->icon.name, Tr("item_num_txt_x", line.amount))))
        << look->name;
  }
  EXPECT_EQ(rows.size(), in_rows);
}

// One thing, one look: each reward of the bonus stands in its rows as the reward window shows it
// once claimed, in the slot of its grade with its stars, and a tap on it still tells of it.
TEST_F(GiftOffers, TheFirstPurchaseBonusShowsItsRewardsAsTheirWindowDoes) {
  OpenSampleOffers(player);
  ShopNetManager::RequestRechargeOrder(1);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCFirstPayGiftUpdate>();
  player.Settle();
  MessageQueueManager::Instance().ClearAllData();
  WindowManager::HideAllWindow();
  ASSERT_TRUE(gift_windows::Show(W::Window_FirstPayGift));
  player.WaitForWindow(W::Window_FirstPayGift);
  const auto sprite_of = [](const Ref<Node>& node) {
    const Image* image = node ? node->Peek<Image>() : nullptr;
    return image && node->IsActiveInTree() && image->GetSprite() ? image->GetSprite()->name : "";
  };
  const auto stars_of = [](const Ref<Node>& row) {
    if (!row || !row->IsActiveInTree()) return 0L;
    return std::ranges::count_if(row->Children(),
                                 [](auto& star) { return star->IsActiveInTree(); });
  };
  struct Look {
    std::string icon, slot;
    long stars = 0;
    bool operator==(const Look&) const = default;
  };
  std::vector<Look> rows;
  std::vector<Ref<Node>> pictures;
  for (const Ref<FirstPayGiftBonusItemScript>& cell :
       player.Find("Drop_List")->GetAllInChildren<FirstPayGiftBonusItemScript>()) {
    Node& node = cell->GetNode();
    if (!node.IsActiveInTree()) continue;
    rows.push_back({sprite_of(node.Find("Image_Icon")), sprite_of(node.Find("Image_Bg")),
                    stars_of(node.Find("Rect_Star"))});
    pictures.push_back(node.Find("GameButton_Item"));
  }
  ASSERT_EQ(rows.size(), 2);
  player.Click(pictures.at(1));
  EXPECT_EQ(player.TextOf("CommonTips/Text_Name"), Tr("first_pay_potion"));
  player.Click("TipsPostEvent");
  player.Click("Offer/GameButton_Confirm");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.WaitUntil([&] { return !player.Sees("GameButton_EffectBg"); });
  player.Settle();
  std::vector<Look> claimed;
  for (const Ref<Node>& icon : player.Find("Rect_Rewards/Content")->Children()) {
    claimed.push_back({sprite_of(icon->Find("Image_Icon")), sprite_of(icon->Find("Image_Bg")),
                       stars_of(icon->Find("Image_Stars"))});
  }
  for (const Look& row : rows) {
    EXPECT_THAT(claimed, Contains(row)) << row.icon << " in " << row.slot << " with " << row.stars;
  }
}

// In the city's column the bonus has a picture and a name of its own; once earned it no longer
// counts down, and it waits past its end until it is claimed.
TEST_F(GiftOffers, TheFirstPurchaseBonusStandsApartInTheColumnAndWaitsForItsClaim) {
  OpenSampleOffers(player);
  const int kind = static_cast<int>(GiftType::FirstPay);
  const std::string entry = "Offer_" + std::to_string(kind);
  player.ScrollTo("OfferColumn", entry + "/Text_Time");
  EXPECT_EQ(player.Find<Image>(entry + "/Image_Icon")->GetSprite()->name,
            gift_windows::IconOf(kind));
  for (const int other : gift_windows::HeldKinds()) {
    if (other != kind) EXPECT_NE(gift_windows::IconOf(other), gift_windows::IconOf(kind)) << other;
  }
  EXPECT_EQ(player.TextOf(entry + "/Text_Name"), Tr("first_pay_caption"));
  EXPECT_TRUE(player.Sees(entry + "/Text_Time"));
  // An entry whose offer gives no name shows none.
  const std::string chest = "Offer_" + std::to_string(static_cast<int>(GiftType::NewbieGift));
  ASSERT_TRUE(ConfSell::Get(Sn(static_cast<int>(GiftType::NewbieGift), 1))->mainIconDesc.empty());
  player.ScrollTo("OfferColumn", chest);
  EXPECT_FALSE(player.Sees(chest + "/Text_Name"));
  EXPECT_TRUE(player.Sees(chest + "/Text_Time"));

  MakeTheFirstPurchase(player, false);
  player.ScrollTo("OfferColumn", entry);
  EXPECT_FALSE(player.Sees(entry + "/Text_Time"));
  EXPECT_EQ(gift_windows::TimeLeftText(kind), "");
  EXPECT_TRUE(player.Sees(entry + "/Text_Name"));

  player.Server().MoveClock(std::chrono::hours(4 * 24));
  player.Wait(12);
  player.Settle();
  MessageQueueManager::Instance().ClearAllData();
  WindowManager::HideAllWindow();
  player.Wait(2);
  EXPECT_THAT(gift_windows::HeldKinds(), Contains(kind));
  OpenFromColumn(player, kind);
  player.WaitForWindow(W::Window_FirstPayGift);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player.WaitFor<msg::SCObtainFirstPayGift>().getResult());
}

// "Do not remind me", ticked once the bonus is earned, keeps its pop-up away at a start; the column
// still offers the claim, and the claim pays.
TEST_F(GiftOffers, TheReminderTickStopsTheFirstPurchasePopUpButNotItsClaim) {
  OpenSampleOffers(player);
  const int kind = static_cast<int>(GiftType::FirstPay);
  MakeTheFirstPurchase(player, false);
  ASSERT_TRUE(gift_windows::Show(W::Window_FirstPayGift));
  player.WaitForWindow(W::Window_FirstPayGift);
  player.Click("Spam");
  ASSERT_EQ(Service<Preferences>().GetInt("SHOW_FIRST_PAY_GET_REWARD", 1), 0);
  WindowManager::HideAllWindow();

  EXPECT_THAT(PopUpsAtAStart(player), Not(Contains(W::Window_FirstPayGift)));
  EXPECT_FALSE(gift_windows::Show(W::Window_FirstPayGift, /*pop_up=*/true));
  EXPECT_THAT(gift_windows::HeldKinds(), Contains(kind));
  OpenFromColumn(player, kind);
  player.WaitForWindow(W::Window_FirstPayGift);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player.WaitFor<msg::SCObtainFirstPayGift>().getResult());
  player.Settle();
  // Claimed, it leaves the column.
  EXPECT_THAT(gift_windows::HeldKinds(), Not(Contains(kind)));
}

// A first-purchase row that pictures an item is titled with that item's name, in each language.
TEST_F(GiftOffers, TheFirstPurchaseRowsNameTheirItemsAsTheBagDoes) {
  const auto& sell = *ConfSell::Get(Sn(static_cast<int>(GiftType::FirstPay), 1));
  const std::string prefix = "Item/icon_item_";
  std::set<std::string> names;
  for (const std::string language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    for (size_t i = 0; i < sell.itemImage.size() && i < sell.itemDesc2.size(); ++i) {
      const std::string image(sell.itemImage[i]);
      if (!image.starts_with(prefix)) continue;
      const auto item = ConfItem::Get(std::stoi(image.substr(prefix.size())));
      ASSERT_TRUE(item) << image;
      EXPECT_EQ(Tr(sell.itemDesc2[i]), Tr(item->name)) << language << " " << image;
      names.insert(Tr(item->name));
    }
  }
  PlayerModel::Instance().SetLanguageSetting("en");
  // Both languages were read.
  EXPECT_EQ(names.size(), 2u);
}

TEST_F(GiftOffers, AnOptionalTabChangesRewardsStockAndBothPricesTogether) {
  HoldVouchers(player);
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_OptionalGift));
  player.WaitForWindow(W::Window_OptionalGift);
  EXPECT_EQ(player.TextOf("Text_VoucherPrice"), "99");
  player.Click("Button_Group/Page2/Background");
  // The voucher price is the one that the tap would pay.
  EXPECT_EQ(player.TextOf("Text_VoucherPrice"), "499");
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 2));
  player.Click("GameButton_VoucherBuy");
  player.WaitForWindow(W::Window_VoucherPay);
}

// A choice of three rewards or fewer shows them larger and further apart than one of four or more.
// Whichever is chosen, the first alternative gives the frame, the title and the hero.
TEST_F(GiftOffers, AnOptionalChoiceOfFewRewardsShowsThemLargerAndApart) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_OptionalGift));
  player.WaitForWindow(W::Window_OptionalGift);
  const ConfSell& lead = *ConfSell::Get(Sn(static_cast<int>(GiftType::OptionalGift), 1));
  const auto looks_of_lead = [&] {
    EXPECT_EQ(player.Find<Image>("Offer/BgKuangImage")->GetSprite()->name, lead.bgImageFrame);
    ExpectStage(player, "Model/Figure", "Model/StandIn", lead.sn);
    EXPECT_EQ(player.Find<Label>("Offer/TitleBg/Title")->Decoration().outline_color,
              TextUtil::GetColorFromHtml(lead.nameColor3));
  };
  const struct {
    const char* tab;
    size_t cells;
    float scale, spacing;
  } cases[] = {{"Button_Group/Page3/Background", 4, 1.0F, -30},
               {"Button_Group/Page1/Background", 2, 1.3F, 10}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.tab);
    player.Click(each.tab);
    const Ref<Node> items = player.Find("Offer/Rect_Reward/Group3/Items");
    const std::vector<Ref<Node>> cells = items->Children();
    ASSERT_EQ(cells.size(), each.cells);
    EXPECT_FLOAT_EQ(cells.front()->Child("Content")->Scale().x, each.scale);
    EXPECT_FLOAT_EQ(items->Get<Grid>()->Spacing().x, each.spacing);
    looks_of_lead();
  }
}

// For a player new to it, the optional offer first lights up its choices while a guide explains
// them, and its first buy tap starts a guide instead of buying; neither comes again.
TEST_F(GiftOffers, TheOptionalOffersGuidesRunOnceAndTheFirstBuyTapOnlyGuides) {
  GuideManager& guides = GuideManager::Instance();
  // The sandbox's players have had every guide; this one has had none.
  guides.HandleClientSet("");
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_OptionalGift));
  player.WaitForWindow(W::Window_OptionalGift);
  EXPECT_EQ(guides.Id(), 1080001);
  EXPECT_TRUE(player.Sees("GuideBrightButton"));
  player.Click("GuideBrightButton");
  EXPECT_FALSE(guides.IsGuide());
  EXPECT_FALSE(player.Sees("GuideBrightButton"));
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(guides.Id(), 1080002);
  EXPECT_FALSE(player.Sees("Button_StoreBuy"));
  guides.Next();
  player.Settle();
  EXPECT_FALSE(guides.IsGuide());
  player.Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Button_StoreBuy"));
  WindowManager::HideAllWindow();
  player.Settle();
  ASSERT_TRUE(gift_windows::Show(W::Window_OptionalGift));
  player.WaitForWindow(W::Window_OptionalGift);
  EXPECT_FALSE(guides.IsGuide());
  EXPECT_FALSE(player.Sees("GuideBrightButton"));
}

TEST_F(GiftOffers, EachOptionalChoiceNamesItsPickAndThePickedOneArrives) {
  constexpr int kHeroToken = 5001;
  constexpr int kElixir = 605;
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_OptionalGift));
  player.WaitForWindow(W::Window_OptionalGift);
  EXPECT_EQ(player.TextOf("Button_Group/Page2/Text_Name"), Tr("item_name_5001") + " x2");
  EXPECT_EQ(player.TextOf("Button_Group/Page3/Text_Name"), Tr("item_name_605") + " x1");
  // Three alternatives stand close together, their names at full size.
  EXPECT_EQ(player.Find<Row>("Button_Group")->Spacing(), -240);
  for (const char* name : {"Button_Group/Page1/Text_Name", "Button_Group/Page3/Text_Name"})
    EXPECT_EQ(player.Find<Label>(name)->Shown().scale, 1) << name;
  const int64_t tokens = ItemModel::Instance().GetNumByID(kHeroToken);
  const int64_t elixirs = ItemModel::Instance().GetNumByID(kElixir);
  player.Click("Button_Group/Page2/Background");
  EXPECT_TRUE(player.Sees("Button_Group/Page2/Select"));
  player.Click("Offer/GameButton_Confirm");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();
  player.Settle();
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kHeroToken), tokens + 2);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kElixir), elixirs);
}

TEST_F(GiftOffers, TheFreeTierIsClaimedForNothingAndThenReadsClaimed) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_OneYearGift));
  player.WaitForWindow(W::Window_OneYearGift);
  EXPECT_EQ(player.TextOf("Slot1/GameButton_Confirm/Text"), Tr("summon_free_txt_001"));
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Slot1/GameButton_Confirm");
  player.WaitFor<msg::SCBuyNoRechargeGift>();
  player.Settle();
  EXPECT_EQ(Bought(Sn(static_cast<int>(GiftType::OneYearGift), 1)), 1);
  EXPECT_GE(PlayerModel::Instance().Gem(), gems);
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  ASSERT_TRUE(gift_windows::Show(W::Window_OneYearGift));
  player.WaitForWindow(W::Window_OneYearGift);
  EXPECT_EQ(player.TextOf("Slot1/GameButton_Confirm/Text"), Tr("rewards_Claimed"));
}

TEST_F(GiftOffers, ASlotWithoutAnOfferSellsNothingAndAWindowShowsTheOfferItWasOpenedWith) {
  constexpr int kDuplex = static_cast<int>(GiftType::DuplexGift);
  constexpr int kUltimate = static_cast<int>(GiftType::HeroUltimateTrainGift);
  OpenSampleOffers(player);
  player.Give([](sandbox::Player& account) {
    auto& held = *account.State<msg::SCGiftInit>().mutable_giftinfos();
    for (int i = held.size() - 1; i >= 0; --i) {
      if (held[i].getSn() == Sn(kDuplex, 2)) held.DeleteSubrange(i, 1);
    }
    msg::SCGiftUpdate update;
    update.addDels(Sn(kDuplex, 2));
    account.Send(update);
  });
  player.Settle();
  ASSERT_TRUE(gift_windows::Show(W::Window_DuplexGift));
  player.WaitForWindow(W::Window_DuplexGift);
  EXPECT_FALSE(player.Find<GameButton>("Slot2/GameButton_Confirm")->IsButtonEnable);
  EXPECT_EQ(player.TextOf("Slot2/GameButton_Confirm/Text"), "");
  player.Back();

  // Two offers of one kind: the window is the second's, price and stock alike.
  WindowManager::ShowWindow(W::Window_HeroUltimateTrainGift, GiftOfferParam{Sn(kUltimate, 2)});
  player.WaitForWindow(W::Window_HeroUltimateTrainGift);
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 2));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$4.99");
}

TEST_F(GiftOffers, TheVipStripScrollsOnWithoutEnd) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_VipGift));
  player.WaitForWindow(W::Window_VipGift);
  const Ref<VirtualList> strip = player.Find<VirtualList>("Rect_VipPass/Scroll View");
  ASSERT_FALSE(strip->Rows().empty());
  const int first = strip->Rows().front().index;
  // Two units on every second frame.
  for (int frame = 0; frame < 1200; ++frame) player.Step();
  EXPECT_GT(strip->Rows().front().index, first + 5);
}

TEST_F(GiftOffers, TheAllianceOfferShowsWhatItsMailBringsAndExplainsBothBlocks) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_AllianceGift));
  player.WaitForWindow(W::Window_AllianceGift);
  EXPECT_EQ(player.Count("RewardBg/Rect_Rewards/Rect_ThreeContent/AwardItem"), 3);
  // Both layers of the title are outlined and underlaid in the row's fifth colour.
  const ConfSell& row = *ConfSell::Get(Sn(static_cast<int>(GiftType::AllianceGift), 1));
  for (const char* layer : {"Offer/Title", "Offer/TitleDiText"}) {
    const TextDecoration& look = player.Find<Label>(layer)->Decoration();
    EXPECT_EQ(look.outline_color, TextUtil::GetColorFromHtml(row.nameColor5)) << layer;
    EXPECT_EQ(look.glow_color, TextUtil::GetColorFromHtml(row.nameColor5)) << layer;
    EXPECT_GT(look.glow_width, 0) << layer;
  }
  player.Click("RewardBg/Diamond2/Tip");
  EXPECT_TRUE(player.SeesText(Tr("alliance_gift_tip2_desc")));
}

TEST_F(GiftOffers, TheUltimateTrainingListsItsItemsAndThenItsHeroesInRowsOfFive) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_HeroUltimateTrainGift));
  player.WaitForWindow(W::Window_HeroUltimateTrainGift);
  EXPECT_TRUE(player.Sees("Offer/body/bottom_list/PropItem2"));
  EXPECT_FALSE(player.Sees("Offer/body/bottom_list/PropItem3"));
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Group3/Rows/Heroes/Item"), 7);
}

TEST_F(GiftOffers, TheAnniversaryShowsTheEffectThatItsLeadOfferNames) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_OneYearGift));
  player.WaitForWindow(W::Window_OneYearGift);
  EXPECT_TRUE(player.Sees("Rect_Effect_Parent/effect_OneYearGift_glow"));
  EXPECT_FALSE(player.Sees("Rect_Effect_Parent/effect_OneYearGift_stars"));
}

// Over offers side by side the titles take the first offer's row: both layers with its underlay,
// the New Year's a plain third layer of the name, and the twin's background its tint.
TEST_F(GiftOffers, TheSideBySideTitlesAndTintFollowTheFirstOffersRow) {
  OpenSampleOffers(player);
  const struct {
    int id;
    GiftType kind;
    bool plain, tint;
  } cases[] = {{W::Window_NewYearsGift, GiftType::NewYearsGift, true, false},
               {W::Window_DuplexGift, GiftType::DuplexGift, false, true},
               {W::Window_OneYearGift, GiftType::OneYearGift, false, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    ASSERT_TRUE(gift_windows::Show(each.id));
    player.WaitForWindow(each.id);
    const ConfSell& lead = *ConfSell::Get(Sn(static_cast<int>(each.kind), 1));
    const Color underlay = TextUtil::GetColorFromHtml(lead.nameColor5);
    for (const char* layer : {"Header/Title", "Header/TitleDiText"}) {
      EXPECT_EQ(player.TextOf(layer), Tr(lead.name));
      EXPECT_EQ(player.Find<Label>(layer)->Decoration().glow_color, underlay);
      EXPECT_GT(player.Find<Label>(layer)->Decoration().glow_width, 0);
    }
    EXPECT_EQ(player.Sees("Header/TitleDiText0"), each.plain);
    if (each.plain) EXPECT_EQ(player.TextOf("Header/TitleDiText0"), Tr(lead.name));
    EXPECT_EQ(player.Sees("Image1"), each.tint);
    if (each.tint) {
      EXPECT_EQ(player.Find<Image>("Image1")->Tint(),
                TextUtil::GetColorFromHtml(lead.bgImageColor));
    }
    player.Click("GameButton_Close");
  }
}

// The collection, the twin and the optional offer show their first offer's hero in a place of its
// own, clear of the offers' cards.
TEST_F(GiftOffers, TheFirstOffersHeroStandsClearOfTheCards) {
  OpenSampleOffers(player);
  for (const auto [id, kind] : {std::pair(W::Window_CollectionGift, GiftType::CollectionGift),
                                std::pair(W::Window_DuplexGift, GiftType::DuplexGift),
                                std::pair(W::Window_OptionalGift, GiftType::OptionalGift)}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(gift_windows::Show(id));
    player.WaitForWindow(id);
    player.Settle();
    ExpectStage(player, "Model/Figure", "Model/StandIn", Sn(static_cast<int>(kind), 1));
    const Rect model = player.Find("Model")->CanvasRect();
    const char* card = id == W::Window_OptionalGift ? "Offer/Rect_Reward" : "Slots";
    const Rect cards = player.Find(card)->CanvasRect();
    EXPECT_FALSE(model.Overlaps(cards)) << card;
    player.Click("GameButton_Close");
  }
}

// The anniversary names each handler that a tap runs in the log, before it runs.
TEST_F(GiftOffers, TheAnniversaryFestivalsAndItemOffersLogEachTapsHandler) {
  OpenSampleOffers(player);
  std::vector<std::string> lines;
  const LogLevel threshold = LogThreshold();
  SetLogThreshold(LogLevel::Info);
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) lines.emplace_back(line);
  });
  ASSERT_TRUE(gift_windows::Show(W::Window_OneYearGift));
  player.WaitForWindow(W::Window_OneYearGift);
  player.Click("GameButton_Close");
  ASSERT_TRUE(gift_windows::Show(W::Window_OneYearGift));
  player.WaitForWindow(W::Window_OneYearGift);
  player.Click("Slot2/GameButton_Confirm");
  SetLogThreshold(threshold);
  EXPECT_THAT(lines, Contains(testing::HasSubstr("OnTwoButtonClick")));
  EXPECT_THAT(lines, Contains(testing::HasSubstr("OnCloseClick")));
  EXPECT_THAT(lines, Not(Contains(testing::HasSubstr("OnOneButtonClick"))));

  // The festivals name their three buttons too; the artifact and mop-up offers their one.
  struct Case {
    int id;
    std::string buy, handler;
  } const cases[] = {
      {W::Window_SpringFestivalGift, "Slot3/GameButton_Confirm", "OnThreeButtonClick"},
      {W::Window_BlackFridayGift, "Slot1/GameButton_Confirm", "OnOneButtonClick"},
      {W::Window_ArtifactGift, "Offer/GameButton_Confirm", "OnConfirmClick"},
      {W::Window_MopItemGift, "Offer/GameButton_Confirm", "OnConfirmClick"}};
  player.Click("Button_StoreCancel");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    WindowManager::HideAllWindow();
    player.Settle();
    lines.clear();
    SetLogThreshold(LogLevel::Info);
    ASSERT_TRUE(gift_windows::Show(each.id));
    player.WaitForWindow(each.id);
    player.Click("GameButton_Close");
    ASSERT_TRUE(gift_windows::Show(each.id));
    player.WaitForWindow(each.id);
    player.Click(each.buy);
    player.Click("Button_StoreCancel");
    SetLogThreshold(threshold);
    EXPECT_THAT(lines, Contains(testing::HasSubstr(each.handler)));
    EXPECT_THAT(lines, Contains(testing::HasSubstr("OnCloseClick")));
  }
}

// The first starter offer has its own title look, which a redraw after an update keeps.
TEST_F(GiftOffers, TheStarterOfferKeepsItsTitleLookThroughAnUpdate) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_NewbieGift));
  player.WaitForWindow(W::Window_NewbieGift);
  const auto outline = [&] {
    return player.Find<Label>("Offer/Title")->Decoration().outline_width;
  };
  EXPECT_EQ(outline(), 6);
  player.Give([](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (const auto& gift : account.State<msg::SCGiftInit>().getGiftInfos())
      if (gift.getSn() == 10101) update.addAdds(gift);
    account.Send(update);
  });
  player.Settle();
  EXPECT_EQ(outline(), 6);
}

// The gem vault lists a line for each reward, with its name and count, the gems first.
TEST_F(GiftOffers, TheGemVaultListsEachRewardWithItsNameAndCount) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_Diamond4Gift));
  player.WaitForWindow(W::Window_Diamond4Gift);
  const std::string lines = "Offer/Rect_Reward/Group3/Entries/Viewport/Content/Entry";
  EXPECT_EQ(player.Count(lines), 4);
  const Ref<HeroAscendedGiftAwardItem> gems = player.Find<HeroAscendedGiftAwardItem>(lines + "[0]");
  EXPECT_EQ(std::tie(gems->type, gems->itemId, gems->itemNum), std::make_tuple(1, 1, 1200));
  EXPECT_EQ(player.TextOf(lines + "[0]/Text_Name"), "Gems");
  // Its two titles: the upper in the row's gradient with the template's outline, the lower all in
  // the fourth colour outlined in the fifth.
  const ConfSell& row = *ConfSell::Get(Sn(static_cast<int>(GiftType::Diamond4Gift), 1));
  const TextDecoration& upper = player.Find<Label>("Offer/Title")->Decoration();
  const TextDecoration& lower = player.Find<Label>("Offer/TitleDiText")->Decoration();
  EXPECT_NE(upper.outline_color, TextUtil::GetColorFromHtml(row.nameColor3));
  EXPECT_EQ(lower.outline_color, TextUtil::GetColorFromHtml(row.nameColor5));
}

TEST_F(GiftOffers, SecondsLeftAreWholeOrTruncated) {
  const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
  struct Case {
    int64_t end;
    int whole, truncated;
  } const cases[] = {{now + 1500, 1, 1}, {now, 0, 0}, {now - 500, -1, 0}, {now - 1000, -1, -1}};
  for (const Case& each : cases) {
    GiftOffer offer;
    offer.info.emplace();
    offer.info->setDispearTime(each.end);
    EXPECT_EQ(offer.SecondsLeft(GiftOffer::Rounding::kWhole), each.whole) << each.end - now;
    EXPECT_EQ(offer.SecondsLeft(GiftOffer::Rounding::kTruncate), each.truncated) << each.end - now;
  }
}

// The close reports of the offers shown so far.
int CloseReports(Driver& player) {
  const std::vector<std::string> events = Events(player.Sdk());
  return static_cast<int>(std::ranges::count_if(events, [](const std::string& event) {
    return event.starts_with("200000 ") && event.find(R"("clickClose":"1")") != std::string::npos;
  }));
}

std::string TabArt(Driver& player, int page) {
  return player.Find<Image>(fmt::format("Button_Group/Page{}/Background", page))->GetSprite()->name;
}

// The two mysterious windows differ in their tabs' art. A tap beside either closes it without the
// close report that its button sends.
TEST_F(GiftOffers, TheMysteriousWindowsHaveTheirOwnTabsAndATapBesideReportsNoClose) {
  OpenSampleOffers(player);
  constexpr Vec2 kBeside{20, 600};
  struct Case {
    int id;
    std::string with_offer, without_offer;
  } const cases[] = {{W::Window_MysteriousGift, "Ui_Sell_frame_226", "Ui_Sell_frame_227"},
                     {W::Window_BalanceBattleGift, "Ui_Sell_frame_197", "Ui_Sell_frame_198"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    const int reports = CloseReports(player);
    WindowManager::ShowWindow(each.id);
    player.WaitForWindow(each.id);
    // Two offers are held and the third is announced.
    EXPECT_EQ(TabArt(player, 1), each.with_offer);
    EXPECT_EQ(TabArt(player, 3), each.without_offer);
    EXPECT_NE(player.TextOf("Button_Group/Page3/Label"), "");
    player.ClickAt(kBeside);
    player.Settle();
    EXPECT_FALSE(WindowManager::IsOpen(each.id));
    EXPECT_EQ(CloseReports(player), reports);

    WindowManager::ShowWindow(each.id);
    player.WaitForWindow(each.id);
    player.Click("GameButton_Close");
    EXPECT_EQ(CloseReports(player), reports + 1);
  }
}

// The challenge offers come up with their kind, and lay their one row of rewards out by how many
// things it shows: the gems alone, or the gems and one thing.
TEST_F(GiftOffers, AChallengeOfferComesWithItsKindAndLaysItsRowOutByWhatItShows) {
  OpenSampleOffers(player);
  struct Row {
    float spacing, x, gems, cell;
  };
  struct Case {
    int id;
    MessageQueueType pop_up;
    GiftType kind;
    Row gems_and_one, gems_alone;
  } const cases[] = {
      {W::Window_ChallengeGift,
       MessageQueueType::ChallengeGift,
       GiftType::ChallengeGift,
       {220, 70, 1.25F, 1.4F},
       {220, 0, 1.5F, 1.65F}},
      {W::Window_TavernChallengeGift,
       MessageQueueType::TavernChallengeGift,
       GiftType::TavernChallengeGift,
       {220, 0, 1.1F, 1.2F},
       {220, 0, 1.5F, 1.65F}},
  };
  const std::string items = "Offer/Rect_Reward/Items";
  const auto expect_row = [&](const Row& row) {
    EXPECT_EQ(player.Find<::Row>(items)->Spacing(), row.spacing);
    EXPECT_EQ(player.Find(items)->LocalPosition().x, row.x);
    EXPECT_FLOAT_EQ(player.Find(items + "/Diamond")->Scale().x, row.gems);
    EXPECT_FLOAT_EQ(player.Find(items + "/Item1")->Scale().x, row.cell);
    EXPECT_FALSE(player.Sees(items + "/Item2"));
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    OfferPopUps::Clear();  // Each comes as if no offer had popped up before it.
    MessageQueueManager::Instance().AddMessage(each.pop_up, true);
    player.WaitForWindow(each.id);
    EXPECT_EQ(WindowManager::GetWindow(each.id)->Data().As<GiftType>(), each.kind);
    // The second offer holds gems and one potion.
    EXPECT_TRUE(player.Sees(items + "/Item1"));
    expect_row(each.gems_and_one);
    // The first, gems alone.
    player.Click("Button_Group/Page1/Background");
    EXPECT_FALSE(player.Sees(items + "/Item1"));
    EXPECT_EQ(player.TextOf(items + "/Diamond/Text"), Tr("gift_offer_gems", 500));
    EXPECT_EQ(player.Find<::Row>(items)->Spacing(), each.gems_alone.spacing);
    EXPECT_EQ(player.Find(items)->LocalPosition().x, each.gems_alone.x);
    EXPECT_FLOAT_EQ(player.Find(items + "/Diamond")->Scale().x, each.gems_alone.gems);
    // Closing takes its kind's pop-up from the queue.
    MessageQueueManager::Instance().AddMessage(each.pop_up);
    player.Click("GameButton_Close");
    EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(each.pop_up));
  }
}

// The climb offers fill five slots in the order that the server shows them: those on sale sell in
// the store, the others wait blocked until theirs open.
TEST_F(GiftOffers, TheClimbSellsItsOpenSlotsAndBlocksTheRestUntilTheyOpen) {
  constexpr int kClimb = static_cast<int>(GiftType::ClimbGift);
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_ClimbGift));
  player.WaitForWindow(W::Window_ClimbGift);
  const auto slot = [](int n, std::string_view part) {
    return fmt::format("Items/Item{}/{}", n, part);
  };
  EXPECT_EQ(player.TextOf("Title/TitleUpText"), Tr("gift_offer_2201"));
  const Color underlay = TextUtil::GetColorFromHtml(ConfSell::Get(Sn(kClimb, 1))->nameColor5);
  EXPECT_EQ(player.Find<Label>("Title/TitleDiText")->Decoration().glow_color, underlay);
  EXPECT_EQ(player.Find<Label>("Title/TitleUpText")->Decoration().glow_color, underlay);
  // The first offer's hero, or nothing in its place: no picture stands in for one not named.
  EXPECT_EQ(player.Sees("Model/Figure"), ConfSell::Get(Sn(kClimb, 1))->bgHumanId > 0);
  EXPECT_EQ(player.Find("Model")->Children().size(), 1U);
  // Gems, then the two potions of the third offer's drop.
  EXPECT_EQ(player.Count(slot(3, "Scroll View/Viewport/Content/Item")), 3);
  EXPECT_EQ(player.TextOf(slot(1, "GameButton/Text")), "$0.99");
  for (const int blocked : {4, 5}) {
    EXPECT_TRUE(player.Sees(slot(blocked, "ModalBlocker")));
    EXPECT_FALSE(player.Find<GameButton>(slot(blocked, "GameButton"))->IsButtonEnable);
    EXPECT_EQ(player.TextOf(slot(blocked, "GameButton/Text")), Tr("UI_gift_btn_unlock"));
  }

  player.Click(slot(1, "GameButton"));
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();
  player.Settle();
  EXPECT_EQ(Bought(Sn(kClimb, 1)), 1);
  // Sold out at once: no stock line, a grey button, and no blocker.
  EXPECT_FALSE(player.Sees(slot(1, "StockText")));
  EXPECT_FALSE(player.Find<GameButton>(slot(1, "GameButton"))->IsButtonEnable);
  EXPECT_EQ(player.TextOf(slot(1, "GameButton/Text")), Tr("hero_summon_sold_out_txt"));
  EXPECT_FALSE(player.Sees(slot(1, "ModalBlocker")));
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");

  // The fourth opens an hour on.
  player.Server().MoveClock(std::chrono::minutes(61));
  player.Wait(12);
  player.Settle();
  ASSERT_TRUE(GiftModel::Instance().GetGift(Sn(kClimb, 4)));
  EXPECT_FALSE(player.Sees(slot(4, "ModalBlocker")));
  EXPECT_EQ(player.TextOf(slot(4, "GameButton/Text")), "$0.99");
  const int reports = CloseReports(player);
  player.Click("GameButton_Close");
  EXPECT_EQ(CloseReports(player), reports + 1);
}

// A pop-up of the offers that a login brings waits for its kind's push time since the last one;
// a new offer pops up at once. Both remember when, per player, kind and subtype, and an offer
// bought past its limit pops up nothing.
TEST_F(GiftOffers, PopUpsAreThrottledPerKindAtLoginButNotForANewOffer) {
  SetRows<ConfSell>("sn,type,subtype,limitNum,pushTime\n1,305,0,3,3600\n2,1203,0,1,3600\n");
  // A window stays open, so that nothing queued shows.
  WindowManager::ShowWindow(W::Window_GiftCode);
  player.WaitForWindow(W::Window_GiftCode);
  MessageQueueManager& queue = MessageQueueManager::Instance();
  const auto key = [](int kind) {
    return fmt::format("GigtMessageTip_{}_{}_0", PlayerModel::Instance().ID(), kind);
  };
  const auto offer = [](int sn, int bought) {
    msg::DGiftInfo info;
    info.setSn(sn);
    info.setBuyedAmount(bought);
    return info;
  };
  struct Case {
    bool at_login;
    int since, bought;
    bool queued;
  } const cases[] = {
      {true, 3600, 0, false}, {true, 3601, 0, true}, {true, 3601, 2, true},
      {true, 3601, 3, false}, {false, 0, 0, true},   {false, 3601, 3, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.at_login << " " << each.since << " " << each.bought);
    queue.ClearAllData();
    GiftModel::Instance().giftDict.clear();
    const int now = PlayerInfoModel::Instance().CurrentTimestamp();
    Service<Preferences>().SetInt(key(305), now - each.since);
    if (each.at_login) {
      msg::SCGiftInit init;
      *init.add_giftinfos() = offer(1, each.bought);
      player.Push(init);
    } else {
      msg::SCGiftUpdate update;
      *update.add_adds() = offer(1, each.bought);
      player.Push(update);
    }
    EXPECT_EQ(queue.IsContainKey(MessageQueueType::TalentGift), each.queued);
    EXPECT_EQ(Service<Preferences>().GetInt(key(305)) == now, each.queued);
  }
  // A kind without a pop-up of its own goes to the script layer, which queues it, and is
  // remembered alike.
  queue.ClearAllData();
  msg::SCGiftUpdate update;
  *update.add_adds() = offer(2, 0);
  player.Push(update);
  EXPECT_TRUE(queue.IsContainKey(MessageQueueType::S3ChallengeGift));
  EXPECT_EQ(Service<Preferences>().GetInt(key(1203)),
            PlayerInfoModel::Instance().CurrentTimestamp());
}

// A season offer whose time runs out closes within ten frames, with one close report.
TEST_F(GiftOffers, AnEndedSeasonOfferClosesWithOneCloseReport) {
  OpenSampleOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_S3ChallengeGift));
  player.WaitForWindow(W::Window_S3ChallengeGift);
  const int reports = CloseReports(player);
  // The client learns of the clock with its next ping.
  player.Server().MoveClock(std::chrono::hours(3 * 24 + 1));
  player.WaitUntil([] { return !WindowManager::IsOpen(W::Window_S3ChallengeGift); },
                   "the offer to end", 30);
  EXPECT_EQ(CloseReports(player), reports + 1);
}

// An artifact offer's row chooses its tabs' art, from another dictionary too, and its
// background, which shows only when the row names one.
TEST_F(GiftOffers, AnArtifactOfferTakesItsTabsArtAndBackgroundFromItsRow) {
  OpenSampleOffers(player);
  // The sample rows wear the green art.
  ASSERT_TRUE(gift_windows::Show(W::Window_ArtifactChallengeGift));
  player.WaitForWindow(W::Window_ArtifactChallengeGift);
  EXPECT_EQ(TabArt(player, 1), "Ui_Sell_frame_228");
  // Its close takes its own pop-up from the queue.
  MessageQueueManager::Instance().AddMessage(MessageQueueType::ArtifactChallengeGift);
  player.Click("GameButton_Close");
  EXPECT_FALSE(
      MessageQueueManager::Instance().IsContainKey(MessageQueueType::ArtifactChallengeGift));
  SetRows<ConfSell>(
      "sn,type,group,limitNum,priority,value3,bgImage,dropId\n"
      "12060101,1206,1,1,1,4,,9001\n12060102,1206,1,2,2,4,,9002\n");
  ASSERT_TRUE(gift_windows::Show(W::Window_ArtifactChallengeGift));
  player.WaitForWindow(W::Window_ArtifactChallengeGift);
  EXPECT_EQ(TabArt(player, 2), "Ui_shop_frame_11");
  EXPECT_EQ(TabArt(player, 3), "Ui_shop_frame_10");
  EXPECT_FALSE(player.Sees("Image_Background"));
  // Every reward of the drop, the gems among them.
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Items/Item1"), 2);
}

// A paged offer opened again shows the tab chosen last, with its own price, while its offer lasts.
TEST_F(GiftOffers, APagedOfferOpenedAgainShowsTheTabChosenLast) {
  OpenSampleOffers(player);
  for (const int id : {W::Window_MysteriousGift, W::Window_S4ChallengeGift}) {
    SCOPED_TRACE(id);
    WindowManager::ShowWindow(id);
    player.WaitForWindow(id);
    EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$4.99");
    player.Click("Button_Group/Page1/Background");
    player.Click("GameButton_Close");
    WindowManager::ShowWindow(id);
    player.WaitForWindow(id);
    EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
    EXPECT_EQ(player.Find<Image>("Button_Group/Page1/Background")->GetNode().Size().y, 133);
    // A tab without an offer refuses a tap.
    player.Click("Button_Group/Page3/Background");
    EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
    player.Click("GameButton_Close");
  }
}

// A tier chosen before comes back at the next opening even once it has sold out.
TEST_F(GiftOffers, ATowerOpenedAgainKeepsTheTierChosenLastThoughItSoldOut) {
  OpenSampleOffers(player);
  for (const int kind : {static_cast<int>(GiftType::RadodivTowerGift), kNewTower}) {
    const int id = kind == kNewTower ? W::Window_NewRadodivTowerGift : W::Window_RadodivTowerGift;
    SCOPED_TRACE(id);
    WindowManager::ShowWindow(id);
    player.WaitForWindow(id);
    player.Click("Button_Group/Page1/Background");
    player.Click("Panel/GameButton_Close");
    ChangeOffers(player, kind, Sn(kind, 1));
    WindowManager::ShowWindow(id);
    player.WaitForWindow(id);
    EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), Tr("hero_summon_sold_out_txt"));
    EXPECT_EQ(player.Find<Image>("Button_Group/Page1/Background")->GetNode().Size().y, 133);
    player.Click("Panel/GameButton_Close");
  }
}

// The tower announces on its empty tabs the tiers of its group that are to open, those held among
// them, and once none is announced the tabs keep what they said.
TEST_F(GiftOffers, TheTowerAnnouncesItsTiersOnItsEmptyTabsAndKeepsWhatTheySaid) {
  OpenSampleOffers(player);
  constexpr int kTower = static_cast<int>(GiftType::RadodivTowerGift);
  player.Give([](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (int position : {3, 4, 5}) update.addDels(Sn(kTower, position));
    account.Send(update);
  });
  player.Settle();
  const auto announce = [&](std::vector<int> sns) {
    msg::SCGiftWillOpenInit announced;
    for (const int sn : sns) {
      msg::DGiftWillOpenInfo& coming = *announced.add_giftinfos();
      coming.setSn(sn);
      coming.setOpenTime((int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} + 3600) * 1000);
    }
    player.Push(announced);
    player.Settle();
  };
  announce({Sn(kTower, 2)});
  WindowManager::ShowWindow(W::Window_RadodivTowerGift);
  player.WaitForWindow(W::Window_RadodivTowerGift);
  const std::string said = player.TextOf("Button_Group/Page3/Label");
  EXPECT_NE(said, "");
  EXPECT_EQ(player.TextOf("Button_Group/Page4/Label"), "");
  player.Click("Panel/GameButton_Close");
  announce({});
  WindowManager::ShowWindow(W::Window_RadodivTowerGift);
  player.WaitForWindow(W::Window_RadodivTowerGift);
  EXPECT_EQ(player.TextOf("Button_Group/Page3/Label"), said);
}

// A close names the offer of its own opening; with no tier held, the tower's bottom offer is not
// reported in its place.
TEST_F(GiftOffers, AWindowOpenedOnNoOfferReportsNoCloseOfAnotherOffer) {
  OpenSampleOffers(player);
  WindowManager::ShowWindow(W::Window_S4ChallengeGift);
  player.WaitForWindow(W::Window_S4ChallengeGift);
  player.Click("GameButton_Close");
  ChangeOffers(player, static_cast<int>(GiftType::S4ChallengeGift));
  int reports = CloseReports(player);
  WindowManager::ShowWindow(W::Window_S4ChallengeGift);
  player.Wait(1);
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_S4ChallengeGift));
  EXPECT_EQ(CloseReports(player), reports);

  // The new tower holding its bottom offer alone.
  player.Give([](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (const auto& gift : account.State<msg::SCGiftInit>().giftinfos()) {
      if (gift.getSn() / 10000 == kNewTower && gift.getSn() != Sn(kNewTower, 6))
        update.addDels(gift.getSn());
    }
    account.Send(update);
  });
  player.Settle();
  MessageQueueManager::Instance().ClearAllData();
  reports = CloseReports(player);
  WindowManager::ShowWindow(W::Window_NewRadodivTowerGift);
  player.Wait(1);
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_NewRadodivTowerGift));
  EXPECT_EQ(CloseReports(player), reports);
}

}  // namespace
