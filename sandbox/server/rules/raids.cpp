// The raid arena's state at login: the raid log and the chest.

#include "sandbox/server/rules/raids.h"

#include "battle/model/raids_model.h"
#include "protocol/artifacts.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/player.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/world.h"

namespace sandbox {

Player& AddRival(Player& like, const std::string& name, int medals) {
  Player& rival = like.GetWorld().AddPlayer();
  rival.Human() = like.Human();
  rival.Human().setId(rival.Id());
  rival.Human().setName(name);
  rival.Human().setMedal(medals);
  rival.State<msg::SCHeroInit>() = like.State<msg::SCHeroInit>();
  rival.State<msg::SCTroopInit>() = like.State<msg::SCTroopInit>();
  rival.State<msg::SCEquipmentInit>() = like.State<msg::SCEquipmentInit>();
  rival.State<msg::SCTeamUpdate>() = like.State<msg::SCTeamUpdate>();
  return rival;
}

namespace {

constexpr int64_t kBoxRestMillis = 4 * 3600 * 1000;  // before a claimed chest fills again

msg::SCOpenPvpBattleBox OpenBox(Player& player, const msg::CSOpenPvpBattleBox&) {
  msg::SCOpenPvpBattleBox reply;
  reply.setResult(false);
  player.IfRefused(reply);
  auto& box = player.State<msg::SCPvpBattleBoxUpdate>();
  Require(box.getStatus() == PvpBoxModel::kReady, "the chest is not full");
  reply.setResult(true);
  reply.setDropInfo(player.Grant({Goods::Gems(50), Goods::Food(2000), Goods::Iron(1000)}));
  box.setStatus(PvpBoxModel::kWaiting);
  box.setProgress(0);
  box.setTriggerTime(player.Now() + kBoxRestMillis);
  player.Send(box);
  return reply;
}

}  // namespace

void AddRaidsRules(Rules& rules) {
  rules.On(OpenBox);
  rules.OnNewAccount([](Player& player) {
    player.State<msg::SCPvpBattleBoxUpdate>().setStatus(PvpBoxModel::kFilling);
  });
  rules.OnLogin([](Player& player) {
    player.Send(player.State<msg::SCBattleLogInit>());
    player.Send(player.State<msg::SCPvpBattleBoxUpdate>());
  });
}

}  // namespace sandbox
