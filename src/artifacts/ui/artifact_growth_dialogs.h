// What the two growth windows of an artifact ask and say on the way to a request, and the show
// that follows a success.
#pragma once

#include <string_view>

#include "artifacts/model/artifact_data.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"

// A cost that the player cannot pay.
inline constexpr Color kShortOfOre{208 / 255.0F, 112 / 255.0F, 109 / 255.0F};

// The red confirmation before precious material goes; `go_on` runs on yes.
void AskToSpendValuables(std::string_view info_key, Action go_on);
// Says that ore is short, and offers the mine war, where ore is won.
void ShowShortOfOre();
// Plays what `consumed` gave to `grown`, then runs `then`.
void ShowGrowth(const ArtifactPtr& grown, const ArtifactList& consumed, Action then);
