// The lettering of a ranking row's place: gold, silver and bronze for the first three places, and
// the plain one for the rest. Every ranking row letters its place through this.
#pragma once

class Label;

struct RankPlaceText {
  static void Apply(Label& text, int place);
};
