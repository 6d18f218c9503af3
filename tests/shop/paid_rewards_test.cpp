// Every package that pays a list of rewards, bought as a player buys it: the reward window that
// comes up is titled by what was bought and names each thing the server paid, with its count, and
// the bag and the counters rise by exactly that.
#include <gmock/gmock.h>

#include <map>

#include "activities/model/activity_model.h"
#include "assets/update/game_resource_id.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "engine/base/numeric.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "items/ui/ui_item.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/gifts.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/offer_pop_ups.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "troops/model/troop_model.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

using PaidRewards = PlayedGame;
using W = WindowType;

// What the server paid for a purchase, the gems that the purchase itself cost, and the name that
// it was sold by.
struct Paid {
  msg::DDropInfo drop;
  int64_t gems_spent = 0;
  std::string name;
};

// The name of a package as its offer sells it: each custom pack by its own, the Hero Pack as
// "Hero Pack".
std::string NameOf(int sn) {
  const ShopPackage package = ShopModel::Instance().GetShopGemsItem(sn);
  return package ? package->GoodsName() : fmt::format("no package {}", sn);
}

// One package: where it is sold, and the taps that buy it there.
struct Package {
  std::string name;
  std::function<void(Driver&)> open;
  std::function<Paid(Driver&)> buy;
};

// After a buy button: the store's sheet, a question about gems, or nothing more to tap.
Paid Pay(Driver& player) {
  if (player.Sees("Button_StoreBuy")) {
    player.Click("Button_StoreBuy");
    const auto push = player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
    return {push.dropinfo(), 0, NameOf(push.getProductSn())};
  }
  if (player.IsOpen(W::Window_TwiceTokenConfirm))
    player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  const auto reply = player.WaitFor<msg::SCBuyNoRechargeGift>();
  EXPECT_TRUE(reply.getResult());
  // Free, or the gems of its price.
  const ShopPackage package = ShopModel::Instance().GetShopGemsItem(reply.getSn());
  return {reply.dropinfo(), package ? ParseNumber<int64_t>(package->showPrice).value_or(0) : 0,
          NameOf(reply.getSn())};
}

Paid Tap(Driver& player, const std::string& button) {
  player.Click(button);
  return Pay(player);
}

std::function<Paid(Driver&)> Taps(std::string button) {
  return [button](Driver& player) { return Tap(player, button); };
}

// A pack of the custom families, its slots filled with the candidates at those places.
std::function<void(Driver&)> FilledPack(int list, int select, std::string cell,
                                        std::vector<int> picks) {
  return [=](Driver& player) {
    player.Open(list);
    player.Click(cell + "/GameButton_GO");
    player.WaitForWindow(select);
    for (size_t slot = 0; slot < picks.size(); ++slot) {
      player.Click(fmt::format("PosGroup/Pos{}", slot));
      player.Click(fmt::format("RowItem[0]/Cell{}", picks[slot]));
    }
    player.Click("Image_Bg/GameButton_Confirm");
    player.WaitFor<msg::SCCustomPackageUpdate>();
    player.Settle();
  };
}

// A calendar's offer of the day, in the store, for gems or free.
Paid BuyToday(Driver& player) {
  return Tap(player,
             player.Sees("GameButton_DiamondBuy") ? "GameButton_DiamondBuy" : "GameButton_Buy");
}

// An offer window, opened as its pop-up opens it, and the first of its tiers on sale bought.
Package OfferWindow(int id) {
  return {fmt::format("offer window {}", id),
          [id](Driver& player) {
            ASSERT_TRUE(gift_windows::Show(id));
            player.WaitForWindow(id);
          },
          [id](Driver& player) {
            for (const char* button : {"Slot1/GameButton_Confirm", "Offer/GameButton_Confirm",
                                       "Items/Item1/GameButton", "GameButton_Confirm"}) {
              if (player.CanClick(button) && player.Find<GameButton>(button)->IsButtonEnable)
                return Tap(player, button);
            }
            ADD_FAILURE() << "window " << id << " has no buy button lit";
            return Paid{};
          }};
}

using Holdings = std::map<std::pair<int, int>, int64_t>;

