// The server's switches, which the client reads at login.
#pragma once

#include <algorithm>
#include <string_view>

#include "protocol/system.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/world.h"

namespace sandbox {

// Gives a switch its value for every player, once: a switch already in the list keeps its own.
inline void SetSwitch(Player& player, std::string_view key, std::string_view value) {
  auto& list = player.GetWorld().State<msg::SCGameSwitchList>();
  if (std::ranges::any_of(list.switchs(),
                          [&](const auto& each) { return each.switchkey() == key; }))
    return;
  msg::DGameSwitch& added = *list.add_switchs();
  added.setSwitchKey(std::string(key));
  added.setSwitchValue(std::string(value));
}

inline void TurnSwitchOn(Player& player, std::string_view key) { SetSwitch(player, key, "1"); }

}  // namespace sandbox
