// The records that the summon windows are opened with.
#pragma once

#include "engine/base/callback.h"

// Window_Summon, the summon hub.
struct SummonHubParam {
  Action CloseAc;                  // Runs when the player closes the hub with its close button.
  bool IsHomeScreenEnter = false;  // Carried over to the hub that reopens after the gem shop.
  bool NoRequest = false;          // Builds the list from the model, without asking the server.
};
