// The count steppers of the game's sheets: a number between a "-" and a "+". A grey "-" still
// answers a tap, as every grey button does, with why it takes nothing away.
#pragma once

struct CountStepper {
  // The count stands at its least, one.
  static void SayAtLeastOne();
};
