/*
 * Connects each shop, payment and gift message to the model that handles it. The Register methods
 * only subscribe; the work happens later, when a message arrives and its lambda looks up the model
 * and passes the message on. Where the main screen's buttons depend on the result, the model is
 * updated first and the notification sent after it, so that listeners read the new state.
 */
#include "shop/model/shop_handlers.h"

#include "campaign/reward_box.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "player/model/player_model.h"
#include "protocol/exchange.pb.h"
#include "protocol/gifts.pb.h"
#include "script/hot_fix.h"
#include "shop/model/custom_gift_model.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/seven_day_gift_model.h"
#include "shop/model/shop_gift_model.h"
#include "shop/model/shop_model.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"

namespace {

// These three look the singleton up at each call, so the lambdas below need no captured model.
ShopModel& Shop() { return ShopModel::Instance(); }
GiftModel& Gifts() { return GiftModel::Instance(); }
ShopGiftModel& GiftBags() { return ShopGiftModel::Instance(); }

}  // namespace

void SCRechargeHandler::Register() {
  HOTFIX(this);
  On<msg::SCRequestOrderId>([](const auto& reply) { Shop().SCRequestOrderId(reply); });
  On<msg::SCRechargePackageList>([](const auto& list) { Shop().SCRechargePackageList(list); });
  // The push is applied before the purchase's wait is ended. This handler asks for the end itself,
  // unlike the one for SCRechargeSuccessVipAndGift.
  On<msg::SCRechargeSuccess>([](const auto& push) {
    Shop().SCRechargeSuccess(push);
    Shop().EndPayWaitOnceShown();
  });
  // The model ends the purchase's wait, at once or as it shows what was bought.
  On<msg::SCRechargeSuccessVipAndGift>([](const auto& push) { Shop().AddGiftQueue(push); });
  On<msg::SCBuy4Voucher>([](const auto& reply) { Shop().SCBuy4Voucher(reply); });
  On<msg::SCIsMeetTolvuPay>(
      [](const auto& reply) { PlayerModel::Instance().SetTolvuGameShop(reply.getIsMeet()); });
}

void SCRechargeExtHandler::Register() {
  HOTFIX(this);
  // Both messages carry the complete list of doubled packages, and the model replaces its own with
  // it, so the first list and a later one need no different treatment.
  const auto apply = [](const auto& push) {
    Shop().OnSCDoubleRewardUpdate({push.getSns().begin(), push.getSns().end()});
  };
  On<msg::SCDoubleRewardInit>(apply);
  On<msg::SCDoubleRewardUpdate>(apply);
}

void SCShopHandler::Register() {
  HOTFIX(this);
  On<msg::SCBuyShopItemResult>([](const auto& reply) {
    // Only a success is passed on, and without the reply: the model remembers in pending_ what was
    // asked for.
    if (reply.getResult()) Shop().SCBuyShopItemResult();
  });
  On<msg::SCBuyNoRechargeGift>([](const auto& reply) { Shop().OnSCBuyNoRechargeGift(reply); });
  On<msg::SCGiftInit>([](const auto& init) { Gifts().OnSCGiftInit(init); });
  On<msg::SCGiftUpdate>([](const auto& update) { Gifts().OnSCGiftUpdate(update); });
  On<msg::SCGiftWillOpenInit>([](const auto& init) { Gifts().OnSCGiftWillOpenInit(init); });
  On<msg::SCAvatarGiftUpdate>([](const auto& update) { Gifts().OnSCAvatarGiftUpdate(update); });
  On<msg::SCBuyAvatarGift>([](const auto& reply) { Gifts().OnSCBuyAvatarGift(reply); });
  On<msg::SCFirstPayGiftUpdate>([](const auto& update) { Gifts().OnSCFirstPayGiftUpdate(update); });
  // Passed as a function, with no message type named: the type follows from the function's
  // parameter. The same form serves the other handlers that need no lookup of a model.
  On(&GiftModel::OnSCObtainFirstPayGift);
  On<msg::SCUserShopInfo>([](const auto& info) { GiftBags().OnSCUserShopInfo(info); });
  On<msg::SCUserShopDiamondGiftbagUpdate>(
      [](const auto& update) { GiftBags().OnSCUserShopDiamondGiftbagUpdate(update); });
  On(&ShopGiftModel::OnSCBuyDiamondGiftbag);
}

void SCResourceHandler::Register() {
  HOTFIX(this);
  On<msg::SCExchangeResourcesResult>([](const auto& reply) {
    // Only logs a failure; a success needs nothing done here.
    if (!reply.getSuccess())
      LogError("资源兑换和操作一步接口返回失败 funcType = {}", reply.getFuncType());
  });
  On(OnSCFuncNeedResource);
}

void SCGiftPackageHandler::Register() {
  HOTFIX(this);
  // Captured by value in the lambdas below, which outlive this call; a capture by reference would
  // dangle. It holds no model but looks one up at each message.
  const auto chains = [] { return &CustomizedGiftPackageModel::Instance(); };
  On<msg::SCGiftChain>([chains](const auto& list) {
    chains()->SCGiftChain(list);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  });
  On<msg::SCCustomPackageInit>([](const auto& init) {
    CustomGiftModel::Instance().OnSCCustomPackageInit(init);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  });
  On<msg::SCCustomPackageUpdate>([](const auto& update) {
    CustomGiftModel::Instance().OnSCCustomPackageUpdate(update);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  });
  On(&CustomGiftModel::OnSCChoosePackage);
  // The order matters: the model takes the days first, then the buttons are checked, and the
  // pop-up is queued last, so whatever reads the model on the way finds the new days. The update
  // below queues no pop-up, only the first message does.
  On<msg::SCGiftSignInInit>([](const auto& init) {
    SevenDayGiftModel::Instance().Init(init);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
    MessageQueueManager::Instance().AddMessage(MessageQueueType::SevenDayGift, false);
  });
  On<msg::SCGiftSignInUpdate>([](const auto& update) {
    SevenDayGiftModel::Instance().UpdateSevenDailyInfos(update);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  });
  On<msg::SCObtainGiftSignInReward>([](const msg::SCObtainGiftSignInReward& reply) {
    // The answer is logged whether or not the claim succeeded. The drop is passed as a pointer,
    // null when the reply has none, so that the log can tell a missing drop from an empty one.
    LogRewardAnswer(reply.getResult(), reply.getErrorCode(),
                    reply.has_dropinfo() ? &reply.dropinfo() : nullptr);
    // A refused claim gets a notice rather than a reward window with nothing in it.
    if (!reply.getResult()) return TipManager::ShowErrorTip("signIn7_19");
    ShowRewardBox({.FromType = FromType::FROM_SevenDaily, .DDropInfo = reply.dropinfo()});
  });
  // Refreshes the buttons just as the full list does, since a change to a chain may open or close
  // its entry.
  On<msg::SCGiftChainUpdate>([chains](const auto& update) {
    chains()->SCGiftChainUpdate(update);
    Notify(ApplicationCMD::CheckMainUIFunctionBtnOpen);
  });
}

// Does nothing by itself; it is registered so that the script layer has a place to take the
// message.
void SCResourceHandler::OnSCFuncNeedResource(const msg::SCFuncNeedResource& message) {
  HOTFIX(nullptr, message);
}
