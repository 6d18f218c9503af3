// The records that the windows of the home city are opened with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "home/model/building_types.h"
#include "home/model/exchange.h"

struct ConfBuilding;

struct ConstrustListParam {
  int BuildingId = 0;  // The slot to build on.
  ::eBuildingGrid eBuildingGrid = ::eBuildingGrid::Resource;
};

// For the upgrade window and the info window.
struct BuildingParam {
  ::eBuildingType eBuildingType = ::eBuildingType::None;
  Ptr<const ::ConfBuilding> ConfBuilding;  // Of its present level.
  int BuildingID = 0;
};

struct BuildingConvertParam {
  BuildingRecord BuildingData;
};

struct BuildQueueNotEnoughParam {
  int NeedTokNum = 0;
  int BuildingId = 0;
  int EndTime = 0;
  Action NotarizeAc;
};

// For Window_TwiceTokenConfirmForConstrust; CanPayOrOfferExchange fills it in.
struct PayWithItemsParam {
  int ConfGameResourceSn = 0;
  int NeedGemNum = 0;  // The price of the whole shortfall.
  // Of that, the price of a second resource that is short as well, which no item here covers.
  int OtherGemNum = 0;
  int NeedTokenNum = 0;  // What the action costs.
  int64_t LackTokenNum = 0;
  Action ac2;  // Runs when the shop that the window leads to is closed.
  ::Callback<void(const ItemUses&)> Callback;
  bool resetSelectdata = false;  // Keeps the selection, when the window reopens itself.
};

struct ResourceLimitParam {
  std::string TokenType;
};
