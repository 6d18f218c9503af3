#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "protocol/gifts.pb.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/player.h"
#include "shop/model/custom_gift_model.h"
#include "shop/model/gift_type.h"
#include "shop/model/seven_day_gift_model.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "shop/ui/custom_gift_windows.h"
#include "tools/driver/sample_offers.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

GalleryEntry::Steps OpenShopOn(OpenShopType tab) {
  return [tab](Driver& player) { player.Open(WindowType::Window_Shop, ShopParam{tab}); };
}

constexpr int kFullGranaryCell = 0;
constexpr int kEnergyCell = 4;
constexpr int kHeroSlotsCell = 6;

// Opened from a cell of the shop's resources, so that what it adds and costs is what the top bar,
// the rosters and the cell beneath it show.
GalleryEntry::Steps BuyFromResourceCell(int cell) {
  return [cell](Driver& player) {
    player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Resources});
    player.Click(fmt::format("scrollViewLoop_ResList/GeneralShopItem[{}]/GameButton_Buy", cell));
    player.WaitForWindow(WindowType::Window_BuyResItem);
  };
}

// Every feature gift of the table, running for two days; the second one sold out.
void GiveFeatureGifts(Driver& player) {
  player.Give([](sandbox::Player& account) {
    constexpr int64_t kTwoDays = 2 * 24 * 60 * 60 * 1000;
    msg::SCGiftInit& init = account.State<msg::SCGiftInit>();
    for (const ConfSell& row : ConfSell::array()) {
      if (row.type != static_cast<int>(GiftType::FeatureGift)) continue;
      msg::DGiftInfo offer;
      offer.setSn(row.sn);
      offer.setBuyedAmount(init.getGiftInfos().size() == 1 ? row.limitNum : 0);
      offer.setDispearTime(account.Now() + kTwoDays);
      init.addGiftInfos(offer);
    }
    account.Send(init);
  });
}

// Vouchers switched on, and enough of them for the two cheapest packages.
void GiveVouchers(Driver& player) {
  msg::DGameSwitch vouchers;
  vouchers.setSwitchKey("shop_voucher_open");
  vouchers.setSwitchValue("1");
  msg::SCGameSwitchList list;
  list.addSwitchs(vouchers);
  player.Push(list);
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Vouchers(600)}); });
}

void SetSwitch(Driver& player, const char* key, const char* value) {
  msg::DGameSwitch entry;
  entry.setSwitchKey(key);
  entry.setSwitchValue(value);
  msg::SCGameSwitchList list;
  list.addSwitchs(entry);
  player.Push(list);
}

// The diamond gift bags of the table, the last one sold out, and the head photo offer.
void GiveFeaturedOffers(Driver& player) {
  SetSwitch(player, "avatar_shop_func_open", "1");
  player.Give([](sandbox::Player& account) {
    auto& bags = account.State<msg::SCUserShopInfo>("diamond gift bags");
    auto& last = *bags.mutable_diamondgiftbaglist()->rbegin();
    last.setBuyNum(ConfGiftBag::Get(last.getSn())->limitNumber);
  });
}

// The first gems bought open the seven days' gift. They are bought once, before the first showing:
// a purchase at each showing would add gems and an order to the player's account every time.
void BuyTheFirstGems(Driver& player) {
  ShopNetManager::RequestRechargeOrder(1);
  player.Click("Button_StoreBuy");
  player.WaitUntil([] { return SevenDayGiftModel::Instance().HasDays; });
  player.Settle();
}

// The pass's paid tier on sale, so that its banner shows its price.
void OfferThePass(Driver& player) {
  constexpr int kPaidTier = 150101;
  HoldOffer(player, kPaidTier);
  player.WaitFor<msg::SCGiftUpdate>();
}

void GiveVip(Driver& player) {
  player.Give([](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + 20LL * 24 * 60 * 60 * 1000);
    account.Human().setVipSn(201);
  });
}

}  // namespace

void AddShopWindowsEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Featured))
      .Given(GiveFeaturedOffers)
      .Variant("featured");
  // Further down, the bags of four and of nine rewards, whose cells are drawn smaller.
  gallery
      .Window(WindowType::Window_Shop,
              [](Driver& player) {
                OpenShopOn(OpenShopType::Featured)(player);
                player.Drag("scrollViewLoop_FeaturedList", {0, 700});
              })
      .Given(GiveFeaturedOffers)
      .Variant("featured-bags");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems))
      .Given(GiveVip)
      .Variant("vip");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems))
      .Given(OfferThePass)
      .Variant("pass");
  // The Valor Pass bought from the gems tab: its rewards, titled by its name.
  gallery
      .Window(WindowType::Window_SummonBoxGetReward,
              [](Driver& player) {
                OpenShopOn(OpenShopType::Gems)(player);
                player.Click("scrollViewLoop_ShopList/Item1/GameButton_Get");
                player.WaitForWindow(WindowType::Window_BattlePassGift);
                player.Click("GameButton_Confirm");
                player.Click("Button_StoreBuy");
                player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
              })
      .Given(OfferThePass)
      .Variant("valor-pass-bought")
      .ShotAfter(3)
      .Once();  // A second showing finds the pass bought.
  gallery.Window(WindowType::Window_BuyGiftBag, OpenFeaturedGiftBag);
  // The chances of a bag that gives one of its rewards, as its help shows them.
  gallery
      .Window(WindowType::Window_BuyGiftBag,
              [](Driver& player) {
                OpenFeaturedGiftBag(player);
                player.Click("GameButton_Help");
              })
      .Variant("chances");
  gallery.Window(WindowType::Window_BuyHead);
  gallery
      .Window(WindowType::Window_BuyHead,
              [](Driver& player) {
                player.Open(WindowType::Window_BuyHead);
                player.Click("Item1/GameButton_Buy");
                player.Click("GameButton_Confirm");
                player.WaitFor<msg::SCBuyAvatarGift>();
                player.Settle();
                player.Click("Item1/GameButton_Buy");
                player.Wait(0.3);
              })
      .Variant("bought")
      .Once();
  gallery.Window(WindowType::Window_CustomizedGiftPackage);
  gallery.Window(WindowType::WINDOW_SEVENDAYGIFT).Given(BuyTheFirstGems);
  // Its purchase confirmed over it, the days to come not yet paid.
  gallery
      .Window(WindowType::Window_GetAward,
              [](Driver& player) {
                player.Open(WindowType::WINDOW_SEVENDAYGIFT);
                player.Click("Root/Button_Buy");
                player.Click("Button_StoreBuy");
                player.WaitForWindow(WindowType::Window_GetAward);
              })
      .Given(BuyTheFirstGems)
      .Variant("seven-day-gift")
      .Once();  // A second showing finds the gift bought.
  // Bought: no buy button or count-down, the days down to the panel's bottom.
  gallery
      .Window(WindowType::WINDOW_SEVENDAYGIFT,
              [](Driver& player) {
                player.Open(WindowType::WINDOW_SEVENDAYGIFT);
                if (SevenDayGiftModel::Instance().HaveBuyed) return;
                player.Click("Root/Button_Buy");
                player.Click("Button_StoreBuy");
                player.WaitForWindow(WindowType::Window_GetAward);
                player.Wait(1);
                player.Click("Window_GetAward/GameButton_Claim");
                player.Settle();
              })
      .Given(BuyTheFirstGems)
      .Variant("bought");
  gallery.Window(WindowType::WINDOW_CUSTOMGIFT);
  gallery.Window(WindowType::WINDOW_NEWCUSTOMGIFT);
  for (const auto& [window, kind] :
       {std::pair{WindowType::WINDOW_CUSTOMGIFT_SELECT, GiftType::CustomGift},
        {WindowType::WINDOW_NEWCUSTOMGIFT_SELECT, GiftType::NewCustomGift}}) {
    gallery.Window(window, [window, kind](Driver& player) {
      const auto activity = CustomGiftModel::Instance().GetCustomActivityData(kind);
      player.Open(window, CustomGiftSelectWindow::Param{activity->Gifts.back(), -1});
    });
  }
  // A reward chosen for the first slot: its count stands clear of the arrow beneath.
  gallery
      .Window(WindowType::WINDOW_CUSTOMGIFT_SELECT,
              [](Driver& player) {
                const auto activity =
                    CustomGiftModel::Instance().GetCustomActivityData(GiftType::CustomGift);
                player.Open(WindowType::WINDOW_CUSTOMGIFT_SELECT,
                            CustomGiftSelectWindow::Param{activity->Gifts.back(), -1});
                player.Click("RowItem[0]/Cell1/Catch");
              })
      .Variant("chosen");
  // As a player comes to them: over the packages, whose close button stays in view.
  for (const auto& [list, select] :
       {std::pair{WindowType::WINDOW_CUSTOMGIFT, WindowType::WINDOW_CUSTOMGIFT_SELECT},
        {WindowType::WINDOW_NEWCUSTOMGIFT, WindowType::WINDOW_NEWCUSTOMGIFT_SELECT}}) {
    gallery
        .Window(select,
                [list](Driver& player) {
                  player.Open(list);
                  player.Click("GameButton_GO");
                })
        .Variant("over-packages");
  }
  // The Hero Pack's first row bought, its two slots filled: what it paid, under its own name, alone
  // in sight over the packages.
  gallery
      .Window(WindowType::Window_SummonBoxGetReward,
              [](Driver& player) {
                const std::string cell = "Scroll View/gift -- 621";
                player.Open(WindowType::WINDOW_NEWCUSTOMGIFT);
                player.Click(cell + "/GameButton_GO");
                player.WaitForWindow(WindowType::WINDOW_NEWCUSTOMGIFT_SELECT);
                for (const auto& [slot, pick] : {std::pair{0, 3}, {1, 4}}) {
                  player.Click(fmt::format("PosGroup/Pos{}", slot));
                  player.Click(fmt::format("RowItem[0]/Cell{}", pick));
                }
                player.Click("Image_Bg/GameButton_Confirm");
                player.WaitFor<msg::SCCustomPackageUpdate>();
                player.Settle();
                player.Click(cell + "/GameButton_Buy");
                player.Click("Button_StoreBuy");
                player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
              })
      .Variant("hero-pack-bought")
      .ShotAfter(3)
      .Once();  // A second showing finds the row's slots taken.
  gallery.Window(WindowType::Window_CommonRevealGiftPackage, [](Driver& player) {
    player.Open(WindowType::Window_CommonRevealGiftPackage, Payload::List{1, 501});
  });
  gallery.Window(WindowType::Window_BuyVip);
  gallery.Window(WindowType::Window_BuyVip).Given(GiveVip).Variant("active");
  // Its purchase confirmed with what it brings: the kind with the most benefits.
  gallery
      .Window(WindowType::Window_TwiceNotarize,
              [](Driver& player) {
                player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
                player.Open(WindowType::Window_BuyVip);
                player.Click("Scroll View/GameButton_Get[1]");
                player.Click("Button_StoreBuy");
                player.WaitForWindow(WindowType::Window_TwiceNotarize);
              })
      .Variant("vip-bought")
      .Once();  // A second showing would find the pass running.
  gallery.Window(WindowType::Window_VipPast);
  gallery.Window(WindowType::Window_VipRenew);
  gallery
      .Window(WindowType::Window_VoucherPay,
              [](Driver& player) {
                player.Open(WindowType::Window_VoucherPay,
                            VoucherPayParam{ShopModel::Instance().GetShopGemsItem(2)});
              })
      .Given(GiveVouchers);
  gallery.Window(WindowType::Window_VoucherGetWay, [](Driver& player) {
    player.Open(WindowType::Window_VoucherGetWay,
                VoucherPayParam{ShopModel::Instance().GetShopGemsItem(401)});
  });
  gallery.Window(WindowType::Window_Shop);
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems)).Variant("gems");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Resources)).Variant("resources");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::BattleItems)).Variant("items");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems1)).Variant("gems-only");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems))
      .Given(GiveVouchers)
      .Variant("vouchers");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::FirstPay))
      .Given(GiveFeatureGifts)
      .Variant("gifts");
  gallery.Window(WindowType::Window_BuyResItem, BuyFromResourceCell(kFullGranaryCell));
  gallery.Window(WindowType::Window_BuyResItem, BuyFromResourceCell(kHeroSlotsCell))
      .Variant("hero-bag");
  gallery.Window(WindowType::Window_BuyResItem, BuyFromResourceCell(kEnergyCell)).Variant("energy");
  // Three extensions chosen: the sheet names what each costs.
  gallery
      .Window(WindowType::Window_BuyResItem,
              [](Driver& player) {
                BuyFromResourceCell(kHeroSlotsCell)(player);
                for (int i = 0; i < 2; ++i) {
                  player.Click("Window_BuyResItem/AddButton");
                  player.Wait(0.3);  // Quicker taps count as one.
                }
              })
      .Variant("hero-bag-three");
  // Energy bought, which the shop's top bar does not show, confirmed where it was bought.
  gallery
      .Window(WindowType::Window_GetAward,
              [](Driver& player) {
                BuyFromResourceCell(kEnergyCell)(player);
                player.Click("Window_BuyResItem/GameButton_Buy");
                player.WaitForWindow(WindowType::Window_GetAward);
              })
      .Variant("energy");
}
