// What an energy flask refills, and how its use is told to the player wherever it was used.
#pragma once

#include <functional>
#include <optional>

#include "assets/icons/icon_type.h"
#include "player/model/mode_energy.h"

struct ConfItem;

enum RefillItem {
  kPveFlask = 4001,
  kRaidFlask,
  kAllianceBossFlask,
  kMineWarFlask,
  kTowerFlask,
  kTournamentFlask,
  kMythicTitanFlask,
  kBalanceMatchFlask,
  kNewTowerFlask,
};

struct EnergyRefill {
  const char* title;
  const char* info;  // May quote the gauge's maximum as {0}.
  const char* icon;
  std::optional<EnergyGauge> gauge;
  IconType icon_type = IconType::Token;
};

// The energy the item refills, or nothing when it is no energy flask. `mine_team` names the team
// whose energy the mine war's flask refills.
std::optional<EnergyRefill> RefillOf(const ConfItem& item, int mine_team = 0);

// What to run once the server takes the flask: it tells the player what the flask refilled, the
// energy gained beside the energy's token or, where no gain shows yet, the energy's name. Nothing
// for an item that is no energy flask.
std::function<void()> ConfirmRefill(int sn, int mine_team = 0);
