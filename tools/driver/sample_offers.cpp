/*
 * Brings the driven player's account and client into the state that an offer window needs. Offers,
 * vouchers and switches come from the sandbox's side through Give and Push, so the client learns
 * of them by message. What pops up as a result is cleared directly in the client's managers, after
 * time has been given for it to arrive.
 */
#include "tools/driver/sample_offers.h"

#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/model/offer_pop_ups.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "tools/driver/driver.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"

void OpenSampleOffers(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::OpenGiftOffers(account); });
  // Lets the pop-ups of the new offers arrive first; what came after the clearing would stay.
  player.Wait(1);
  MessageQueueManager::Instance().ClearAllData();
  OfferPopUps::Clear();
  WindowManager::HideAllWindow();
  player.Settle();
}

void HoldVouchers(Driver& player) {
  msg::DGameSwitch vouchers;
  vouchers.setSwitchKey("shop_voucher_open");
  vouchers.setSwitchValue("1");
  msg::SCGameSwitchList switches;
  switches.addSwitchs(vouchers);
  // Returns once the client has taken the switch in, so it is on before the vouchers arrive.
  player.Push(switches);
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Vouchers(5000)}); });
}

void HoldOffer(Driver& player, int sn) {
  player.Give([sn](sandbox::Player& account) {
    msg::DGiftInfo held;
    held.setSn(sn);
    held.setBuyedAmount(0);
    // Times are in milliseconds: 3600 * 1000 is one hour.
    held.setDispearTime(account.Now() + 3600 * 1000);
    // The offer goes both into the account's state and out as an update, as changing the state
    // here does not itself tell the running client.
    account.State<msg::SCGiftInit>().addGiftInfos(held);
    msg::SCGiftUpdate update;
    update.addAdds(held);
    account.Send(update);
  });
}

void OpenFeaturedGiftBag(Driver& player) {
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Featured});
  player.Settle();
  // Indices count from zero, so this is the second Item2.
  player.ScrollTo("scrollViewLoop_FeaturedList", "Item2[1]/GameButton_Buy");
  player.Click("scrollViewLoop_FeaturedList/Item2[1]/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_BuyGiftBag);
}

void MakeTheFirstPurchase(Driver& player, bool drop_pop_ups) {
  ShopNetManager::RequestRechargeOrder(1);
  player.Click("Button_StoreBuy");
  // Looks at messages since the click began, so no other action may come between the two: it would
  // forget the reply.
  player.WaitFor<msg::SCFirstPayGiftUpdate>();
  player.Settle();
  MessageQueueManager::Instance().ClearAllData();
  if (drop_pop_ups) OfferPopUps::Clear();
  WindowManager::HideAllWindow();
  player.Wait(2);
}
