#include "shop/feature.h"

#include "core/session_reset.h"
#include "hotupdate/expose.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_handlers.h"
#include "shop/model/shop_model.h"
#include "shop/ui/purchase_windows.h"

void RegisterShop() {
  BindWindow<Window_PurchaseLoadingScript>(WindowType::Window_PurchaseLoading);
  BindWindow<Window_SdkPayLoadingScript>(WindowType::Window_SdkPayLoading);
  BindWindow<Window_RechargeError>(WindowType::Window_RechargeError);

  MessageManger::Add<SCRechargeHandler>();
  MessageManger::Add<SCRechargeExtHandler>();
  MessageManger::Add<SCShopHandler>();
  MessageManger::Add<SCResourceHandler>();
  SessionReset::Add(&ShopModel::Clear);
  SessionReset::Add(&GiftModel::ClearData);

  Expose("ShopModel.ShowNextGiftWindow", &ShopModel::ShowNextGiftWindow);
  Expose("GiftModel.GetGiftByTypeValue", &GiftModel::GetGiftByTypeValue);
  Expose("GiftModel.GetGiftDrop", &GiftModel::GetGiftDrop);
  Expose("GiftModel.GetLeftGift", &GiftModel::GetLeftGift);
  Expose("GiftModel.GetRightGift", &GiftModel::GetRightGift);
  Expose("GiftModel.GetShowGiftList", &GiftModel::GetShowGiftList);
  Expose("GiftModel.GetWillOpenGiftTime", &GiftModel::GetWillOpenGiftTime);
  Expose("GiftModel.GetWillOpenSnList", &GiftModel::GetWillOpenSnList);
}
