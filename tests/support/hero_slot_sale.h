// The window that sells hero slots, opened as the shop's hero bag entry opens it.
#pragma once

#include "config/tables/conf_hero_bag.h"
#include "shop/params.h"

// The shop's entry that sells hero slots.
inline constexpr int kHeroBagEntry = 107;

// Fifty slots held and five more for each bought, the first at the price of the table's first row.
inline BuyResItemParam HeroSlotSale() {
  return {.IconType = IconType::Shop,
          .IconName = "icon_shop_hero_bag",
          .Title = "shop_name_hero_bag",
          .Info = "{0}",
          .Now = 50,
          .Add = 55,
          .Sn = kHeroBagEntry,
          .NeedGem = ConfHeroBag::array().front().costGem};
}
