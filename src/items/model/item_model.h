// The player's bag, keyed by item sn, and the boosts that items have started.
#pragma once

#include <memory>
#include <vector>

#include "core/data_dictionary.h"
#include "core/singleton.h"
#include "items/model/item_data.h"

class ItemModel final : public DataDictionary<int, ItemPtr>, public SimpleSingleton<ItemModel> {
 public:
  using Boost = std::shared_ptr<const msg::DHumanBuff>;

  static constexpr int kResourceBoostType = 1;

  int GetNumByID(int id) const;
  bool HasItemData(int id) const;
  // The highest star grade first, then the highest `order`.
  std::vector<ItemPtr> GetItemForTypeAndStar(int type, int limit_star) const;
  // Leaves the bag's badge alone.
  void ClearNewState();

  // Adds a boost, or replaces the one with its id.
  void SetBoost(const msg::DHumanBuff& boost);
  // The first resource boost, even if it has run out; null when there is none.
  Boost GetAddItemRes() const;

  // By boost id. Only the server removes one.
  DicList<int, Boost> HumanBuffDic;
};
