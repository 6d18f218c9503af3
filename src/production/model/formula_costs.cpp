#include "production/model/formula_costs.h"

#include "engine/base/numeric.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"

int FormulaCosts::GetRemainItemNum(int itemId) const {
  const auto found = items_.find(itemId);
  return found != items_.end() ? found->second.CurNum : ItemModel::Instance().GetNumByID(itemId);
}

int FormulaCosts::GetRemainTokenNum(const std::string& type) const {
  const auto found = tokens_.find(type);
  return found != tokens_.end() ? found->second.CurNum
                                : PlayerModel::Instance().GetTokForString(type);
}

void FormulaCosts::Shift(int units) {
  for (auto& [id, entry] : items_)
    entry.CurNum = SaturateCast<int>(int64_t{entry.CurNum} + int64_t{units} * entry.NeedNum);
  for (auto& [type, entry] : tokens_)
    entry.CurNum = SaturateCast<int>(int64_t{entry.CurNum} + int64_t{units} * entry.NeedNum);
}
