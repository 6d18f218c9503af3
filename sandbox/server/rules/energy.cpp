// Energy comes back a point at a time, whether or not the player is online.
#include <algorithm>
#include <chrono>

#include "config/config_extend.h"
#include "config/tables/conf_human.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

using msg::DHuman;
using namespace std::chrono_literals;

// A tick takes each row of the table through one function, which grants the points earned since a
// stored start time and writes that time back. The row supplies the pace, the cap and the
// accessors of its own start time. Since the count and that timestamp are the only state, time
// spent away is made good at the next tick.
struct Recovery {
  Energy energy;
  std::chrono::milliseconds per_point;
  const char* limit_constant;  // none: the limit is the level's
  int64_t (DHuman::*since)() const;
  void (DHuman::*set_since)(int64_t);
};

constexpr Recovery kRecoveries[] = {
    {kPveEnergy, 10min, nullptr, &DHuman::getAddPveEnergyTime, &DHuman::setAddPveEnergyTime},
    {kRaidEnergy, 1h, "INIT_TOKEN_PVP_PRE", &DHuman::getAddRaidEnergyTime,
     &DHuman::setAddRaidEnergyTime},
    {kBossEnergy, 4h, "INIT_TOKEN_ALLIANCE_BOSS_PRE", &DHuman::getAddBossEnergyTime,
     &DHuman::setAddBossEnergyTime},
    {kTowerEnergy, 1h, "TOWER_ENERGY_MAX_NUM", &DHuman::getAddBabelEnergyTime,
     &DHuman::setAddBabelEnergyTime},
    {kNewTowerEnergy, 1h, "TOWER_ENERGY_MAX_NUM", &DHuman::getAddNewBabelEnergyTime,
     &DHuman::setAddNewBabelEnergyTime},
};

// The start time is 0 while the energy is full, so that a full store saves up nothing.
void Recover(Player& player, const Recovery& recovery) {
  DHuman& human = player.Human();
  const int limit = recovery.limit_constant ? ConfigExtend::GetInteger(recovery.limit_constant)
                                            : ConfHuman::Get(human.getLevel())->pveEnergy;
  const int64_t missing = limit - player.Count(Kind::kEnergy, recovery.energy);
  const int64_t stored = (human.*recovery.since)();
  int64_t since = 0;
  if (missing > 0) {
    // A stored 0 means nothing was recovering, so the first point is timed from this tick.
    since = stored > 0 ? stored : player.Now();
    // The clamp keeps a clock that stepped back from giving a negative grant, and a long absence
    // from passing the limit.
    const int64_t points =
        std::clamp<int64_t>((player.Now() - since) / recovery.per_point.count(), 0, missing);
    if (points > 0) player.Grant({Goods::Energy(recovery.energy, points)});
    // Time short of a whole point is carried over: with 5 points missing at 10 minutes each, 25
    // minutes give 2 points and move the start on by 20, leaving 5 minutes counted.
    since = points < missing ? since + points * recovery.per_point.count() : 0;
  }
  if (since != stored) (human.*recovery.set_since)(since);
}

}  // namespace

void AddEnergyRules(Rules& rules) {
  rules.OnTick([](Player& player) {
    for (const Recovery& recovery : kRecoveries) Recover(player, recovery);
  });
}

}  // namespace sandbox
