// The server's switches, which the client reads at login.
#pragma once

#include <algorithm>
#include <string_view>

#include "protocol/system.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/world.h"

namespace sandbox {

// Turns a switch on for every player, once.
inline void TurnSwitchOn(Player& player, std::string_view key) {
  auto& list = player.GetWorld().State<msg::SCGameSwitchList>();
  if (std::ranges::any_of(list.switchs(),
                          [&](const auto& each) { return each.switchkey() == key; }))
    return;
  msg::DGameSwitch& added = *list.add_switchs();
  added.setSwitchKey(std::string(key));
  added.setSwitchValue("1");
}

}  // namespace sandbox
