// Fills any record with arbitrary values, by reflection.
#pragma once

#include <cstdint>

#include "protocol/messages_fwd.h"

// Sets each field, at any depth, with probability `share`; a list gets one to three elements.
// Half of the numbers are small, like real ids and kinds, and half come from the whole range.
// The same seed gives the same record.
void FillRandomly(msg_base& message, uint64_t seed, double share = 1.0);
