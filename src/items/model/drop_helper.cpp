/*
 * Turns one row of the drop table either into display lines with icons or into a protocol record.
 * Both forms take their sure goods from SureGoods, so they agree on ids and amounts; they differ
 * in which resources and kinds they let through. The two record builders share ToRecord and pass
 * it their own test for amounts.
 */
#include "items/model/drop_helper.h"

#include "assets/update/game_resource_id.h"
#include "config/tables/conf_drops.h"
#include "items/model/reward.h"
#include "script/hot_fix.h"

namespace {

// Goods come out grouped by kind, in the order of the calls below, and keep the table's order
// within a kind.
RewardEntries SureGoods(const ConfDrops& row) {
  RewardEntries goods;
  const auto add = [&](int type, const std::vector<int>& ids, const std::vector<int>& amounts) {
    for (size_t i = 0; i < ids.size(); ++i) {
      // The id list sets the length: ids {7, 8} with amounts {3} give 3 of item 7 and 1 of item 8,
      // while surplus amounts are ignored.
      goods.push_back({type, ids[i], i < amounts.size() ? amounts[i] : 1});
    }
  };
  add(RewardKind::kItem, row.sureItem, row.itemNum);
  add(RewardKind::kHero, row.sureHero, row.sureHeroNum);
  add(RewardKind::kTroop, row.sureTroop, row.sureTroopNum);
  // Avatars have no amount column, so the empty list makes each count once.
  add(RewardKind::kAvatar, row.avatarDrop, {});
  add(RewardKind::kArtifact, row.sureArtifact, row.sureArtifactNum);
  return goods;
}

// `counts` decides only which resource fields are set; the sure goods are added whatever their
// amount.
msg::DDropInfo ToRecord(const ConfDrops& row, bool (*counts)(int amount)) {
  msg::DDropInfo drop;
  if (counts(row.gemMax)) drop.setDiamond(row.gemMax);
  if (counts(row.exp)) drop.setExp(row.exp);
  if (counts(row.foodMax)) drop.setFood(row.foodMax);
  if (counts(row.ironMax)) drop.setIron(row.ironMax);
  if (counts(row.farmerMax)) drop.setFarmer(row.farmerMax);
  for (const auto& [type, id, num] : SureGoods(row)) {
    msg::DBonus bonus;
    bonus.setType(type);
    bonus.setAmountType(id);
    bonus.setAmount(num);
    drop.addBonus(bonus);
  }
  return drop;
}

// None is the signal to leave a kind out of the display lines, which is how artifacts drop out
// there.
IconType RequirementIcon(int type) {
  switch (type) {
    case RewardKind::kItem: return IconType::Item;
    case RewardKind::kHero: return IconType::HeroIcon;
    case RewardKind::kTroop: return IconType::TroopsIcon;
    case RewardKind::kAvatar: return IconType::HeroPhoto;
    default: return IconType::None;
  }
}

}  // namespace

std::vector<ReqBaseData> DropHelper::GetReqBaseDatas(int sn) {
  HOTFIX_RETURN(nullptr, sn);
  const auto row = ConfDrops::Get(sn);
  if (!row) return {};
  const std::pair<int, int> tokens[] = {{GameResourceID::GEM, row->gemMax},
                                        {GameResourceID::FOOD, row->foodMax},
                                        {GameResourceID::IRON, row->ironMax},
                                        {GameResourceID::HUMAN, row->farmerMax},
                                        {GameResourceID::EXP, row->exp}};
  std::vector<ReqBaseData> lines;
  for (const auto& [id, amount] : tokens) {
    if (amount != 0) lines.emplace_back(id, amount, IconType::Token);
  }
  for (const auto& [type, id, num] : SureGoods(*row)) {
    const IconType icon = RequirementIcon(type);
    if (icon != IconType::None) lines.emplace_back(id, num, icon);
  }
  return lines;
}

std::optional<msg::DDropInfo> DropHelper::GetDropInfo(int dropId) {
  HOTFIX_RETURN(nullptr, dropId);
  const auto row = ConfDrops::Get(dropId);
  if (!row) return std::nullopt;
  msg::DDropInfo drop = ToRecord(*row, [](int amount) { return amount > 0; });
  // Ore is set here and not in ToRecord, because GetDDropInfo shares that function and must not
  // report it.
  if (row->aetherOreMax > 0) drop.setMine(row->aetherOreMax);
  return drop;
}

msg::DDropInfo DropHelper::GetDDropInfo(int sn) {
  HOTFIX_RETURN(nullptr, sn);
  const auto row = ConfDrops::Get(sn);
  return row ? ToRecord(*row, [](int amount) { return amount != 0; }) : msg::DDropInfo();
}
