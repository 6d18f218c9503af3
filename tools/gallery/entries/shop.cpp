#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

void AddShopEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_PurchaseLoading);
  gallery.Window(WindowType::Window_SdkPayLoading);
  gallery.Window(WindowType::Window_RechargeError);
}