// What the client counts the player as holding: tokens, the bag, heroes and troops.
Holdings Held() {
  Holdings held;
  for (const ConfGameResource& token : ConfGameResource::array())
    held[{RewardKind::kToken, token.sn}] = PlayerModel::Instance().GetTokForInt(token.sn);
  for (const ConfItem& item : ConfItem::array())
    held[{RewardKind::kItem, item.sn}] = ItemModel::Instance().GetNumByID(item.sn);
  for (const auto& hero : HeroModel::Instance().GetAllValues())
    ++held[{RewardKind::kHero, hero->ConfHero->sn}];
  for (const auto& troop : TroopModel::Instance().GetAllValues())
    ++held[{RewardKind::kTroop, troop->ConfTroops->sn}];
  return held;
}

// What rose between the two, and by how much.
Holdings Rise(const Holdings& before, const Holdings& after) {
  Holdings rise;
  for (const auto& [key, count] : after) {
    const auto was = before.find(key);
    const int64_t by = count - (was == before.end() ? 0 : was->second);
    if (by != 0) rise[key] = by;
  }
  for (const auto& [key, count] : before) {
    if (!after.contains(key) && count != 0) rise[key] = -count;
  }
  return rise;
}

// A reward cell as the player reads it.
struct Cell {
  bool operator==(const Cell&) const = default;
  std::string name;
  std::string count;
};

void PrintTo(const Cell& cell, std::ostream* out) { *out << cell.name << " " << cell.count; }

std::vector<Cell> CellsShown(Driver& player) {
  std::vector<Cell> cells;
  const Ref<Node> strip = player.Find("Window_SummonBoxGetReward/Rect_Rewards/Viewport/Content");
  for (const Ref<UIItem>& icon : strip->GetAllInChildren<UIItem>()) {
    Node& node = icon->GetNode();
    if (!node.IsActiveInTree()) continue;
    const Ref<Node> count = node.Find("Text_Num");
    cells.push_back({node.Find("Text_Name")->Get<Label>()->PlainText(),
                     count->IsActiveInTree() ? count->Get<Label>()->PlainText() : ""});
  }
  return cells;
}

// The cell that a paid reward should have: its name, and its count as the strip writes it.
Cell CellOf(const RewardEntry& reward) {
  const std::optional<RewardLook> look = RewardLook::Of(reward.type, reward.id);
  if (!look) return {fmt::format("no look for {}:{}", reward.type, reward.id), ""};
  const bool unit = reward.type == RewardKind::kHero || reward.type == RewardKind::kTroop;
  const bool capitals = reward.type == RewardKind::kAvatar || reward.type == RewardKind::kArtifact;
  const bool counted = reward.type != RewardKind::kArtifact && !(unit && reward.num < 2);
  const bool short_form = reward.type == RewardKind::kToken || reward.type == RewardKind::kTroop;
  const std::string number =
      short_form ? NumHelper::ToNumberString(reward.num) : NumHelper::WholeNumber(reward.num);
  return {capitals ? ToUpper(look->name) : look->name, counted ? "x" + number : ""};
}

