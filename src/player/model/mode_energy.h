// The energies that the competitive modes keep in their own states.
#pragma once

#include <optional>
#include <string>

struct EnergyGauge {
  std::string Text() const;

  int amount = 0;
  int most = 0;
};

int MaxTournamentEnergy();
// Each is empty until the server has sent the mode's state.
std::optional<EnergyGauge> TournamentEnergy();
std::optional<EnergyGauge> BalanceEnergy();
EnergyGauge MineEnergy(int team_id);
