// The raid arena's state at login: the raid log and the chest.

#include "battle/model/raids_model.h"
#include "protocol/pvp.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {

void AddRaidsRules(Rules& rules) {
  rules.OnNewAccount([](Player& player) {
    player.State<msg::SCPvpBattleBoxUpdate>().setStatus(PvpBoxModel::kFilling);
  });
  rules.OnLogin([](Player& player) {
    player.Send(player.State<msg::SCBattleLogInit>());
    player.Send(player.State<msg::SCPvpBattleBoxUpdate>());
  });
}

}  // namespace sandbox
