// What the two growth windows of an artifact ask and say on the way to a request, and the show
// that follows a success.
#pragma once

#include <map>
#include <string_view>

#include "artifacts/model/artifact_data.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"

// A cost that the player cannot pay.
inline constexpr Color kShortOfOre{208 / 255.0F, 112 / 255.0F, 109 / 255.0F};

// The questions before chosen material goes, each asked once per press of the button: a check is
// cleared before it looks, and a yes runs `again`, which comes to the next one.
struct SpendChecks {
  void Arm();
  // True when it asked.
  bool Ask(bool has_valuable, std::string_view valuable_key,
           const std::map<int, ArtifactPtr>& chosen, Action again);

  bool checkHaveInhale = false;
  bool checkInAllianceWarDefTeam = false;
  bool checkInMineWarTeam = false;
};
// Says that ore is short, and offers the mine war, where ore is won.
void ShowShortOfOre();
// Plays what `consumed` gave to `grown`, then runs `then`.
void ShowGrowth(const ArtifactPtr& grown, const ArtifactList& consumed, Action then);
