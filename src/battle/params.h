// What the team editor is opened with.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/payload.h"

struct EditTeamParamMain {
  int OpenEditTeamType = 0;
  int CombatLevelsID = 0;  // The level that the team is being made ready for.
  int teamId = 0;
  bool isFillItem = false;
  Payload Data = {};
};

// For Window_BuyBattleItem: one shop row of battle items, bought for gems.
struct BuyBattleItemParam {
  int Sn = 0;       // ConfShop
  int ItemSn = 0;   // ConfItem
  int NeedGem = 0;  // For one.
  Action ShopAc;    // Leads to the gems when there are too few.
};
