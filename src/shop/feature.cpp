/*
 * Hooks the shop into the client's registries in one pass: cell components, windows, message
 * handlers, session resets, and the functions opened to the script layer. Nothing is drawn or
 * loaded here; each call only leaves a type or a function with a registry for later use.
 * RegisterShop therefore has to run before anything looks up one of these names or window types. A
 * new shop class usually needs a line in the matching group below, and a model that keeps data for
 * a session needs one among the resets.
 */
#include "shop/feature.h"

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_field.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/custom_gift_model.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/offer_pop_ups.h"
#include "shop/model/seven_day_gift_model.h"
#include "shop/model/shop_gift_model.h"
#include "shop/model/shop_handlers.h"
#include "shop/model/shop_model.h"
#include "shop/ui/buy_res_item_window.h"
#include "shop/ui/custom_gift_windows.h"
#include "shop/ui/featured_cells.h"
#include "shop/ui/gift_bag_windows.h"
#include "shop/ui/gift_chain_windows.h"
#include "shop/ui/head_shop_window.h"
#include "shop/ui/home_vip_receive.h"
#include "shop/ui/purchase_result_windows.h"
#include "shop/ui/purchase_windows.h"
#include "shop/ui/seven_day_gift_window.h"
#include "shop/ui/shop_cells.h"
#include "shop/ui/shop_window.h"
#include "shop/ui/vip_cells.h"
#include "shop/ui/voucher_cells.h"
#include "ui/framework/window_registry.h"

