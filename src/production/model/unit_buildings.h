// What the training grounds and the artifact furnaces share: the server's last snapshot of each
// building, changed in place by the pushes that follow it, the times derived from it, the formulas
// under research in any of them, and the gems that finish the job at once. A `Spec` names the
// snapshot, the formula table and the units that wait in a building to be collected:
//
//   struct Spec {
//     using Snapshot = msg::SCBuildingTrain;
//     using Formula = ConfTrainningFormula;
//     static const auto& Outputs(const Snapshot&);
//     static void SetOutputs(Snapshot&, const std::vector<int>&);
//     static void AddOutput(Snapshot&, int sn);
//   };
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "home/model/building_tip_model.h"
#include "production/model/formula_index.h"
#include "protocol/messages_fwd.h"

template <class Spec>
class UnitBuildings {
 public:
  using Snapshot = std::shared_ptr<typename Spec::Snapshot>;
  using Formula = typename Spec::Formula;
  using Formulas = typename FormulaIndex<Formula>::Formulas;

  int MaxLevel() const { return formulas_.MaxLevel(); }
  // Remembers where each is in the list, for WorkIndex.
  Formulas Shown(int level) { return formulas_.Shown(level, positions_); }

  // A building without a snapshot gives null, false or 0.
  Snapshot Get(int buildingId) const;
  BuildingTipModel::Timer Time(int buildingId) const;
  bool IsResearching(int sn) const;
  bool IsResearchComplete(int buildingId, int sn) const;
  bool IsWorking(int buildingId, int sn) const;
  // Where the formula at work is in the last list.
  int WorkIndex(int buildingId) const;
  int SkipCost(int buildingId) const;
  bool IsResearchRunning(int buildingId) const;
  bool IsProductionRunning(int buildingId) const;

  // A new snapshot replaces the building's.
  void Store(const typename Spec::Snapshot& snapshot);
  // Type 2 moves the production, and the guide past its confirm step; type 1 the research.
  void ApplyTimer(const msg::SCBuildingTimer& timer);
  // The research of `sn` has no time left; false when the building researches another.
  bool FinishResearch(int buildingId, int sn);
  // A collected research counts in every building of the kind.
  void UnlockEverywhere(int sn);
  // Null for a building without a snapshot.
  template <class List>
  Snapshot AddOutputs(int buildingId, const List& sns);
  // One of each collected that waits leaves; the production ends once nothing is left of it.
  template <class List>
  Snapshot TakeOutputs(int buildingId, const List& sns);

 private:
  void Retime(typename Spec::Snapshot& snapshot);

  FormulaIndex<Formula> formulas_;
  std::map<int, int> positions_;
  std::map<int, Snapshot> snapshots_;
  std::map<int, BuildingTipModel::Timer> times_;
  std::vector<int> researching_;
};