std::vector<Package> NamedPackages() {
  return {
      {"the Festival Calendar's $0.99 offer",
       [](Driver& player) { player.Open(W::Window_CalendarNewGift); },
       Taps("Bottom/GameButton_BottomBuy")},
      {"the Festival Calendar's day",
       [](Driver& player) { player.Open(W::Window_CalendarNewGift); }, BuyToday},
      {"the Winter Calendar's day", [](Driver& player) { player.Open(W::Window_ChristmasGift); },
       BuyToday},
      {"the Jubilee's day", [](Driver& player) { player.Open(W::Window_AnniversaryGift); },
       BuyToday},
      // 500 gems, and the Phoenix Elixir and the three Hero Tokens chosen.
      {"the Hero Pack",
       FilledPack(W::WINDOW_NEWCUSTOMGIFT, W::WINDOW_NEWCUSTOMGIFT_SELECT,
                  "Scroll View/gift -- 621", {3, 4}),
       Taps("Scroll View/gift -- 621/GameButton_Buy")},
      {"the big custom pack",
       FilledPack(W::WINDOW_CUSTOMGIFT, W::WINDOW_CUSTOMGIFT_SELECT, "Scroll View/gift -- 612",
                  {1, 2, 3}),
       Taps("Scroll View/gift -- 612/GameButton_Buy")},
      {"the free custom pack",
       FilledPack(W::WINDOW_CUSTOMGIFT, W::WINDOW_CUSTOMGIFT_SELECT, "Scroll View/gift -- 611",
                  {1}),
       Taps("Scroll View/gift -- 611/GameButton_Buy")},
      {"the gift chain's first step",
       [](Driver& player) {
         player.Click("GameButton_gift_chain");
         player.WaitForWindow(W::Window_CustomizedGiftPackage);
       },
       Taps("CustomizedGiftPackageItem/GameButton_Buy")},
      {"the shop's first gift bag",
       [](Driver& player) {
         player.Open(W::Window_Shop, ShopParam{OpenShopType::Featured});
         player.Click("Item2[0]/GameButton_Buy");
         player.WaitForWindow(W::Window_BuyGiftBag);
       },
       [](Driver& player) {
         const int64_t gems = std::stoll(player.TextOf("GameButton_Buy/RectRoot/Num"));
         player.Click("Window_BuyGiftBag/GameButton_Buy");
         const auto reply = player.WaitFor<msg::SCBuyDiamondGiftbag>();
         return Paid{reply.dropinfo(), gems, Tr(ConfGiftBag::Get(reply.getSn())->name)};
       }},
      {"the shop's feature gift",
       [](Driver& player) {
         HoldOffer(player, 301);
         player.Open(W::Window_Shop, ShopParam{OpenShopType::FirstPay});
       },
       Taps("GiftRow[0]/Gift1/payBtn")},
      {"the Valor Pass",
       [](Driver& player) {
         player.Open(W::Window_Shop, ShopParam{OpenShopType::Gems});
         player.Click("scrollViewLoop_ShopList/Item1/GameButton_Get");
         player.WaitForWindow(W::Window_BattlePassGift);
       },
       Taps("GameButton_Confirm")},
  };
}

using ShownNodes = std::map<std::string, Ref<Node>>;

void CollectShown(Node& node, ShownNodes& shown) {
  if (!IsShown(node)) return;
  shown.emplace(node.Path(), &node);
  for (const Ref<Node>& child : node.Children()) CollectShown(*child, shown);
}

// The nodes of a window that the player sees, by path.
ShownNodes ShownIn(const Ref<UIWindow>& window) {
  ShownNodes shown;
  if (window && window->IsLoaded()) CollectShown(*window->ViewRoot(), shown);
  return shown;
}

// What was shown before and is no more, save what the window itself switched off, as a purchase
// switches off a stock line at 0 or a lock of the next tier.
std::vector<std::string> Lost(const ShownNodes& before, const ShownNodes& after) {
  std::vector<std::string> lost;
  for (const auto& [path, node] : before) {
    if (after.contains(path)) continue;
    bool switched_off = false;
    for (const Node* at = node.Get(); at && !switched_off; at = at->PeekParent())
      switched_off = !at->IsActive();
    if (!switched_off) lost.push_back(path);
  }
  return lost;
}

void PutAway(Driver& player) {
  MessageQueueManager::Instance().ClearAllData();
  OfferPopUps::Clear();
  WindowManager::HideAllWindow();
  player.Settle();
}

// The alliance calendar's second day, for gems: the next day comes, and its offer is bought as
// the calendar shows it. The server pays every reward that the offer's cells show.
Package AllianceCalendarsSecondDay() {
  constexpr int kCalendar = 2545;
  return {
      "the Alliance Calendar's second day",
      [](Driver& player) {
        const auto today = ActivityModel::Instance().TodayGrid(ActivityType::AllianceCalendarGift);
        ASSERT_TRUE(today);
        const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
        player.Server().MoveClock(std::chrono::milliseconds(today->getDispearTime() - now + 1000));
        player.WaitFor<msg::SCCalendarGiftUpdate>();
        PutAway(player);
        player.Click("ActivityRow/GameButton_calendar_4000");
        player.WaitForWindow(kCalendar);
      },
      [](Driver& player) {
        const auto today = ActivityModel::Instance().TodayGrid(ActivityType::AllianceCalendarGift);
        if (!today) {
          ADD_FAILURE() << "the alliance calendar has no day today";
          return Paid{};
        }
        const auto offered = DropLines(GiftModel::Instance().GetGiftDrop(today->getSn()));
        EXPECT_EQ(player.Count("Rewards/AwardItem"), std::ssize(offered));
        const Paid paid = Tap(player, "GameButton_Buy");
        std::vector<Cell> shown;
        for (const CustomizedGiftPackageDropData& line : offered)
          shown.push_back(CellOf({line.type, line.amountType, line.amount}));
        std::vector<Cell> got;
        for (const RewardEntry& reward : RewardsOf(paid.drop)) got.push_back(CellOf(reward));
        EXPECT_THAT(got, testing::UnorderedElementsAreArray(shown));
        return paid;
      }};
}

