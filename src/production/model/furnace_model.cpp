#include "production/model/furnace_model.h"

#include <algorithm>

#include "common/gem_dialogs.h"
#include "config/tables/conf_artifact_formula.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "guide/model/guide_manager.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "production/model/production_timing.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/window_manager.h"

using namespace Snapshots;

FurnaceModel::FurnaceModel() = default;
FurnaceModel::~FurnaceModel() = default;

FurnaceModel::Formulas FurnaceModel::GetConfArtifactFormulas(int level) {
  return m_ConfArtifactFormulaDict.Shown(level, m_FurnaceingIndexDict);
}

FurnaceModel::Snapshot FurnaceModel::GetBuildingFurnace(int buildingId) const {
  const auto found = m_SCBuildingFurnaceDict.find(buildingId);
  return found == m_SCBuildingFurnaceDict.end() ? nullptr : found->second;
}

BuildingTipModel::Timer FurnaceModel::GetBuildingTimeData(int buildingId) const {
  const auto found = m_BuildingTimeDict.find(buildingId);
  return found == m_BuildingTimeDict.end() ? nullptr : found->second;
}

bool FurnaceModel::IsResearching(int furnaceSn) const {
  return std::ranges::find(m_ResearchingIds, furnaceSn) != m_ResearchingIds.end();
}

bool FurnaceModel::IsResearchComplete(int buildingId, int furnaceSn) const {
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  return snapshot && IsUnlocked(*snapshot, furnaceSn);
}

bool FurnaceModel::IsWorking(int buildingId, int furnaceSn) const {
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  return snapshot && WorksOnOther(*snapshot, furnaceSn);
}

int FurnaceModel::GetFurnaceingIndex(int buildingId) const {
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  if (!snapshot) return 0;
  const int sn = WorkOf(*snapshot);
  const auto found = m_FurnaceingIndexDict.find(sn);
  return sn == 0 || found == m_FurnaceingIndexDict.end() ? 0 : found->second;
}

int FurnaceModel::GetBuildingSkipCost(int buildingId) const {
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  if (!snapshot) return 0;
  const BuildingTipModel::Timer time = GetBuildingTimeData(buildingId);
  if (IsResearchRunning(*snapshot)) {
    const auto row = ConfArtifactFormula::Get(snapshot->getResearchId());
    return row ? ProductionTiming::SkipCostOf(time, row->researchCostTime, row->researchSkipCost)
               : 0;
  }
  if (IsProductionRunning(*snapshot)) {
    const auto row = ConfArtifactFormula::Get(snapshot->getBuildId());
    return row ? ProductionTiming::SkipCostOf(time, row->produceCostTime, row->produceSkipCost) : 0;
  }
  return 0;
}

int FurnaceModel::GetBuildingSkipCost(int count, int skipCost, int remaining, int total) {
  return ProductionTiming::SkipCost(count, skipCost, remaining, total);
}

void FurnaceModel::SCBuildingFurnace(const msg::SCBuildingFurnace& snapshot) {
  const auto stored = std::make_shared<msg::SCBuildingFurnace>(snapshot);
  m_SCBuildingFurnaceDict[IdOf(snapshot)] = stored;
  SetBuildingTimer(*stored);
}

void FurnaceModel::SCBuildingTimer(const msg::SCBuildingTimer& timer) {
  const Snapshot snapshot = GetBuildingFurnace(SaturateCast<int>(timer.getId()));
  if (!snapshot) return;
  if (timer.getType() == ProductionTiming::kProductionTimer) {
    snapshot->setLeftTime(timer.getLeftTime());
    snapshot->setBuildId(timer.getBuildId());
    GuideManager& guide = GuideManager::Instance();
    if (guide.Id() == TrainGuideStep::kConfirm) guide.Next();
  } else if (timer.getType() == ProductionTiming::kResearchTimer) {
    snapshot->setResearchLeftTime(timer.getLeftTime());
    snapshot->setResearchId(timer.getBuildId());
  }
  SetBuildingTimer(*snapshot);
}

void FurnaceModel::SetBuildingTimer(msg::SCBuildingFurnace& snapshot) {
  const int id = IdOf(snapshot);
  JobTimes times;
  if (IsResearchRunning(snapshot)) {
    const auto row = ConfArtifactFormula::Get(snapshot.getResearchId());
    if (!IsResearching(snapshot.getResearchId()))
      m_ResearchingIds.push_back(snapshot.getResearchId());
    times =
        ProductionTiming::Research(snapshot.getResearchLeftTime(), row ? row->researchCostTime : 0);
  } else if (IsProductionRunning(snapshot)) {
    const auto row = ConfArtifactFormula::Get(snapshot.getBuildId());
    times = ProductionTiming::Production(snapshot.getLeftTime(), row ? row->produceCostTime : 0);
  }
  ProductionTiming::Apply(id, m_BuildingTimeDict[id], times);
  BuildingTipModel::Instance().SetFunctionBalloon(
      id, HasFinished(snapshot) || !snapshot.getEquipmentIds().empty());
}

