/*
 * Registers the shop's payment and reward windows with the gallery. Steps supply what a window is
 * to show, as a parameter to Open or, for Window_GetDiamond, through state set in the shop model
 * beforehand.
 */
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"

void AddShopEntries(Gallery& gallery) {
  using W = WindowType;
  gallery.Window(W::Window_PurchaseLoading);
  gallery.Window(W::Window_SdkPayLoading);
  gallery.Window(W::Window_RechargeError);
  gallery
      .Window(W::Window_RechargeError,
              [](Driver& player) {
                player.Open(W::Window_RechargeError, RechargeErrorParam{.cancelled = true});
              })
      .Variant("cancelled");
  // While the connection is being restored its tip, in front, leaves the dialog's words readable.
  gallery
      .Window(W::Window_RechargeError,
              [](Driver& player) {
                player.Open(W::Window_RechargeError);
                TipManager::WifiTips();
              })
      .Variant("reconnecting");
  gallery.Window(W::Window_GetDiamond, [](Driver& player) {
    // Assignment replaces whatever the queue held, so 1200 is its single entry when Open is
    // called.
    ShopModel::Instance().gemQueue = {1200};
    player.Open(W::Window_GetDiamond);
  });
  gallery.Window(W::Window_VoucherGetDiamond, [](Driver& player) {
    // The amount travels in the parameter, so these steps leave the model's queue alone.
    player.Open(W::Window_VoucherGetDiamond, VoucherGetDiamondParam{.DiamondCount = 560});
  });
  gallery.Window(W::Window_GetVoucher, [](Driver& player) {
    player.Open(W::Window_GetVoucher, GetVoucherParam{.VoucherCount = 499});
  });
}
