// What one unit of a production formula costs, and what the player's holdings would be after the
// units that a row has added to or taken from its queue.
#pragma once

#include <map>
#include <string>
#include <vector>

class FormulaCosts {
 public:
  struct ItemData {
    int Id = 0;        // 0 for a resource
    std::string Type;  // The resource's resType; empty for an item.
    int CurNum = 0;    // What would be left
    int NeedNum = 0;   // For one unit
  };

  const std::map<int, ItemData>& CostItems() const { return items_; }
  const std::map<std::string, ItemData>& CostTokens() const { return tokens_; }

  // What would be left, or what is held when the formula does not use it.
  int GetRemainItemNum(int itemId) const;
  int GetRemainTokenNum(const std::string& type) const;

 protected:
  // Takes the items a unit needs, with what is held of each, in place of those before; returns the
  // units they are enough for, INT_MAX when none is needed.
  int SetItemCosts(const std::vector<int>& ids, const std::vector<int>& needs);
  // Every amount changes by `units` x its need.
  void Shift(int units);

  std::map<int, ItemData> items_;
  std::map<std::string, ItemData> tokens_;
};
