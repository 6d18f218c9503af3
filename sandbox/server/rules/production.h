// The production buildings, which research formulas and then make things of them, one unit after
// another: the forge and the hunter lodge make items, the training ground heroes and the artifact
// furnace artifacts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/messages_fwd.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// What one unit of a formula costs: items, and resources with their amounts.
struct UnitCost {
  GoodsList items;
  std::vector<std::pair<int, int>> resources;
};

// Milliseconds until then, and at least 0.
int64_t LeftOf(const Player& player, int64_t ends_at);
// The gems that finish a job of `units` units now, as the client prices it.
int GemsToFinish(Player& player, int64_t ends_at, int unit_seconds, int unit_gems, int64_t units);
void PayUnits(Player& player, const UnitCost& cost, int64_t count, Shortfall shortfall);
void RefundUnits(Player& player, const UnitCost& cost, int64_t count);
// An SCBuildingTimer of type 1 (research) or 2 (production).
void SendTimer(Player& player, int building_id, int type, int sn, int64_t ends_at);

// ---- For the stored snapshots of the forge and the training ground, whose job fields are named
// alike. They hold the times at which the research and the queue end in place of the times left.

template <class Snapshot>
void SendTimer(Player& player, const Snapshot& stored, int type) {
  const bool research = type == 1;
  SendTimer(player, stored.getBuilding()->getBuildingId(), type,
            research ? stored.getResearchId() : stored.getBuildId(),
            research ? stored.getResearchLeftTime() : stored.getLeftTime());
}

// What the client knows: times left. Later changes go out as timers and pushes, which the client
// applies to this snapshot.
template <class Snapshot>
Snapshot TimesLeft(const Player& player, const Snapshot& stored) {
  Snapshot snapshot = stored;
  snapshot.setResearchLeftTime(
      stored.getResearchId() > 0 ? LeftOf(player, stored.getResearchLeftTime()) : 0);
  snapshot.setLeftTime(stored.getBuildId() > 0 ? LeftOf(player, stored.getLeftTime()) : 0);
  return snapshot;
}

// Whether its research ran out just now; the caller tells the client so.
template <class Snapshot>
bool EndResearchIfDue(Player& player, Snapshot& stored) {
  if (stored.getResearchId() <= 0 || stored.getResearchLeftTime() <= 0 ||
      stored.getResearchLeftTime() > player.Now())
    return false;
  stored.setResearchLeftTime(player.Now());
  SendTimer(player, stored, 1);
  return true;
}

// The units that have finished since, which leave the queue.
template <class Snapshot>
int64_t TakeFinishedUnits(Player& player, Snapshot& stored, int64_t& queued, int unit_seconds) {
  if (stored.getBuildId() <= 0 || queued <= 0) return 0;
  const int64_t unit = int64_t{std::max(unit_seconds, 1)} * 1000;
  const int64_t remaining = (LeftOf(player, stored.getLeftTime()) + unit - 1) / unit;
  const int64_t finished = queued - remaining;
  if (finished <= 0) return 0;
  queued = remaining;
  return finished;
}

// Pays for more units or gives back fewer, and moves the end. False when the queue is now empty.
template <class Snapshot>
bool ChangeQueue(Player& player, Snapshot& stored, int64_t& queued, int64_t count, int unit_seconds,
                 const UnitCost& cost) {
  Require(stored.getBuildId() > 0 && queued > 0, "nothing is produced");
  Require(count >= 0, "a negative count");
  const int64_t change = count - queued;
  if (change > 0) {
    PayUnits(player, cost, change, Shortfall::kRefuse);
  } else {
    RefundUnits(player, cost, -change);
  }
  queued = count;
  stored.setLeftTime(
      count == 0 ? 0 : stored.getLeftTime() + change * int64_t{std::max(unit_seconds, 1)} * 1000);
  return count > 0;
}

// A research that runs, or a production: the gems that finish it are charged, and it ends now.
template <class Snapshot>
void FinishResearchWithGems(Player& player, Snapshot& stored, int unit_seconds, int unit_gems) {
  Require(stored.getResearchId() > 0 && LeftOf(player, stored.getResearchLeftTime()) > 0,
          "no research runs");
  player.Charge({Goods::Gems(
      GemsToFinish(player, stored.getResearchLeftTime(), unit_seconds, unit_gems, 1))});
  stored.setResearchLeftTime(player.Now());
}
template <class Snapshot>
void FinishProductionWithGems(Player& player, Snapshot& stored, int64_t queued, int unit_seconds,
                              int unit_gems) {
  Require(stored.getBuildId() > 0 && queued > 0 && LeftOf(player, stored.getLeftTime()) > 0,
          "nothing is produced");
  player.Charge(
      {Goods::Gems(GemsToFinish(player, stored.getLeftTime(), unit_seconds, unit_gems, queued))});
  stored.setLeftTime(player.Now());
}

// A drawn research is known at every building of the kind from now on, and ends wherever it ran.
template <class Buildings, class IsKind, class StateOfFn>
void UnlockAtEach(Player& player, const Buildings& buildings, int sn, IsKind is_kind,
                  StateOfFn state_of) {
  for (const auto& building : buildings) {
    if (!is_kind(building)) continue;
    auto& each = state_of(player, building);
    if (each.getResearchId() == sn) {
      each.setResearchId(0);
      each.setResearchLeftTime(0);
    }
    if (std::ranges::count(each.getUnlockIds(), sn) == 0) each.addUnlockIds(sn);
  }
}

// Each checks, charges, starts the job and pushes the building's new state.
void ResearchFormula(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void ProduceFormula(Player& player, int building_id, int formula_sn, int count,
                    Shortfall shortfall);
// The same at the training ground, whose functions are in training.cpp.
void ResearchTraining(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void TrainHeroes(Player& player, int building_id, int formula_sn, int count, Shortfall shortfall);
// The same at the artifact furnace, in furnace.cpp.
void ResearchFurnace(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void ProduceArtifacts(Player& player, int building_id, int formula_sn, int count,
                      Shortfall shortfall);

// The alchemy lab, in alchemy.cpp. Its research and its finishing go by the forge's requests.
bool IsAlchemyLab(const msg::DCommonBuilding& building);
void ResearchAtLab(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void FinishLabResearch(Player& player, int building_id);
msg::SCCraftDrawResearchItem DrawLabResearch(Player& player, int building_id);
void FinishLabProduction(Player& player, int building_id);
// A formula, then one material sn per unit.
void ProduceAtLab(Player& player, const std::vector<int64_t>& params, Shortfall shortfall);

}  // namespace sandbox
