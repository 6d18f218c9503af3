/*
 * Fills an item entry either from the server's record or from a bare sn and count; the first way
 * runs through the second, then adds what only the server knows.
 */
#include "items/model/item_data.h"

#include "config/tables/conf_item.h"
#include "protocol/items.pb.h"
#include "script/hot_fix.h"

void ItemData::InitData(const msg::DItemInfo& info) {
  HOTFIX(this, info);
  InitDataBySn(info.getSn(), info.getCount());
  DItemInfo = std::make_shared<msg::DItemInfo>(info);
  ID = info.getSn();
  IsNew = info.getIsNew();
  // Needs the Num that InitDataBySn has just set: 5 new out of a count of 3 becomes 3.
  NewAmount = std::min(info.getNewAmount(), Num);
}

void ItemData::InitDataBySn(int sn, int num) {
  HOTFIX(this, sn, num);
  ConfItem = ConfItem::Get(sn);
  Num = num;
  CanFittingNum = ConfItem ? std::min(num, ConfItem->carryNum) : 0;
}

void ItemData::ClearNewState() {
  HOTFIX(this);
  IsNew = false;
  NewAmount = 0;
}

bool ItemData::Is(int category, int use_type) const {
  HOTFIX_RETURN(this, category, use_type);
  return ConfItem && ConfItem->type == category && ConfItem->useType == use_type;
}
