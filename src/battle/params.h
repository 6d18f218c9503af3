// What the team editor is opened with.
#pragma once

#include "core/payload.h"

struct EditTeamParamMain {
  int OpenEditTeamType = 0;
  int CombatLevelsID = 0;  // The level that the team is being made ready for.
  int teamId = 0;
  bool isFillItem = false;
  Payload Data = {};
};
