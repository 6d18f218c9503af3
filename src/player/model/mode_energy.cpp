/*
 * Pairs the energy that a competitive mode holds with its maximum from the tables, so that both
 * can be shown as one text. A gauge is a snapshot: each call reads the mode's model anew, and one
 * already handed out does not follow later changes.
 */
#include "player/model/mode_energy.h"

#include "battle/model/raids_model.h"
#include "config/config_extend.h"
#include "core/shown_numbers.h"
#include "mines/model/mine_battle_model.h"
#include "protocol/race_balance.pb.h"
#include "protocol/raid_contest.pb.h"
#include "script/hot_fix.h"

std::string EnergyGauge::Text() const {
  HOTFIX_RETURN(this);
  return FormatShown("{0}/{1}", amount, most);
}

int MaxTournamentEnergy() {
  const bool three_teams = RaidsModel::Instance().IsThreeTeamContest();
  return ConfigExtend::GetInteger(three_teams ? "INIT_3V3_TOURNAMENT" : "INIT_TOKEN_TOURNAMENT");
}

std::optional<EnergyGauge> TournamentEnergy() {
  const auto& state = RaidsModel::Instance().mSCRaidContestInit;
  // Without the server's state the amount is unknown, which must not be mistaken for a gauge that
  // reads 0.
  if (!state) return std::nullopt;
  return EnergyGauge{state->raidcontest().getEnergy(), MaxTournamentEnergy()};
}

std::optional<EnergyGauge> BalanceEnergy() {
  const auto& state = RaidsBalanceModel::Instance().mSCRaceBalanceInit;
  if (!state) return std::nullopt;
  return EnergyGauge{state->racebalance().getEnergy(),
                     ConfigExtend::GetInteger("INIT_TOKEN_BALANCE_MATCH")};
}

EnergyGauge MineEnergy(int team_id) {
  return {MineBattleModel::Instance().GetEnergyByTeamId(team_id),
          ConfigExtend::GetInteger("MINEWAR_ENERGY_MAX_COUNT")};
}
