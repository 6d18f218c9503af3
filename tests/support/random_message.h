// Fills any record with arbitrary values, by reflection.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/messages_fwd.h"

// Sets each field, at any depth, with probability `share`; a list gets one to three elements.
// Half of the numbers are small, like real ids and kinds, and half come from the whole range.
// The same seed gives the same record.
void FillRandomly(msg_base& message, uint64_t seed, double share = 1.0);

// Then makes the lists at the top of the message as long as the whole may be when it encodes to at
// most `bytes`, each list taking an equal share. Elements are as short as they can be and still
// distinct: numbers and texts count up from 1, and so do the numbers and texts of records, which
// hold no lists or records.
void LengthenLists(msg_base& message, uint64_t seed, size_t bytes);

// Which end of its range each field is set to.
enum class Extreme {
  kHighest,     // the largest value, the longest text
  kLowest,      // the most negative value, or zero
  kAwkward,     // -1, a number that is not one, a text of markup and placeholders
  kRoundsPast,  // integers at their largest, and floats that round just past an integer's range
};

// Sets every field, at any depth, to that extreme; a list gets several elements.
void FillAtExtreme(msg_base& message, Extreme extreme);
