#include "player/model/mode_energy.h"

#include "config/config_extend.h"

std::string EnergyGauge::Text() const { return fmt::format("{}/{}", amount, most); }

int MaxTournamentEnergy() {
  // TODO(battle): "INIT_3V3_TOURNAMENT" while the raid contest's model is 3
  return ConfigExtend::GetInteger("INIT_TOKEN_TOURNAMENT");
}

std::optional<EnergyGauge> TournamentEnergy() {
  // TODO(battle): raidContest.energy of RaidsModel's mSCRaidContestInit
  return std::nullopt;
}

std::optional<EnergyGauge> BalanceEnergy() {
  // TODO(battle): raceBalance.energy of mSCRaceBalanceInit, out of "INIT_TOKEN_BALANCE_MATCH"
  return std::nullopt;
}

EnergyGauge MineEnergy(int /*team_id*/) {
  // TODO(mines): MineBattleModel's GetEnergyByTeamId
  return {0, ConfigExtend::GetInteger("MINEWAR_ENERGY_MAX_COUNT")};
}
