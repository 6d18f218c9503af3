/*
 * Works out which resource items the player spends to cover a shortage, and how many gems the rest
 * costs. Gather comes first, as it sets the resource and the lack that the other steps rely on.
 * DataCollation then proposes a choice, Step changes it by hand, and the sums, the gem price and
 * the list for the server are all read from that same choice.
 */
#include "home/model/item_payment.h"

#include <algorithm>

#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

void ItemPayment::Gather(Ptr<const ConfGameResource> resource, int64_t lack) {
  HOTFIX(this, resource, lack);
  resource_ = resource;
  lack_ = lack;
  items_.clear();
  for (const ItemPtr& item : ItemModel::Instance().GetAllValues()) {
    if (item->Num > 0 && item->Is(resource->type, resource->useType)) items_.push_back(item);
  }
  // Sorted downwards by star and then by order. DataCollation follows this list, so items with
  // more stars are spent first.
  std::ranges::stable_sort(items_, std::greater(), [](const ItemPtr& item) {
    return std::pair(item->ConfItem->star, item->ConfItem->order);
  });
  // An earlier choice survives a new Gather, but is cut to what the player still owns: 5 chosen
  // with 3 left becomes 3.
  for (auto& [sn, count] : chosen_) count = std::min(count, ItemModel::Instance().GetNumByID(sn));
}

void ItemPayment::DataCollation() {
  HOTFIX(this);
  chosen_.clear();
  int64_t missing = lack_;
  for (const ItemPtr& item : items_) {
    const int64_t each = item->ConfItem->addNum;
    // An item that adds nothing is passed over, which also keeps the division below from dividing
    // by zero.
    if (missing <= 0 || each <= 0) continue;
    // Rounds up, so the last item may overshoot. A lack of 250 with items of 100 takes 3 and
    // leaves -50, which ends the choosing; with only 2 owned, 50 is left for the next item.
    const int64_t count = std::min<int64_t>(item->Num, (missing + each - 1) / each);
    chosen_.push_back({item->ConfItem->sn, static_cast<int>(count)});
    missing -= count * each;
  }
}

void ItemPayment::Step(const ItemData& item, int step) {
  HOTFIX(this, item, step);
  const int sn = item.ConfItem->sn;
  const int count = CountOf(sn) + step;
  // A step that leaves the range is ignored as a whole, not shortened: at 8 of 10, a step of 5
  // changes nothing.
  if (count < 0 || count > item.Num) return;
  const auto use = std::ranges::find(chosen_, sn, &ItemUse::sn);
  if (use == chosen_.end()) return chosen_.push_back({sn, count});
  use->count = count;
}

int ItemPayment::CountOf(int sn) const {
  HOTFIX_RETURN(this, sn);
  const auto use = std::ranges::find(chosen_, sn, &ItemUse::sn);
  return use == chosen_.end() ? 0 : use->count;
}

ItemUses ItemPayment::Uses() const {
  HOTFIX_RETURN(this);
  ItemUses uses = chosen_;
  // Step and Gather can leave entries with a count of 0, which have no place in a request. They
  // are removed from the copy, not from the choice.
  std::erase_if(uses, [](const ItemUse& use) { return use.count == 0; });
  return uses;
}

int64_t ItemPayment::RemainSum() const {
  HOTFIX_RETURN(this);
  int64_t sum = 0;
  // Widened before multiplying, so that a large count of large items does not overflow int.
  for (const auto& [sn, count] : chosen_) sum += int64_t{count} * ConfItem::Get(sn)->addNum;
  return sum;
}

int ItemPayment::GetNeedGem() const {
  HOTFIX_RETURN(this);
  const PlayerModel& player = PlayerModel::Instance();
  // Gems are asked only for what the chosen items leave open, so each Step changes the price.
  const int64_t missing = lack_ - RemainSum();
  if (resource_->resType == TokenType::Food) {
    return PlayerModel::GetLackTokForGem(missing, player.TableFood);
  }
  if (resource_->resType != TokenType::Mineral) return 0;
  return PlayerModel::GetLackTokForGem(missing, player.TableIron);
}

int64_t ItemPayment::GetUpperLimit() const {
  HOTFIX_RETURN(this);
  const PlayerModel& player = PlayerModel::Instance();
  if (resource_->resType == TokenType::Food) return player.Max_Food();
  return resource_->resType == TokenType::Mineral ? player.Max_Mineral() : 0;
}

bool ItemPayment::IsCovered() const {
  HOTFIX_RETURN(this);
  return RemainSum() >= lack_;
}
