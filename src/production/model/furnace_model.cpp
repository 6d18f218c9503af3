/*
 * Answers questions about the artifact furnaces, applies what the server sends and sends the
 * player's requests. All furnace state sits in m_Buildings, which the SC handlers change and the
 * getters read. The handlers change it before they notify, so listeners that read back find the
 * new state. The CS methods leave it untouched: they send a message, and the result shows once the
 * server's answer arrives. Finishing a job early goes through CompleteWithGems, which picks the
 * question and leaves the price check, the asking and the sending to ProductionTiming.
 */
#include "production/model/furnace_model.h"

#include <algorithm>

#include "common/gem_dialogs.h"
#include "config/tables/conf_artifact_formula.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "production/model/production_timing.h"
#include "production/model/train_model.h"
#include "production/model/unit_buildings.inl"
#include "production/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

// Defaulted here and not in the header, which only forward-declares the messages and
// ConfArtifactFormula that m_Buildings works with.
FurnaceModel::FurnaceModel() = default;
FurnaceModel::~FurnaceModel() = default;

// Not const, because building the list also stores the positions that GetFurnaceingIndex reads;
// the list has to be built before that index is asked for.
FurnaceModel::Formulas FurnaceModel::GetConfArtifactFormulas(int level) {
  HOTFIX_RETURN(this, level);
  return m_Buildings.Shown(level);
}

FurnaceModel::Snapshot FurnaceModel::GetBuildingFurnace(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return m_Buildings.Get(buildingId);
}

BuildingTipModel::Timer FurnaceModel::GetBuildingTimeData(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return m_Buildings.Time(buildingId);
}

bool FurnaceModel::IsResearching(int furnaceSn) const {
  HOTFIX_RETURN(this, furnaceSn);
  return m_Buildings.IsResearching(furnaceSn);
}

bool FurnaceModel::IsResearchComplete(int buildingId, int furnaceSn) const {
  HOTFIX_RETURN(this, buildingId, furnaceSn);
  return m_Buildings.IsResearchComplete(buildingId, furnaceSn);
}

bool FurnaceModel::IsWorking(int buildingId, int furnaceSn) const {
  HOTFIX_RETURN(this, buildingId, furnaceSn);
  return m_Buildings.IsWorking(buildingId, furnaceSn);
}

int FurnaceModel::GetFurnaceingIndex(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return m_Buildings.WorkIndex(buildingId);
}

int FurnaceModel::GetBuildingSkipCost(int buildingId) const {
  HOTFIX_RETURN(nullptr, buildingId);
  return m_Buildings.SkipCost(buildingId);
}

// Works on the caller's numbers alone and reads no building, so a price can be had for a count
// that is not queued yet: 2 units at 10 gems with 90 of 120 seconds left cost 15.
int FurnaceModel::GetBuildingSkipCost(int count, int skipCost, int remaining, int total) {
  HOTFIX_RETURN(nullptr, count, skipCost, remaining, total);
  return ProductionTiming::SkipCost(count, skipCost, remaining, total);
}

void FurnaceModel::SCBuildingFurnace(const msg::SCBuildingFurnace& snapshot) {
  HOTFIX(this, snapshot);
  m_Buildings.Store(snapshot);
}

void FurnaceModel::SCBuildingTimer(const msg::SCBuildingTimer& timer) {
  HOTFIX(this, timer);
  m_Buildings.ApplyTimer(timer);
}

void FurnaceModel::SCFurnaceResearchComplete(const msg::SCFurnaceResearchComplete& push) {
  HOTFIX(this, push);
  // When FinishResearch returns false, the push is dropped and no listener hears of it.
  if (m_Buildings.FinishResearch(push.getBuildingId(), push.getFurnaceSn()))
    Notify(ApplicationCMD::SCFurnaceResearchComplete, push);
}

// Passes on the formula without a building and checks no result: the window and the event follow
// every reply, unlike the artifact handlers below, which stop when m_Buildings returns false.
void FurnaceModel::SCFurnaceDrawResearchItem(const msg::SCFurnaceDrawResearchItem& reply) {
  HOTFIX(this, reply);
  m_Buildings.UnlockEverywhere(reply.getFurnaceSn());
  WindowManager::ShowWindow(WindowType::Window_BuildFurnaceResearchDone, reply.getFurnaceSn());
  Notify(ApplicationCMD::SCFurnaceDrawResearchItem, reply);
}

void FurnaceModel::SCFurnaceAddEquipment(const msg::SCFurnaceAddEquipment& push) {
  HOTFIX(this, push);
  if (m_Buildings.AddOutputs(push.getBuildingId(), push.getEquipmentIds()))
    Notify(ApplicationCMD::SCFurnaceAddEquipment, push);
}

void FurnaceModel::SCFurnaceDrawEquipment(const msg::SCFurnaceDrawEquipment& reply) {
  HOTFIX(this, reply);
  if (!m_Buildings.TakeOutputs(reply.getBuildingId(), reply.getEquipmentIds())) return;
  Notify(ApplicationCMD::SCFurnaceDrawEquipment, reply);
  // The numbers are copied out of the reply, so the window's parameter does not depend on the
  // message staying alive.
  WindowManager::ShowWindow(
      WindowType::Window_BuildFurnaceArtifacts,
      BuildFurnaceArtifactsParam{{reply.getEquipmentIds().begin(), reply.getEquipmentIds().end()}});
}

