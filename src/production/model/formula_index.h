// What the training ground and the artifact furnace share: their formulas by level, the list that
// a building of some level shows, and the rules that read their snapshots, whose fields have the
// same names in both.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/ptr.h"

// Rows with `sn` and `trainLevel`, a table of which is a list of formulas.
template <class Row>
class FormulaIndex {
 public:
  using Formulas = std::vector<Ptr<const Row>>;

  // By level, in the order that the levels first come in the table; the top is the last row's.
  FormulaIndex() {
    const auto rows = Row::array();
    if (rows.empty()) return;
    max_level_ = rows.back().trainLevel;
    for (const Row& row : rows) {
      auto [level, added] = by_level_.try_emplace(row.trainLevel);
      if (added) order_.push_back(row.trainLevel);
      level->second.push_back(Row::Get(row.sn));
    }
  }

  int MaxLevel() const { return max_level_; }

  // Those up to two levels above `level`, and the last of the top level while it is farther.
  // `positions` learns where each is in the list.
  Formulas Shown(int level, std::map<int, int>& positions) const {
    const int cap = std::min(level + 2, max_level_);
    positions.clear();
    Formulas result;
    int position = 0;
    for (const int each : order_) {
      for (const Ptr<const Row>& row : by_level_.at(each)) {
        if (row->trainLevel > cap) continue;
        result.push_back(row);
        positions.try_emplace(row->sn, position++);
      }
    }
    const auto top = by_level_.find(max_level_);
    if (cap < max_level_ && top != by_level_.end() && !top->second.empty()) {
      result.push_back(top->second.back());
      positions.try_emplace(top->second.back()->sn, position);
    }
    return result;
  }

 private:
  std::map<int, Formulas> by_level_;
  std::vector<int> order_;
  int max_level_ = 0;
};

namespace Snapshots {

template <class S>
bool IsResearchRunning(const S& snapshot) {
  return snapshot.getResearchId() > 0 && snapshot.getResearchLeftTime() > 0;
}

template <class S>
bool IsProductionRunning(const S& snapshot) {
  return snapshot.getBuildId() > 0 && snapshot.getLeftTime() > 0;
}

template <class S>
int IdOf(const S& snapshot) {
  return snapshot.getBuilding() ? snapshot.getBuilding()->getBuildingId() : 0;
}

// The formula at work, research first; 0 for none.
template <class S>
int WorkOf(const S& snapshot) {
  return snapshot.getResearchId() >= 1 ? snapshot.getResearchId()
         : snapshot.getBuildId() >= 1  ? snapshot.getBuildId()
                                       : 0;
}

// Whether the building works on another formula than `sn`.
template <class S>
bool WorksOnOther(const S& snapshot, int sn) {
  const auto other = [sn](int at) { return at > 0 && at != sn; };
  return other(snapshot.getResearchId()) || other(snapshot.getBuildId());
}

template <class S>
bool IsUnlocked(const S& snapshot, int sn) {
  return std::ranges::count(snapshot.getUnlockIds(), sn) > 0;
}

// A finished research or production waits to be collected.
template <class S>
bool HasFinished(const S& snapshot) {
  return (snapshot.getResearchId() > 0 && snapshot.getResearchLeftTime() == 0) ||
         (snapshot.getBuildId() > 0 && snapshot.getLeftTime() == 0);
}

// A collected research counts in every building of the kind.
template <class S>
void UnlockResearched(S& snapshot, int sn) {
  if (snapshot.getResearchId() > 0 && snapshot.getResearchId() == sn) {
    snapshot.setResearchId(0);
    snapshot.setResearchLeftTime(0);
  }
  if (!IsUnlocked(snapshot, sn)) snapshot.addUnlockIds(sn);
}

// One of each collected that waits is taken away. `left_ms` is the time to the building's end: the
// production keeps it, or ends once nothing is left to wait.
template <class S, class List>
std::vector<int> TakeCollected(S& snapshot, const List& waiting, const List& collected,
                               int64_t left_ms) {
  std::vector<int> rest(waiting.begin(), waiting.end());
  for (const int sn : collected) {
    if (const auto found = std::ranges::find(rest, sn); found != rest.end()) rest.erase(found);
  }
  if (left_ms >= 1) {
    snapshot.setLeftTime(left_ms);
  } else if (rest.empty()) {
    snapshot.setBuildId(0);
  }
  return rest;
}

}  // namespace Snapshots
