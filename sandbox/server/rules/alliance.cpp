// A player's alliance is kept as the push that describes it; a new account is in none.

#include "protocol/league.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {

void AddAllianceRules(Rules& rules) {
  rules.OnLogin([](Player& player) { player.Send(player.State<msg::SCLeagueInit>()); });
}

}  // namespace sandbox
