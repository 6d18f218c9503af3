// The records that the summon windows are opened with.
#pragma once

#include "engine/base/callback.h"

// Window_Summon, the summon hub.
struct SummonHubParam {
  Action CloseAc;                  // Runs when the player closes the hub with its close button.
  bool IsHomeScreenEnter = false;  // Carried over to the hub that reopens after the gem shop.
  bool NoRequest = false;          // Builds the list from the model, without asking the server.
};

#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"

struct ConfSummonGroups;
enum class OpenHeroInfoType;

// Window_SummonOptionalHeros, the hero picker of one slot of the pick-your-own pool.
struct SummonOptionalHerosParam {
  int pos_Index = 0;
  int summonIndex = 0;  // Of the pool in the model's list.
  HeroPtr heroData;     // The slot's hero; empty for an empty slot.
  Ptr<const ConfSummonGroups> confSummonGroups;
  ::OpenHeroInfoType OpenHeroInfoType{};
};
