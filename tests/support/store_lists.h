// What the store lists, as a test sets it.
#pragma once

#include "protocol/recharge.pb.h"
#include "tools/driver/driver.h"

// The store lists one package that no offer names, and so none of the offers' packages.
inline void ListNoneOfTheOffersPackages(Driver& player) {
  msg::SCRechargePackageList list;
  msg::DRechargePackage& other = *list.add_packagelist();
  other.setSn(1);
  other.setType(1);
  other.setShowPrice("0.99");
  player.Push(list);
  player.Settle();
}
