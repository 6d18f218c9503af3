#include "items/model/item_model.h"

#include "config/tables/conf_item.h"
#include "protocol/player.pb.h"

int ItemModel::GetNumByID(int id) const {
  const ItemPtr item = GetDataByKey(id);
  return item ? item->Num : 0;
}

std::vector<ItemPtr> ItemModel::GetItemForTypeAndStar(int type, int limit_star) const {
  std::vector<ItemPtr> items = GetAllValues();
  std::erase_if(items, [&](const ItemPtr& item) {
    return !item->ConfItem || item->ConfItem->type != type || item->ConfItem->star > limit_star;
  });
  std::ranges::stable_sort(items, std::greater(), [](const ItemPtr& item) {
    return std::pair(item->ConfItem->star, item->ConfItem->order);
  });
  return items;
}

void ItemModel::ClearNewState() {
  for (const auto& [sn, item] : *this) item->ClearNewState();
}

void ItemModel::SetBoost(const msg::DHumanBuff& boost) {
  HumanBuffDic.Assign(boost.getId(), std::make_shared<msg::DHumanBuff>(boost));
}

ItemModel::Boost ItemModel::GetAddItemRes() const {
  for (const auto& [id, boost] : HumanBuffDic) {
    if (boost->getType() == kResourceBoostType) return boost;
  }
  return nullptr;
}
