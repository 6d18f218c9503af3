// Rules that the alliance tables state.
#pragma once

#include <string_view>

#include "engine/base/ptr.h"

struct ConfAllianceBossPos;
struct ConfMonster;

// `permission` is a key of ConfAllianceJurisdiction, such as "Kick". False without either row.
bool RankHasPermission(int rank, std::string_view permission);

// The monster that a titan is; a break in the chain of rows is logged.
Ptr<const ConfMonster> TitanMonster(int titan_id);
// One of the chapter's places for the titan marker, at random.
Ptr<const ConfAllianceBossPos> DrawTitanPlace(int chapter);
