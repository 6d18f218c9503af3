/*
 * Answers questions about the bag by reading the inherited dictionary, and keeps the running
 * boosts beside it. An item that is absent counts as 0, so callers need no check of their own.
 */
#include "items/model/item_model.h"

#include "config/tables/conf_item.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"

int ItemModel::GetNumByID(int id) const {
  HOTFIX_RETURN(this, id);
  const ItemPtr item = GetDataByKey(id);
  return item ? item->Num : 0;
}

std::vector<ItemPtr> ItemModel::GetItemForTypeAndStar(int type, int limit_star) const {
  HOTFIX_RETURN(this, type, limit_star);
  std::vector<ItemPtr> items = GetAllValues();
  std::erase_if(items, [&](const ItemPtr& item) {
    // Entries without a table row go first, since the sort below dereferences ConfItem unchecked.
    return !item->ConfItem || item->ConfItem->type != type || item->ConfItem->star > limit_star;
  });
  // Pairs compare star before order, and greater puts the largest first: (5, 1) precedes (4, 9).
  // Full ties keep the order of the bag.
  std::ranges::stable_sort(items, std::greater(), [](const ItemPtr& item) {
    return std::pair(item->ConfItem->star, item->ConfItem->order);
  });
  return items;
}

void ItemModel::ClearNewState() {
  HOTFIX(this);
  for (const auto& [sn, item] : *this) item->ClearNewState();
}

void ItemModel::SetBoost(const msg::DHumanBuff& boost) {
  HOTFIX(this, boost);
  HumanBuffDic.Assign(boost.getId(), std::make_shared<msg::DHumanBuff>(boost));
}

ItemModel::Boost ItemModel::GetAddItemRes() const {
  HOTFIX_RETURN(this);
  for (const auto& [id, boost] : HumanBuffDic) {
    if (boost->getType() == kResourceBoostType) return boost;
  }
  return nullptr;
}

bool ItemModel::HasItemData(int id) const {
  HOTFIX_RETURN(this, id);
  return GetNumByID(id) > 0;
}
