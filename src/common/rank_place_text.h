// The lettering of a ranking row's place: gold, silver and bronze for the first three places, and
// the plain one for the rest, each a lettering material of the content. Every ranking row letters
// its place through this.
#pragma once

#include <string>

class Label;

struct RankPlaceText {
  // The name of the place's material.
  static std::string MaterialOf(int place);
  static void Apply(Label& text, int place);
};
