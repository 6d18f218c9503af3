// One kind of item with a count: an entry of the bag, or a record made to show an item.
#pragma once

#include <memory>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfItem;

// Values of ConfItem.type.
struct ItemCategory {
  static constexpr int kBattle = 1;
  static constexpr int kMaterial = 3;
  static constexpr int kUsable = 5;
  static constexpr int kSummonToken = 9;
  static constexpr int kCoin = 10;
  static constexpr int kTicket = 12;
};

// Values of ConfItem.useType.
struct ItemUseType {
  static constexpr int kPveEnergy = 3;
  static constexpr int kRaidEnergy = 4;
  static constexpr int kBossEnergy = 5;
  static constexpr int kFood = 8;
  static constexpr int kIron = 9;
  static constexpr int kResourceBoost = 10;
  static constexpr int kFoodOutput = 17;  // Some hours of a farm's output.
  static constexpr int kIronOutput = 18;
  static constexpr int kMineEnergy = 19;
  static constexpr int kTournamentEnergy = 20;  // One more attack each.
  static constexpr int kTowerEnergy = 24;
  static constexpr int kHeroLevelUp = 28;
  static constexpr int kHeroAscension = 29;
  static constexpr int kTalentOrbPouch = 30;
  static constexpr int kTalentOrb = 31;
};

struct ItemData {
  void InitData(const msg::DItemInfo& info);
  // For display; ID stays 0.
  void InitDataBySn(int sn, int num);
  void ClearNewState();

  bool Is(int category, int use_type) const;

  std::shared_ptr<const msg::DItemInfo> DItemInfo;
  Ptr<const ::ConfItem> ConfItem;
  int ID = 0;
  int Num = 0;
  int CanFittingNum = 0;  // How many of them a team takes into battle.
  bool IsNew = false;
  int NewAmount = 0;
};

using ItemPtr = std::shared_ptr<ItemData>;
