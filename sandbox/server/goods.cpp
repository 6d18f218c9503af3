/*
 * Turns rows of the drop tables into lists of goods, and converts such lists to and from the drop
 * record that messages carry. A roll gathers ranged resources, sure goods and weighted item draws
 * into one list, then merges it so that each kind and sn appears once. Both conversions merge too,
 * so callers may pass or receive lists without caring about duplicates or zero amounts. Nothing
 * here touches a player; the functions only build and return values.
 */
#include "sandbox/server/goods.h"

#include <algorithm>
#include <numeric>

#include "config/tables/conf_drops.h"
#include "config/tables/conf_item_drop.h"
#include "engine/base/random.h"
#include "protocol/common.pb.h"

namespace sandbox {
namespace {

// Both ends are included: the upper bound of Random::Range is exclusive, hence the + 1.
int Between(int min, int max) { return Random::Range(min, max + 1); }

void Append(GoodsList& goods, const GoodsList& more) {
  goods.insert(goods.end(), more.begin(), more.end());
}

// One item of a pool, by weight.
GoodsList DrawItem(const ConfItemDrop& pool) {
  // With rates 50, 30 and 20, a roll of 60 becomes 10 after the first entry and -20 after the
  // second, so the second item is drawn.
  int roll = Random::Range(0, std::reduce(pool.rate.begin(), pool.rate.end()));
  for (size_t i = 0; i < pool.rate.size(); ++i) {
    roll -= pool.rate[i];
    if (roll < 0) return {Goods::Item(pool.itemID.at(i))};
  }
  return {};
}

// `draws` is a number, or the least and the most.
GoodsList DrawItems(int pool_sn, const std::vector<int>& draws) {
  GoodsList items;
  const Ptr<const ConfItemDrop> pool = ConfItemDrop::Get(pool_sn);
  if (!pool || draws.empty()) return items;
  // A single number is both front and back, so {3} always draws three times, while {1, 4} draws
  // one to four times. Draws are independent and may repeat an item.
  for (int left = Between(draws.front(), draws.back()); left > 0; --left) {
    Append(items, DrawItem(*pool));
  }
  return items;
}

// Without empty entries, and with like goods added up.
GoodsList Merged(const GoodsList& goods) {
  GoodsList merged;
  for (const Goods& each : goods) {
    if (each.amount == 0) continue;
    // Searching the result keeps goods in the order they first appeared.
    const auto like = std::ranges::find_if(
        merged, [&](const Goods& other) { return other.kind == each.kind && other.sn == each.sn; });
    if (like == merged.end()) {
      merged.push_back(each);
    } else {
      like->amount += each.amount;
    }
  }
  return merged;
}

void ShowResource(msg::DDropInfo& drop, int sn, int amount) {
  switch (sn) {
    case kGems: return drop.setDiamond(amount);
    case kFood: return drop.setFood(amount);
    case kIron: return drop.setIron(amount);
    case kRecruits: return drop.setFarmer(amount);
    case kOre: return drop.setMine(amount);
    // Vouchers end up here: the record has no field for them, so they are not shown.
    default: return;
  }
}

}  // namespace

GoodsList Zip(Kind kind, const std::vector<int>& sns, const std::vector<int>& amounts) {
  GoodsList goods;
  for (size_t i = 0; i < sns.size(); ++i) {
    // For sns {7, 8, 9} and amounts {5}, the amounts become 5, 1 and 1; surplus amounts are
    // ignored.
    goods.push_back({kind, sns[i], i < amounts.size() ? amounts[i] : 1});
  }
  return goods;
}

GoodsList RollDrop(int drop_sn) {
  const ConfDrops& row = *ConfDrops::Get(drop_sn);
  GoodsList goods = {
      Goods::Gems(Between(row.gemMin, row.gemMax)),
      Goods::Food(Between(row.foodMin, row.foodMax)),
      Goods::Iron(Between(row.ironMin, row.ironMax)),
      Goods::Recruits(Between(row.farmerMin, row.farmerMax)),
      Goods::Ore(Between(row.aetherOreMin, row.aetherOreMax)),
      Goods::Exp(row.exp),
  };
  Append(goods, Zip(Kind::kItem, row.sureItem, row.itemNum));
  Append(goods, Zip(Kind::kHero, row.sureHero, row.sureHeroNum));
  Append(goods, Zip(Kind::kTroop, row.sureTroop, row.sureTroopNum));
  Append(goods, Zip(Kind::kArtifact, row.sureArtifact, row.sureArtifactNum));
  Append(goods, DrawItems(row.item1DropID, row.item1Num));
  Append(goods, DrawItems(row.item2DropID, row.item2Num));
  Append(goods, DrawItems(row.item3DropID, row.item3Num));
  Append(goods, DrawItems(row.item4DropID, row.item4Num));
  Append(goods, DrawItems(row.item5DropID, row.item5Num));
  // Clears the resources that rolled 0 and joins an item drawn from several pools with its sure
  // copies.
  return Merged(goods);
}

msg::DDropInfo ToDropInfo(const GoodsList& goods) {
  msg::DDropInfo drop;
  // Merging must come first, because the setters overwrite: two entries of gems would otherwise
  // show only the last.
  for (const Goods& each : Merged(goods)) {
    const int amount = static_cast<int>(std::min<int64_t>(each.amount, INT32_MAX));
    if (each.kind == Kind::kResource) {
      ShowResource(drop, each.sn, amount);
    } else if (each.kind == Kind::kExp) {
      drop.setExp(amount);
    } else if (each.kind != Kind::kEnergy) {
      msg::DBonus bonus;
      bonus.setType(static_cast<int>(each.kind));
      bonus.setAmountType(each.sn);
      bonus.setAmount(amount);
      drop.addBonus(bonus);
    }
  }
  return drop;
}

GoodsList ToGoods(const msg::DDropInfo& drop) {
  GoodsList goods = {
      Goods::Gems(drop.getDiamond()),    Goods::Food(drop.getFood()), Goods::Iron(drop.getIron()),
      Goods::Recruits(drop.getFarmer()), Goods::Ore(drop.getMine()),  Goods::Exp(drop.getExp()),
  };
  for (const msg::DBonus& bonus : drop.getBonus()) {
    goods.push_back({static_cast<Kind>(bonus.getType()), bonus.getAmountType(), bonus.getAmount()});
  }
  // Fields left at 0 became empty entries above, which go here.
  return Merged(goods);
}

}  // namespace sandbox
