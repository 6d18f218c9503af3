// Rules that the home city's and the player's tables state.
#pragma once

#include "engine/base/ptr.h"

struct ConfAddTeam;

// How many buildings of a kind (an eBuildingType value) may stand; 0 when the table is silent.
int BuildingLimit(int stronghold_level, int kind);
int TopStrongholdLevel();
// The first stronghold level at which more than `count` buildings of that kind may stand; 0 when
// none allows so many.
int StrongholdLevelAllowing(int kind, int count);
// The first level whose highest open area is exactly `area`; 1 when there is none.
int StrongholdLevelOpening(int area);
// A watchtower rate with the bonus of that many completed outposts.
int WithOutpostBonus(int per_hour, int outposts);

// The row that prices the next extra team; the last one once all are bought.
Ptr<const ConfAddTeam> NextExtraTeamRow(int purchases);