// Changes no state itself. Listeners get the building's snapshot and not the push, and nothing is
// sent for a building without one.
void FurnaceModel::SCFurnaceCancelBuild(const msg::SCFurnaceCancelBuild& push) {
  HOTFIX(this, push);
  if (const Snapshot snapshot = GetBuildingFurnace(push.getBuildingId()))
    Notify(ApplicationCMD::SCFurnaceCancelBuild, snapshot);
}

void FurnaceModel::CSFurnaceResearchItem(int buildingId, int furnaceSn) {
  HOTFIX(nullptr, buildingId, furnaceSn);
  msg::CSFurnaceResearchItem request;
  request.setBuildingId(buildingId);
  request.setFurnaceSn(furnaceSn);
  Net::Send(request, true);
}

void FurnaceModel::CSFurnaceFurnaceEquipment(int buildingId, int furnaceSn) {
  HOTFIX(nullptr, buildingId, furnaceSn);
  msg::CSFurnaceFurnaceEquipment request;
  request.setBuildingId(buildingId);
  request.setFurnaceSn(furnaceSn);
  // Production starts with a single unit; a longer queue is asked for through
  // CSFurnaceChangeCount.
  request.setCount(1);
  Net::Send(request, true);
}

void FurnaceModel::CSFurnaceChangeCount(int buildingId, int count) {
  HOTFIX(nullptr, buildingId, count);
  msg::CSFurnaceChangeCount request;
  request.setBuildingId(buildingId);
  request.setCount(count);
  // The false is what lets the player go on without waiting for a reply; the other requests here
  // pass true.
  Net::Send(request, false);
}

void FurnaceModel::CompleteWithGems(int buildingId, bool show, const msg_base& request) const {
  HOTFIX(this, buildingId, show, request);
  // The question names the formula of the job: researched, or its artifact forged.
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  const bool research = m_Buildings.IsResearchRunning(buildingId);
  // Must agree with the request the caller built. Without a snapshot the number is 0, and when no
  // formula is found the empty name makes FinishQuestion fall back to the general question.
  const int sn = !snapshot ? 0 : research ? snapshot->getResearchId() : snapshot->getBuildId();
  const auto formula = ConfArtifactFormula::Get(sn);
  const GemQuestion question =
      FinishQuestion(research ? "production_research_gem_question" : "furnace_forge_gem_question",
                     formula ? Tr(formula->trainningName) : std::string());
  // The price callback keeps only the building's number and asks the model afresh at each call, so
  // it follows the clock and any snapshot that arrives while the question is open.
  ProductionTiming::FinishWithGems(
      {Owner::Forever(), [buildingId] { return Instance().GetBuildingSkipCost(buildingId); }},
      request, question, {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }});
}

void FurnaceModel::CSCompleteFurnaceResearch(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  msg::CSCompleteFurnaceResearch request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void FurnaceModel::CSCompleteFurnaceFurnaceEquipment(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  msg::CSCompleteFurnaceFurnaceEquipment request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void FurnaceModel::CSCompleteFurnace(int buildingId) const {
  HOTFIX(this, buildingId);
  // Research is tried first and returns, so one call asks at most one question. With neither job
  // running nothing happens. The false means that leaving the gem shop opens no furnace window.
  if (m_Buildings.IsResearchRunning(buildingId))
    return CSCompleteFurnaceResearch(buildingId, false);
  if (m_Buildings.IsProductionRunning(buildingId))
    CSCompleteFurnaceFurnaceEquipment(buildingId, false);
}

void FurnaceModel::CSFurnaceDrawCollect(int buildingId) const {
  HOTFIX(this, buildingId);
  const Snapshot snapshot = GetBuildingFurnace(buildingId);
  if (!snapshot) return;
  // Research goes first: while a research number is set, waiting artifacts are not asked for and
  // need another call after the research is collected. Whether the research has ended is not
  // checked here.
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
  HOTFIX(nullptr, buildingId, show);
  const Action reopen(Owner::Forever(), [buildingId, show] {
    if (!show) return;
    // Looked up when the shop is left, not when it is opened, so the window gets the level the
    // building has by then, and stays closed if the building is gone.
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    if (!building) return;
    WindowManager::ShowWindow(WindowType::Window_BuildFurnace,
                              BuildFurnaceParam{building->buildingId, building->level});
  });
  ShowNotEnoughGems(reopen);
}

// Tells the shared template which field holds the finished units. The reference points into the
// snapshot, so it must not outlive it.
const google::protobuf::RepeatedField<int32_t>& FurnaceBuildings::Outputs(
    const Snapshot& snapshot) {
  return snapshot.getEquipmentIds();
}

void FurnaceBuildings::SetOutputs(Snapshot& snapshot, const std::vector<int>& sns) {
  HOTFIX(nullptr, snapshot, sns);
  snapshot.setEquipmentIds(sns);
}

void FurnaceBuildings::AddOutput(Snapshot& snapshot, int sn) {
  HOTFIX(nullptr, snapshot, sn);
  snapshot.addEquipmentIds(sn);
}

// The template's bodies come from the .inl included above; this line generates them for the
// furnace in this source file.
template class UnitBuildings<FurnaceBuildings>;

int FurnaceModel::FurnaceMaxLevel() const {
  HOTFIX_RETURN(this);
  return m_Buildings.MaxLevel();
}

bool FurnaceModel::HasPreviewRow(int level) const {
  HOTFIX_RETURN(this, level);
  // True while the top level lies more than two above the building. With a top level of 10, level
  // 7 gives 9 < 10 and true; level 8 gives 10 < 10 and false, as the rows up to two levels ahead
  // already reach the top.
  return level + 2 < FurnaceMaxLevel();
}
