// Fills any record with arbitrary values, by reflection.
#pragma once

#include <cstdint>

#include "protocol/messages_fwd.h"

// Sets each field, at any depth, with probability `share`; a list gets one to three elements.
// Half of the numbers are small, like real ids and kinds, and half come from the whole range.
// The same seed gives the same record.
void FillRandomly(msg_base& message, uint64_t seed, double share = 1.0);

// Which end of its range each field is set to.
enum class Extreme {
  kHighest,  // the largest value, the longest text
  kLowest,   // the most negative value, or zero
  kAwkward,  // -1, a number that is not one, a text of markup and placeholders
};

// Sets every field, at any depth, to that extreme; a list gets several elements.
void FillAtExtreme(msg_base& message, Extreme extreme);
