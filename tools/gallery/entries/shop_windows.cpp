#include "shop/params.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_type.h"

namespace {

GalleryEntry::Steps OpenShopOn(OpenShopType tab) {
  return [tab](Driver& player) { player.Open(WindowType::Window_Shop, ShopParam{tab}); };
}

// As the shop's cells open it: the amounts and price are the cell's.
GalleryEntry::Steps OpenBuyWindow(BuyResItemParam param) {
  return [param](Driver& player) { player.Open(WindowType::Window_BuyResItem, param); };
}

}  // namespace

void AddShopWindowsEntries(Gallery& gallery) {
  gallery.Window(WindowType::Window_Shop);
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems)).Variant("gems");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Resources)).Variant("resources");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::BattleItems)).Variant("items");
  gallery.Window(WindowType::Window_Shop, OpenShopOn(OpenShopType::Gems1)).Variant("gems-only");
  gallery.Window(WindowType::Window_BuyResItem,
                 OpenBuyWindow({.IconType = IconType::Token,
                                .IconName = "icon_resource_food",
                                .Title = "shop_name_food_full",
                                .Info = "Fills your food stores to the brim.",
                                .Now = 400,
                                .Add = 125000,
                                .Sn = 101,
                                .NeedGem = 60}));
  gallery
      .Window(WindowType::Window_BuyResItem,
              OpenBuyWindow({.IconType = IconType::Shop,
                             .IconName = "icon_shop_hero_bag",
                             .Title = "shop_name_hero_bag",
                             .Info = "Adds {0} slots to your roster.",
                             .Now = 50,
                             .Add = 55,
                             .Sn = 107,
                             .NeedGem = 50}))
      .Variant("hero-bag");
}
