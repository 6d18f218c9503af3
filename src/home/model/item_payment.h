// The bag items chosen against a shortfall of one resource, and the gems for what they leave.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ptr.h"
#include "home/model/exchange.h"
#include "items/model/item_data.h"

struct ConfGameResource;

class ItemPayment {
 public:
  // Finds the items that hold the resource. What was chosen stays, as far as it is still owned.
  void Gather(Ptr<const ConfGameResource> resource, int64_t lack);
  // Chooses anew: the items in their order, until the shortfall is covered.
  void DataCollation();
  // One more or one fewer, within what is owned.
  void Step(const ItemData& item, int step);

  // The highest star grade first, then the highest `order`.
  const std::vector<ItemPtr>& itemDatas() const { return items_; }
  int CountOf(int sn) const;
  // In the order in which they were first chosen.
  ItemUses Uses() const;

  // The amount that the chosen items add.
  int64_t RemainSum() const;
  bool IsCovered() const;
  // These two are 0 for anything but food and iron.
  int GetNeedGem() const;
  int64_t GetUpperLimit() const;

 private:
  Ptr<const ConfGameResource> resource_;
  int64_t lack_ = 0;
  std::vector<ItemPtr> items_;
  ItemUses chosen_;  // An item that is put back keeps its place, with a count of 0.
};
