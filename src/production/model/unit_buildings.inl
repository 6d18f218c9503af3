// The bodies of UnitBuildings, for the two models that instantiate it.
#pragma once

#include <algorithm>

#include "engine/base/numeric.h"
#include "core/guide_facts.h"
#include "production/model/production_timing.h"
#include "production/model/train_model.h"
#include "production/model/unit_buildings.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"

template <class Spec>
typename UnitBuildings<Spec>::Snapshot UnitBuildings<Spec>::Get(int buildingId) const {
  const auto found = snapshots_.find(buildingId);
  return found == snapshots_.end() ? nullptr : found->second;
}

template <class Spec>
BuildingTipModel::Timer UnitBuildings<Spec>::Time(int buildingId) const {
  const auto found = times_.find(buildingId);
  return found == times_.end() ? nullptr : found->second;
}

template <class Spec>
bool UnitBuildings<Spec>::IsResearching(int sn) const {
  return std::ranges::find(researching_, sn) != researching_.end();
}

template <class Spec>
bool UnitBuildings<Spec>::IsResearchComplete(int buildingId, int sn) const {
  const Snapshot snapshot = Get(buildingId);
  return snapshot && Snapshots::IsUnlocked(*snapshot, sn);
}

template <class Spec>
bool UnitBuildings<Spec>::IsWorking(int buildingId, int sn) const {
  const Snapshot snapshot = Get(buildingId);
  return snapshot && Snapshots::WorksOnOther(*snapshot, sn);
}

template <class Spec>
int UnitBuildings<Spec>::WorkIndex(int buildingId) const {
  const Snapshot snapshot = Get(buildingId);
  if (!snapshot) return 0;
  const int sn = Snapshots::WorkOf(*snapshot);
  const auto found = positions_.find(sn);
  return sn == 0 || found == positions_.end() ? 0 : found->second;
}

template <class Spec>
bool UnitBuildings<Spec>::IsResearchRunning(int buildingId) const {
  const Snapshot snapshot = Get(buildingId);
  return snapshot && Snapshots::IsResearchRunning(*snapshot);
}

template <class Spec>
bool UnitBuildings<Spec>::IsProductionRunning(int buildingId) const {
  const Snapshot snapshot = Get(buildingId);
  return snapshot && Snapshots::IsProductionRunning(*snapshot);
}

template <class Spec>
int UnitBuildings<Spec>::SkipCost(int buildingId) const {
  const Snapshot snapshot = Get(buildingId);
  if (!snapshot) return 0;
  const BuildingTipModel::Timer time = Time(buildingId);
  if (Snapshots::IsResearchRunning(*snapshot)) {
    const auto row = Formula::Get(snapshot->getResearchId());
    return row ? ProductionTiming::SkipCostOf(time, row->researchCostTime, row->researchSkipCost)
               : 0;
  }
  if (Snapshots::IsProductionRunning(*snapshot)) {
    const auto row = Formula::Get(snapshot->getBuildId());
    return row ? ProductionTiming::SkipCostOf(time, row->produceCostTime, row->produceSkipCost) : 0;
  }
  return 0;
}

template <class Spec>
void UnitBuildings<Spec>::Store(const typename Spec::Snapshot& snapshot) {
  const auto stored = std::make_shared<typename Spec::Snapshot>(snapshot);
  snapshots_[Snapshots::IdOf(snapshot)] = stored;
  Retime(*stored);
}

template <class Spec>
void UnitBuildings<Spec>::ApplyTimer(const msg::SCBuildingTimer& timer) {
  const Snapshot snapshot = Get(SaturateCast<int>(timer.getId()));
  if (!snapshot) return;
  if (timer.getType() == ProductionTiming::kProductionTimer) {
    snapshot->setLeftTime(timer.getLeftTime());
    snapshot->setBuildId(timer.getBuildId());
    GuideFacts& guide = GuideFacts::Instance();
    if (guide.Id() == TrainGuideStep::kConfirm) guide.Next();
  } else if (timer.getType() == ProductionTiming::kResearchTimer) {
    snapshot->setResearchLeftTime(timer.getLeftTime());
    snapshot->setResearchId(timer.getBuildId());
  }
  Retime(*snapshot);
}

template <class Spec>
void UnitBuildings<Spec>::Retime(typename Spec::Snapshot& snapshot) {
  const int id = Snapshots::IdOf(snapshot);
  JobTimes times;
  if (Snapshots::IsResearchRunning(snapshot)) {
    const auto row = Formula::Get(snapshot.getResearchId());
    if (!IsResearching(snapshot.getResearchId())) researching_.push_back(snapshot.getResearchId());
    times =
        ProductionTiming::Research(snapshot.getResearchLeftTime(), row ? row->researchCostTime : 0);
  } else if (Snapshots::IsProductionRunning(snapshot)) {
    const auto row = Formula::Get(snapshot.getBuildId());
    times = ProductionTiming::Production(snapshot.getLeftTime(), row ? row->produceCostTime : 0);
  }
  ProductionTiming::Apply(id, times_[id], times);
  BuildingTipModel::Instance().SetFunctionBalloon(
      id, Snapshots::HasFinished(snapshot) || !Spec::Outputs(snapshot).empty());
}

template <class Spec>
bool UnitBuildings<Spec>::FinishResearch(int buildingId, int sn) {
  const Snapshot snapshot = Get(buildingId);
  if (!snapshot || snapshot->getResearchId() <= 0 || snapshot->getResearchId() != sn) return false;
  snapshot->setResearchLeftTime(0);
  Retime(*snapshot);
  return true;
}

template <class Spec>
void UnitBuildings<Spec>::UnlockEverywhere(int sn) {
  std::erase(researching_, sn);
  for (const auto& [id, snapshot] : snapshots_) {
    Snapshots::UnlockResearched(*snapshot, sn);
    Retime(*snapshot);
  }
}

template <class Spec>
template <class List>
typename UnitBuildings<Spec>::Snapshot UnitBuildings<Spec>::AddOutputs(int buildingId,
                                                                       const List& sns) {
  const Snapshot snapshot = Get(buildingId);
  if (!snapshot) return nullptr;
  for (const int sn : sns) Spec::AddOutput(*snapshot, sn);
  Retime(*snapshot);
  return snapshot;
}

template <class Spec>
template <class List>
typename UnitBuildings<Spec>::Snapshot UnitBuildings<Spec>::TakeOutputs(int buildingId,
                                                                        const List& sns) {
  const Snapshot snapshot = Get(buildingId);
  if (!snapshot) return nullptr;
  Spec::SetOutputs(*snapshot,
                   Snapshots::TakeCollected(*snapshot, Spec::Outputs(*snapshot), sns,
                                            ProductionTiming::MillisecondsLeft(Time(buildingId))));
  Retime(*snapshot);
  return snapshot;
}