void FurnaceModel::SCFurnaceResearchComplete(const msg::SCFurnaceResearchComplete& push) {
  const Snapshot snapshot = GetBuildingFurnace(push.getBuildingId());
  if (!snapshot || snapshot->getResearchId() <= 0 ||
      snapshot->getResearchId() != push.getFurnaceSn())
    return;
  snapshot->setResearchLeftTime(0);
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::SCFurnaceResearchComplete, push);
}

void FurnaceModel::SCFurnaceDrawResearchItem(const msg::SCFurnaceDrawResearchItem& reply) {
  const int sn = reply.getFurnaceSn();
  std::erase(m_ResearchingIds, sn);
  for (const auto& [id, snapshot] : m_SCBuildingFurnaceDict) {
    UnlockResearched(*snapshot, sn);
    SetBuildingTimer(*snapshot);
  }
  WindowManager::ShowWindow(WindowType::Window_BuildFurnaceResearchDone, sn);
  Notify(ApplicationCMD::SCFurnaceDrawResearchItem, reply);
}

void FurnaceModel::SCFurnaceAddEquipment(const msg::SCFurnaceAddEquipment& push) {
  const Snapshot snapshot = GetBuildingFurnace(push.getBuildingId());
  if (!snapshot) return;
  for (const int sn : push.getEquipmentIds()) snapshot->addEquipmentIds(sn);
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::SCFurnaceAddEquipment, push);
}

void FurnaceModel::SCFurnaceDrawEquipment(const msg::SCFurnaceDrawEquipment& reply) {
  const Snapshot snapshot = GetBuildingFurnace(reply.getBuildingId());
  if (!snapshot) return;
  snapshot->setEquipmentIds(TakeCollected(
      *snapshot, snapshot->getEquipmentIds(), reply.getEquipmentIds(),
      ProductionTiming::MillisecondsLeft(GetBuildingTimeData(reply.getBuildingId()))));
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::SCFurnaceDrawEquipment, reply);
  WindowManager::ShowWindow(
      WindowType::Window_BuildFurnaceArtifacts,
      BuildFurnaceArtifactsParam{{reply.getEquipmentIds().begin(), reply.getEquipmentIds().end()}});
}

void FurnaceModel::SCFurnaceCancelBuild(const msg::SCFurnaceCancelBuild& push) {
  if (const Snapshot snapshot = GetBuildingFurnace(push.getBuildingId()))
    Notify(ApplicationCMD::SCFurnaceCancelBuild, snapshot);
}

void FurnaceModel::CSFurnaceResearchItem(int buildingId, int furnaceSn) {
  msg::CSFurnaceResearchItem request;
  request.setBuildingId(buildingId);
  request.setFurnaceSn(furnaceSn);
  Net::Send(request, true);
}

void FurnaceModel::CSFurnaceFurnaceEquipment(int buildingId, int furnaceSn) {
  msg::CSFurnaceFurnaceEquipment request;
  request.setBuildingId(buildingId);
  request.setFurnaceSn(furnaceSn);
  request.setCount(1);
  Net::Send(request, true);
}

void FurnaceModel::CSFurnaceChangeCount(int buildingId, int count) {
  msg::CSFurnaceChangeCount request;
  request.setBuildingId(buildingId);
  request.setCount(count);
  Net::Send(request, false);
}

void FurnaceModel::CompleteWithGems(int buildingId, bool show, const msg_base& request) const {
  ProductionTiming::FinishWithGems(
      GetBuildingSkipCost(buildingId), request,
      {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }});
}

void FurnaceModel::CSCompleteFurnaceResearch(int buildingId, bool show) const {
  msg::CSCompleteFurnaceResearch request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void FurnaceModel::CSCompleteFurnaceFurnaceEquipment(int buildingId, bool show) const {
  msg::CSCompleteFurnaceFurnaceEquipment request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void FurnaceModel::CSCompleteFurnace(int buildingId) const {
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  if (!snapshot) return;
  if (IsResearchRunning(*snapshot)) return CSCompleteFurnaceResearch(buildingId, false);
  if (IsProductionRunning(*snapshot)) return CSCompleteFurnaceFurnaceEquipment(buildingId, false);
}

void FurnaceModel::CSFurnaceDrawCollect(int buildingId) const {
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  if (!snapshot) return;
  if (snapshot->getResearchId() > 0) {
    msg::CSFurnaceDrawResearchItem request;
    request.setBuildingId(buildingId);
    return Net::Send(request, true);
  }
  if (snapshot->getEquipmentIds().empty()) return;
  msg::CSFurnaceDrawEquipment request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void FurnaceModel::GoShop(int buildingId, bool show) {
  const Action reopen(Owner::Forever(), [buildingId, show] {
    if (!show) return;
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    if (!building) return;
    WindowManager::ShowWindow(WindowType::Window_BuildFurnace,
                              BuildFurnaceParam{building->buildingId, building->level});
  });
  ShowNotEnoughGems(reopen);
}