TEST_F(PaidRewards, EveryRewardPaidIsNamedInTheRewardWindowAndCounted) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  PassFirstChapter(player);
  OpenSampleOffers(player);
  std::vector<Package> packages = NamedPackages();
  for (int id = 2500; id < 7000; ++id) {
    if (gift_windows::Find(id) && gift_windows::Show(id)) packages.push_back(OfferWindow(id));
    PutAway(player);
  }
  // Last, as the day it waits for moves the clock on.
  packages.push_back(AllianceCalendarsSecondDay());
  for (const Package& package : packages) {
    SCOPED_TRACE(package.name);
    PutAway(player);
    package.open(player);
    if (HasFatalFailure()) return;
    const Holdings before = Held();
    // The offer window it is bought in, if it is one, rather than the shop.
    const int window = WindowManager::CurrentWindow();
    const Ref<UIWindow> offer = window > 0 && !WindowManager::GetWindow(window)->IsFullScreen()
                                    ? WindowManager::GetWindow(window)
                                    : nullptr;
    const ShownNodes shown_before = ShownIn(offer);
    const Paid paid = package.buy(player);
    const RewardEntries rewards = RewardsOf(paid.drop);
    ASSERT_FALSE(rewards.empty());
    std::vector<Cell> expected;
    Holdings paid_out;
    for (const RewardEntry& reward : rewards) {
      expected.push_back(CellOf(reward));
      paid_out[{reward.type, reward.id}] += reward.num;
    }
    paid_out[{RewardKind::kToken, GameResourceID::GEM}] -= paid.gems_spent;
    std::erase_if(paid_out, [](const auto& each) { return each.second == 0; });
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    player.WaitUntil([&] { return !player.Sees("GameButton_EffectBg"); }, "the reveal's end");
    EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), paid.name);
    EXPECT_THAT(CellsShown(player), testing::UnorderedElementsAreArray(expected));
    // One window in sight, and one close button: the offer waits beneath, out of sight, and is
    // seen again once the reward is closed.
    const auto offer_seen = [&] {
      return offer && offer->IsLoaded() && IsShown(*offer->ViewRoot());
    };
    EXPECT_FALSE(offer_seen()) << "window " << window << " shows beneath its reward";
    player.Click("GameButton_Ok");
    if (offer && offer->IsOpen()) {
      EXPECT_TRUE(offer_seen()) << "window " << window;
      player.Settle();
      // It comes back as the purchase left it: its figures, effects and pictures still there.
      EXPECT_THAT(Lost(shown_before, ShownIn(offer)), testing::IsEmpty()) << "window " << window;
    }
    EXPECT_EQ(Rise(before, Held()), paid_out);
  }
}

// A server may pay experience as a bonus of its own kind rather than in the drop's field for it:
// the window names it all the same, beside the rest.
TEST_F(PaidRewards, ExperiencePaidAsABonusOfItsOwnKindIsNamed) {
  msg::DDropInfo drop;
  for (const auto& [type, id, amount] :
       {RewardEntry{RewardKind::kItem, 4001, 2}, RewardEntry{RewardKind::kExp, 0, 500}}) {
    msg::DBonus bonus;
    bonus.setType(type);
    bonus.setAmountType(id);
    bonus.setAmount(amount);
    drop.addBonus(bonus);
  }
  ShowRewardBox({.FromType = FromType::FROM_GIFT, .DDropInfo = drop});
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.WaitUntil([&] { return !player.Sees("GameButton_EffectBg"); }, "the reveal's end");
  EXPECT_THAT(CellsShown(player),
              testing::ElementsAre(CellOf({RewardKind::kItem, 4001, 2}),
                                   CellOf({RewardKind::kToken, GameResourceID::EXP, 500})));
}

}  // namespace