void RegisterShop() {
  // The component registry is keyed by text, and each text in this group repeats its class name
  // letter for letter. The compiler does not compare the two, so a renamed class keeps its old key
  // until the text is changed as well, and whatever refers to the key must follow.
  RegisterComponent<GeneralShopItemScript>("GeneralShopItemScript");
  RegisterComponent<BuyHeadItemScript1>("BuyHeadItemScript1");
  RegisterComponent<BuyHeadItemScript2>("BuyHeadItemScript2");
  RegisterComponent<BuyHeadItemsScript>("BuyHeadItemsScript");
  RegisterComponent<CustomGiftItem>("CustomGiftItem");
  RegisterComponent<CustomGiftItemPos>("CustomGiftItemPos");
  RegisterComponent<CustomGiftPoolItem>("CustomGiftPoolItem");
  RegisterComponent<CustomGiftRowItem>("CustomGiftRowItem");
  RegisterComponent<CustomizedGiftPackageItem>("CustomizedGiftPackageItem");
  RegisterComponent<NewCustomGiftItem>("NewCustomGiftItem");
  RegisterComponent<NewCustomGiftItemPos>("NewCustomGiftItemPos");
  RegisterComponent<NewCustomGiftPoolItem>("NewCustomGiftPoolItem");
  RegisterComponent<NewCustomGiftRowItem>("NewCustomGiftRowItem");
  RegisterComponent<GiftBagButton>("GiftBagButton");
  RegisterComponent<HomeVipReceive>("HomeVipReceive");
  RegisterComponent<SevenDayGiftItem>("SevenDayGiftItem");
  RegisterComponent<ShopBuyVipItemScript>("ShopBuyVipItemScript");
  RegisterComponent<ShopGiftItemScript>("ShopGiftItemScript");
  RegisterComponent<ShopHeadItemScript>("ShopHeadItemScript");
  RegisterComponent<ShopVipAwardItemScript>("ShopVipAwardItemScript");
  RegisterComponent<ShopVipItemScript>("ShopVipItemScript");
  RegisterComponent<ShopVoucherItemScript>("ShopVoucherItemScript");
  RegisterComponent<ShopVoucherRowScript>("ShopVoucherRowScript");
  RegisterComponent<ShopFeatureGiftBonusItemScript>("ShopFeatureGiftBonusItemScript");
  RegisterComponent<FirstPayGiftBonusItemScript>("FirstPayGiftBonusItemScript");
  RegisterComponent<ShopFeatureGiftItemScript>("ShopFeatureGiftItemScript");
  RegisterComponent<ShopFeatureGiftRowScript>("ShopFeatureGiftRowScript");
  RegisterComponent<ShopGemsItemScript>("ShopGemsItemScript");
  RegisterComponent<ShopGemsRowScript>("ShopGemsRowScript");
  // Windows are keyed by enumerator, not by text. The spellings of class and enumerator differ, so
  // the pairs are matched by hand: Window_BuyHeadScript goes with Window_BuyHead, and
  // Window_SevenDayGift with WINDOW_SEVENDAYGIFT.
  BindWindow<Window_ShopScript>(WindowType::Window_Shop);
  BindWindow<Window_BuyResItemScript>(WindowType::Window_BuyResItem);
  BindWindow<Window_PurchaseLoadingScript>(WindowType::Window_PurchaseLoading);
  BindWindow<Window_SdkPayLoadingScript>(WindowType::Window_SdkPayLoading);
  BindWindow<Window_RechargeError>(WindowType::Window_RechargeError);
  BindWindow<Window_GetDiamondScript>(WindowType::Window_GetDiamond);
  BindWindow<Window_VoucherGetDiamondScript>(WindowType::Window_VoucherGetDiamond);
  BindWindow<Window_GetVoucherScript>(WindowType::Window_GetVoucher);
  BindWindow<Window_BuyGiftBagScript>(WindowType::Window_BuyGiftBag);
  BindWindow<Window_BuyHeadScript>(WindowType::Window_BuyHead);
  BindWindow<Window_CommonRevealGiftPackage>(WindowType::Window_CommonRevealGiftPackage);
  BindWindow<Window_CustomizedGiftPackage>(WindowType::Window_CustomizedGiftPackage);
  BindWindow<Window_SevenDayGift>(WindowType::WINDOW_SEVENDAYGIFT);
  BindWindow<Window_CustomGift>(WindowType::WINDOW_CUSTOMGIFT);
  BindWindow<Window_CustomGift_Select>(WindowType::WINDOW_CUSTOMGIFT_SELECT);
  BindWindow<Window_NewCustomGift>(WindowType::WINDOW_NEWCUSTOMGIFT);
  BindWindow<Window_NewCustomGift_Select>(WindowType::WINDOW_NEWCUSTOMGIFT_SELECT);
  BindWindow<Window_BuyVipScript>(WindowType::Window_BuyVip);
  BindWindow<Window_VipPast>(WindowType::Window_VipPast);
  BindWindow<Window_VipRenew>(WindowType::Window_VipRenew);
  BindWindow<Window_VoucherPayScript>(WindowType::Window_VoucherPay);
  BindWindow<Window_VoucherGetWayScript>(WindowType::Window_VoucherGetWay);

  // The alliance and challenge offers have no line above, because their classes live in unnamed
  // namespaces and cannot be named from here. Their own files bind them, through functions of this
  // same namespace such as RegisterChallengeWindows.
  gift_windows::Register();

  // Handlers are passed as types alone; no object is made or owned here.
  MessageManger::Add<SCRechargeHandler>();
  MessageManger::Add<SCRechargeExtHandler>();
  MessageManger::Add<SCShopHandler>();
  MessageManger::Add<SCResourceHandler>();
  MessageManger::Add<SCGiftPackageHandler>();
  // What these models gather belongs to one session. A model left out of this group would carry
  // its data over into the next one.
  SessionReset::Add(&ShopModel::Clear);
  SessionReset::Add(&GiftModel::ClearData);
  SessionReset::Add(&ShopGiftModel::Clear);
  SessionReset::Add(&CustomizedGiftPackageModel::Clear);
  SessionReset::Add(&SevenDayGiftModel::Clear);
  SessionReset::Add(&OfferPopUps::Clear);
  // ClearData is called on the object that Instance() returns, so a lambda fetches it at the time
  // of the reset and not at registration.
  SessionReset::Add([] { CustomGiftModel::Instance().ClearData(); });

  // From here on the names are what the script layer asks for, written as owner, dot, function.
  // They are plain text: renaming a C++ function changes only the pointer beside it, and a changed
  // text breaks the scripts that use it.
  Expose("ShopModel.ShowNextGiftWindow", &ShopModel::ShowNextGiftWindow);
  // Steps whose bodies are the layer's.
  Expose("ShopModel.getAward", &ShopModel::getAward);
  Expose("ShopModel.ResetGoodsInfoBySDK", &ShopModel::ResetGoodsInfoBySDK);
  Expose("ShopGiftModel.CSUserShopInfo", &ShopGiftModel::CSUserShopInfo);
  Expose("GiftPackageExhibitCustomized.CheckShowMessage",
         &GiftPackageExhibitCustomized::CheckShowMessage);
  Expose("GiftPackageExhibitCustomized.AddMessage", &GiftPackageExhibitCustomized::AddMessage);
  Expose("GiftPackageExhibitCustomized.Show", &GiftPackageExhibitCustomized::Show);
  Expose("CustomizedGiftPackageModel.ContainCustomizedGiftPackage",
         &CustomizedGiftPackageModel::ContainCustomizedGiftPackage);
  Expose("CustomGiftModel.IsOpen", [](int kind) {
    // Script passes the kind as a plain number, which is cast without a range check. A kind with
    // no activity gives false, as the test for null comes before IsOpen is called.
    const auto activity =
        CustomGiftModel::Instance().GetCustomActivityData(static_cast<GiftType>(kind));
    return activity && activity->IsOpen();
  });
  Expose("SevenDayGiftModel.CanSign", &SevenDayGiftModel::CanSign);
  Expose("SevenDayGiftModel.GetCanFetchDailyInfo", &SevenDayGiftModel::GetCanFetchDailyInfo);
  Expose("SevenDayGiftModel.IsPopUpDue", &SevenDayGiftModel::IsPopUpDue);
  // Lambdas stand where the call needs the shared instance. They fetch it anew on each call, so
  // nothing is held between calls.
  Expose("OfferPopUps.MayShow", [](int kind) { return OfferPopUps::Instance().MayShow(kind); });
  Expose("OfferPopUps.Shown", [](int kind) { OfferPopUps::Instance().Shown(kind); });
  Expose("GiftModel.GetGift", [](int sn) { return GiftModel::Instance().GetGift(sn); });
  // The kind given as a number or as a gift type, with or without the subtype.
  Expose("GiftModel.GetGiftInfoList", [](int kind, std::optional<int> subtype) {
    // A subtype the script leaves out arrives as an empty optional and is passed on like that,
    // which keeps "no subtype" apart from subtype 0.
    return GiftModel::Instance().GetGiftInfoList(kind, subtype);
  });
  // Wrapped in a function, so a script reads the flag as it is at the time of the call and gets no
  // way to write it through this name.
  Expose("GiftModel.alreadyFirstPay", [] { return GiftModel::Instance().alreadyFirstPay; });
  // A data member and not a function, hence ExposeField with the member's address.
  ExposeField("GiftModel.MainUILeftGiftCount", &GiftModel::MainUILeftGiftCount);
  Expose("GiftModel.giftDict", &GiftModel::giftDict);
  Expose("GiftModel.giftShowList", &GiftModel::giftShowList);
  Expose("GiftModel.giftShowInfosPlusDic", &GiftModel::giftShowInfosPlusDic);
  Expose("GiftModel.GetGiftByTypeValue", &GiftModel::GetGiftByTypeValue);
  Expose("GiftModel.GetGiftDrop", &GiftModel::GetGiftDrop);
  Expose("GiftModel.GetLeftGift", &GiftModel::GetLeftGift);
  Expose("GiftModel.GetRightGift", &GiftModel::GetRightGift);
  Expose("GiftModel.GetShowGiftList", &GiftModel::GetShowGiftList);
  Expose("GiftModel.GetWillOpenGiftTime", &GiftModel::GetWillOpenGiftTime);
  Expose("GiftModel.GetWillOpenSnList", &GiftModel::GetWillOpenSnList);
}
