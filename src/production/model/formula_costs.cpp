/*
 * Holds what would be left of each cost and moves all amounts together as units are queued or
 * given back. SetItemCosts fills the items from the player's holdings, while the tokens are only
 * read and shifted here, so a derived class has to fill them.
 */
#include "production/model/formula_costs.h"

#include <algorithm>
#include <climits>

#include "engine/base/numeric.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

int FormulaCosts::GetRemainItemNum(int itemId) const {
  HOTFIX_RETURN(this, itemId);
  const auto found = items_.find(itemId);
  return found != items_.end() ? found->second.CurNum : ItemModel::Instance().GetNumByID(itemId);
}

int FormulaCosts::GetRemainTokenNum(const std::string& type) const {
  HOTFIX_RETURN(this, type);
  const auto found = tokens_.find(type);
  return found != tokens_.end() ? found->second.CurNum
                                : PlayerModel::Instance().GetTokForString(type);
}

// Negative units take away: with 10 left and a need of 3, -2 gives 4. Nothing stops at 0, so the
// caller keeps the bounds.
void FormulaCosts::Shift(int units) {
  HOTFIX(this, units);
  for (auto& [id, entry] : items_)
    entry.CurNum = SaturateCast<int>(int64_t{entry.CurNum} + int64_t{units} * entry.NeedNum);
  for (auto& [type, entry] : tokens_)
    entry.CurNum = SaturateCast<int>(int64_t{entry.CurNum} + int64_t{units} * entry.NeedNum);
}

int FormulaCosts::SetItemCosts(const std::vector<int>& ids, const std::vector<int>& needs) {
  HOTFIX_RETURN(this, ids, needs);
  int units = INT_MAX;
  items_.clear();
  if (ids.size() != needs.size()) return units;
  for (size_t i = 0; i < ids.size(); ++i) {
    const int have = ItemModel::Instance().GetNumByID(ids[i]);
    // A need of 0 sets no limit and must not divide. Holdings of 10 and 4 with needs of 3 and 2
    // allow 3 and 2 units, so the result is 2.
    if (needs[i] > 0) units = std::min(units, have / needs[i]);
    items_.try_emplace(ids[i], ItemData{.Id = ids[i], .CurNum = have, .NeedNum = needs[i]});
  }
  return units;
}
