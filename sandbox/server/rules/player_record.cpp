// What every login is told besides the player record: statistics, avatars, bans and switches.
#include "sandbox/server/rules/player_record.h"

#include <algorithm>

#include "protocol/player.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/world.h"

namespace sandbox {
namespace {

// Gives each login the switches, the bans and the whole human record, and keeps avatars as a kind
// of goods inside that same record. A granted avatar is stored there first and then pushed with
// it, so the client's copy follows the stored one.
void PushInitialState(Player& player) {
  player.Send(player.GetWorld().State<msg::SCGameSwitchList>());
  player.Send(player.State<msg::SCHumanBaninfoUpdate>());
  msg::SCHumanRecordInit init;
  init.setHumanRecord(player.State<msg::DHumanRecord>());
  player.Send(init);
}

int64_t CountAvatar(Player& player, int sn) {
  return std::ranges::count(player.State<msg::DHumanRecord>().getBuyAvatar(), sn,
                            &msg::DBuyAvatar::getAvatarSn);
}

void GrantAvatar(Player& player, int sn, int64_t /*amount*/) {
  // An avatar is owned once: granting it again changes nothing and sends nothing, and the first
  // own time stays.
  if (CountAvatar(player, sn) > 0) return;
  msg::DBuyAvatar avatar;
  avatar.setAvatarSn(sn);
  avatar.setOwnTime(player.Now());
  player.State<msg::DHumanRecord>().addBuyAvatar(avatar);
  PushRecord(player);
}

}  // namespace

void PushRecord(Player& player) {
  msg::SCHumanRecordUpdate update;
  update.setHumanRecord(player.State<msg::DHumanRecord>());
  player.Send(update);
}

void AddPlayerRecordRules(Rules& rules) {
  rules.OnLogin(PushInitialState, Stage::kSettings);
  // With these two registered, avatars in a goods list are counted and granted through the record.
  rules.Keep(Kind::kAvatar, {.count = CountAvatar, .grant = GrantAvatar});
}

}  // namespace sandbox
