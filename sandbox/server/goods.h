// Anything a player can be given or charged.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/messages_fwd.h"

namespace sandbox {

// Numbered as DBonus.type, but for energy, which no reward shows.
enum class Kind {
  kResource = 1,
  kItem = 2,
  kHero = 3,
  kTroop = 4,
  kAvatar = 5,
  kArtifact = 6,
  kExp = 101,
  kEnergy = 1000,
};

// Rows of the resource table, and the voucher, which has none.
enum Resource { kGems = 1, kFood = 2, kIron = 3, kRecruits = 4, kOre = 6, kVouchers = 1000 };
enum Energy { kPveEnergy, kRaidEnergy, kBossEnergy, kTowerEnergy, kNewTowerEnergy };

struct Goods {
  static Goods Gems(int64_t amount) { return {Kind::kResource, kGems, amount}; }
  static Goods Food(int64_t amount) { return {Kind::kResource, kFood, amount}; }
  static Goods Iron(int64_t amount) { return {Kind::kResource, kIron, amount}; }
  static Goods Recruits(int64_t amount) { return {Kind::kResource, kRecruits, amount}; }
  static Goods Ore(int64_t amount) { return {Kind::kResource, kOre, amount}; }
  static Goods Vouchers(int64_t amount) { return {Kind::kResource, kVouchers, amount}; }
  static Goods Exp(int64_t amount) { return {Kind::kExp, 0, amount}; }
  static Goods Energy(enum Energy which, int64_t amount) { return {Kind::kEnergy, which, amount}; }
  static Goods Item(int sn, int64_t amount = 1) { return {Kind::kItem, sn, amount}; }
  static Goods Hero(int sn, int64_t amount = 1) { return {Kind::kHero, sn, amount}; }
  static Goods Troop(int sn, int64_t amount = 1) { return {Kind::kTroop, sn, amount}; }
  static Goods Artifact(int sn, int64_t amount = 1) { return {Kind::kArtifact, sn, amount}; }
  static Goods Avatar(int sn) { return {Kind::kAvatar, sn, 1}; }

  Kind kind;
  int sn;
  int64_t amount;
};

using GoodsList = std::vector<Goods>;

// Pairs two list columns of a table row. A missing amount is 1.
GoodsList Zip(Kind kind, const std::vector<int>& sns, const std::vector<int>& amounts);

// Rolls a row of the drop table: its resources, its sure goods and its item draws.
GoodsList RollDrop(int drop_sn);

// Resources and experience go into the record's own fields, the rest into its list.
msg::DDropInfo ToDropInfo(const GoodsList& goods);
GoodsList ToGoods(const msg::DDropInfo& drop);

}  // namespace sandbox
