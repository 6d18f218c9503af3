// The mine war of a new account: one idle team and an empty mine car.

#include "battle/model/team_type.h"
#include "config/config_extend.h"
#include "mines/model/mine_battle_model.h"
#include "protocol/mines.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

void OpenMineWar(Player& player) {
  msg::DMineTeamInfo team;
  team.setTeamId(TeamType::MineWarFirstTeam);
  team.setEnergy(ConfigExtend::GetInteger("MINEWAR_ENERGY_MAX_COUNT"));
  msg::DMineCarInfo car;
  car.setStoreNumTime(player.Now());

  msg::SCMineInit& war = player.State<msg::SCMineInit>();
  war.addWarInfos(team);
  war.setCarInfo(car);
  war.setSortType(MineInfoSortType::Power);
  war.setActiveLevel(1);
  war.setMaxLevel(1);
}

}  // namespace

void AddMinesRules(Rules& rules) {
  rules.OnNewAccount(OpenMineWar);
  rules.OnLogin([](Player& player) { player.Send(player.State<msg::SCMineInit>()); });
}

}  // namespace sandbox
