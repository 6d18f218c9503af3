/*
 * Keeps one snapshot per building and answers queries from it. SCBuildingCraft stores the
 * snapshot; later timer, completion, item and collection pushes edit it in place, then pass it to
 * SetBuildingTimer, which derives the building's times, the list of researches and the balloon. A
 * push for a building without a snapshot is dropped, so the snapshot has to come first. The
 * request methods only send messages and leave this state alone. Where research and production
 * could both apply, research is looked at first.
 */
#include "production/model/craft_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/gem_dialogs.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_item.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/production_timing.h"
#include "production/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kResearchTimer = ProductionTiming::kResearchTimer;
constexpr int kProductionTimer = ProductionTiming::kProductionTimer;
// Stands in for the icon whenever GetCraftItemIcon cannot reach an item.
constexpr char kNoIcon[] = "xxx";

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// Both the id and the time are needed: a finished research keeps its id with 0 time left until it
// is collected, and must not count as running.
bool IsResearchRunning(const msg::SCBuildingCraft& snapshot) {
  return snapshot.getResearchId() > 0 && snapshot.getResearchLeftTime() > 0;
}

bool IsProductionRunning(const msg::SCBuildingCraft& snapshot) {
  return snapshot.getBuildId() > 0 && snapshot.getLeftTime() > 0;
}

// A snapshot that carries no building part gets id 0, and would be stored and timed under that
// key.
int IdOf(const msg::SCBuildingCraft& snapshot) {
  return snapshot.getBuilding() ? snapshot.getBuilding()->getBuildingId() : 0;
}

}  // namespace

CraftModel::CraftModel() { InitConfig(); }

// Clears all three tables first, so that a second call rebuilds them rather than adding every row
// twice.
void CraftModel::InitConfig() {
  HOTFIX(this);
  m_ConfCraftFormulaDict.clear();
  m_LevelOrder.clear();
  m_BuildTypeToCraftMaxLevel.clear();
  for (const ConfCraftFormula& row : ConfCraftFormula::array()) {
    // A level is noted only when its key is new, which keeps the table's order beside the sorted
    // map: rows of levels 1, 1, 3, 2 give the order 1, 3, 2, while the map itself would run 1, 2,
    // 3.
    auto [level, added] = m_ConfCraftFormulaDict.try_emplace(row.craftLevel);
    if (added) m_LevelOrder.push_back(row.craftLevel);
    level->second.push_back(ConfCraftFormula::Get(row.sn));
    // A class seen for the first time starts at 0, the same value that GetCraftMaxLevel gives for
    // an unknown class.
    int& highest = m_BuildTypeToCraftMaxLevel[row.buildingClass];
    highest = std::max(highest, row.craftLevel);
  }
}

// With a top level of 10, a building of level 3 gets the rows up to level 5 and then one preview
// row of level 10; a building of level 8 gets everything up to 10 and no preview. The index is
// shared by all buildings, so each call replaces the positions of the list before it.
CraftModel::Formulas CraftModel::GetConfCraftFormulas(int level, int buildingClass) {
  HOTFIX_RETURN(this, level, buildingClass);
  const int max = GetCraftMaxLevel(buildingClass);
  const int cap = std::min(level + 2, max);
  m_CraftingIndexDict.clear();
  Formulas result;
  int i = 0;
  for (const int each : m_LevelOrder) {
    for (const Ptr<const ConfCraftFormula>& row : m_ConfCraftFormulaDict.at(each)) {
      if (row->buildingClass != buildingClass || row->craftLevel > cap) continue;
      result.push_back(row);
      m_CraftingIndexDict.try_emplace(row->sn, i);
      ++i;
    }
  }
  // The comparison is strict because at level + 2 == max the loop has already listed the top
  // level, and a preview would repeat one of its rows. A known class has a row at max, so at()
  // finds that level; an unknown class has max 0 and does not get here with a level of 0 or more.
  if (level + 2 < max) {
    const Formulas& top = m_ConfCraftFormulaDict.at(max);
    const auto preview = std::ranges::find(top, buildingClass, &ConfCraftFormula::buildingClass);
    if (preview != top.end()) {
      result.push_back(*preview);
      // Here i equals the number of rows pushed by the loop, which is the preview's own position.
      m_CraftingIndexDict.try_emplace((*preview)->sn, i);
    }
  }
  return result;
}

int CraftModel::GetCraftMaxLevel(int buildingClass) const {
  HOTFIX_RETURN(this, buildingClass);
  const auto found = m_BuildTypeToCraftMaxLevel.find(buildingClass);
  return found == m_BuildTypeToCraftMaxLevel.end() ? 0 : found->second;
}

CraftModel::Snapshot CraftModel::GetBuildingCraft(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const auto found = m_SCBuildingCrafts.find(buildingId);
  return found == m_SCBuildingCrafts.end() ? nullptr : found->second;
}

BuildingTipModel::Timer CraftModel::GetBuildingTimeData(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const auto found = m_BuildingTimeDict.find(buildingId);
  return found == m_BuildingTimeDict.end() ? nullptr : found->second;
}

// Covers the researches of all buildings. A formula enters the list when SetBuildingTimer sees it
// running, and a finished one still counts until SCCraftDrawResearchItem takes it out.
bool CraftModel::IsResearching(int craftSn) const {
  HOTFIX_RETURN(this, craftSn);
  return std::ranges::find(m_ResearchIdList, craftSn) != m_ResearchIdList.end();
}

bool CraftModel::IsResearchComplete(int buildingId, int craftSn) const {
  HOTFIX_RETURN(this, buildingId, craftSn);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  return snapshot &&
         std::ranges::find(snapshot->getUnlockIds(), craftSn) != snapshot->getUnlockIds().end();
}

// Rests on the last call of GetConfCraftFormulas, whichever building that was for. The result 0
// means the first row as well as no work or a formula outside that list, so callers cannot tell
// these apart.
int CraftModel::GetCraftingIndex(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return 0;
  const int sn = snapshot->getResearchId() >= 1 ? snapshot->getResearchId()
                 : snapshot->getBuildId() >= 1  ? snapshot->getBuildId()
                                                : 0;
  const auto found = m_CraftingIndexDict.find(sn);
  return sn == 0 || found == m_CraftingIndexDict.end() ? 0 : found->second;
}

// Looks at the ids without their times, so a finished job that waits to be collected still keeps
// the building busy for other formulas.
bool CraftModel::IsWorking(int buildingId, int craftSn) const {
  HOTFIX_RETURN(this, buildingId, craftSn);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return false;
  const auto busy_with_other = [craftSn](int sn) { return sn > 0 && sn != craftSn; };
  return busy_with_other(snapshot->getResearchId()) || busy_with_other(snapshot->getBuildId());
}

int64_t CraftModel::GetBuildingRemianTime(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const BuildingTipModel::Timer time = GetBuildingTimeData(buildingId);
  if (!time) return 0;
  // Widened before the subtraction, so that two int timestamps cannot overflow. The result is
  // scaled by 1000 to the unit of the snapshot's left time, where SetCraftDrawItem stores it: an
  // end 60 after now gives 60000, and an end already past gives 0.
  const int64_t left = int64_t{time->endTime} - Now();
  return left > 0 ? left * 1000 : 0;
}

int CraftModel::GetBuildingSkipCost(int buildingId) const {
  HOTFIX_RETURN(nullptr, buildingId);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return 0;
  if (IsResearchRunning(*snapshot)) return GetBuildingResearchSkipCost(*snapshot);
  if (IsProductionRunning(*snapshot)) return GetBuildingCraftSkipCost(*snapshot);
  return 0;
}

int CraftModel::GetBuildingSkipCost(int count, int skipCost, int remaining, int total) {
  HOTFIX_RETURN(nullptr, count, skipCost, remaining, total);
  return ProductionTiming::SkipCost(count, skipCost, remaining, total);
}

// Repeats the running test because it can be called directly, and costs 0 when the formula has no
// row. The time comes from the building's timer entry rather than the snapshot's left time, so
// SetBuildingTimer must have handled the building before.
int CraftModel::GetBuildingResearchSkipCost(const msg::SCBuildingCraft& snapshot) const {
  HOTFIX_RETURN(this, snapshot);
  const auto row = ConfCraftFormula::Get(snapshot.getResearchId());
  if (!IsResearchRunning(snapshot) || !row) return 0;
  return ProductionTiming::SkipCostOf(GetBuildingTimeData(IdOf(snapshot)), row->researchCostTime,
                                      row->researchSkipCost);
}

int CraftModel::GetBuildingCraftSkipCost(const msg::SCBuildingCraft& snapshot) const {
  HOTFIX_RETURN(this, snapshot);
  const auto row = ConfCraftFormula::Get(snapshot.getBuildId());
  if (!IsProductionRunning(snapshot) || !row) return 0;
  return ProductionTiming::SkipCostOf(GetBuildingTimeData(IdOf(snapshot)), row->produceCostTime,
                                      row->produceSkipCost);
}

// Goes from the id to the formula to its item, and falls back to the placeholder if any step finds
// nothing. The time left is not looked at, so finished work keeps its icon until it is collected.
std::string CraftModel::GetCraftItemIcon(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return kNoIcon;
  const int sn = snapshot->getResearchId() >= 1 ? snapshot->getResearchId()
                 : snapshot->getBuildId() >= 1  ? snapshot->getBuildId()
                                                : 0;
  const auto formula = sn > 0 ? ConfCraftFormula::Get(sn) : nullptr;
  const auto item = formula ? ConfItem::Get(formula->craftItem) : nullptr;
  return item ? item->icon : kNoIcon;
}

void CraftModel::SCBuildingCraft(const msg::SCBuildingCraft& snapshot) {
  HOTFIX(this, snapshot);
  // A copy of its own, since later pushes write to it. It replaces the pointer in the map, so
  // whoever still holds the previous Snapshot no longer sees updates.
  const auto stored = std::make_shared<msg::SCBuildingCraft>(snapshot);
  m_SCBuildingCrafts[IdOf(snapshot)] = stored;
  SetBuildingTimer(*stored);
}

void CraftModel::SCBuildingTimer(const msg::SCBuildingTimer& timer) {
  HOTFIX(this, timer);
  SetBuildingTimer(SaturateCast<int>(timer.getId()), timer.getType(), timer.getLeftTime(),
                   timer.getBuildId());
}

// Replaces the id and time of one job and leaves the other job's fields alone. A type that is
// neither of the two changes no field, but the times are still derived again.
void CraftModel::SetBuildingTimer(int buildingId, int type, int64_t left, int craftSn) {
  HOTFIX(this, buildingId, type, left, craftSn);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return;
  if (type == kProductionTimer) {
    snapshot->setLeftTime(left);
    snapshot->setBuildId(craftSn);
    GuideFacts& guide = GuideFacts::Instance();
    // The step check keeps a production timer that arrives at any other point from moving the
    // tutorial on.
    if (guide.Id() == ForgeGuideStep::kConfirm) guide.Next();
  } else if (type == kResearchTimer) {
    snapshot->setResearchLeftTime(left);
    snapshot->setResearchId(craftSn);
  }
  SetBuildingTimer(*snapshot);
}

// Has to run after a change to a snapshot's ids, times or item count, or the timer and balloon
// would still show the old state. It reads the left times as counted from this moment, so a stale
// value must be refreshed first.
void CraftModel::SetBuildingTimer(msg::SCBuildingCraft& snapshot) {
  HOTFIX(this, snapshot);
  const int id = IdOf(snapshot);
  JobTimes times;
  if (IsResearchRunning(snapshot)) {
    const auto row = ConfCraftFormula::Get(snapshot.getResearchId());
    times =
        ProductionTiming::Research(snapshot.getResearchLeftTime(), row ? row->researchCostTime : 0);
    // This method runs many times during one research, and the check keeps its id in the list
    // once.
    if (!IsResearching(snapshot.getResearchId()))
      m_ResearchIdList.push_back(snapshot.getResearchId());
  } else if (IsProductionRunning(snapshot)) {
    const auto row = ConfCraftFormula::Get(snapshot.getBuildId());
    times = ProductionTiming::Production(snapshot.getLeftTime(), row ? row->produceCostTime : 0);
  }
  // Also reached when nothing runs: times then keeps its defaults, which take the place of the
  // former job's. The index operator creates an empty entry for a building that is new here.
  ProductionTiming::Apply(id, m_BuildingTimeDict[id], times);

  // Lit for finished research, finished production or items that wait, so a building still
  // producing shows it too once its item count is above 0.
  BuildingTipModel::Instance().SetFunctionBalloon(
      id, (snapshot.getResearchId() > 0 && snapshot.getResearchLeftTime() == 0) ||
              (snapshot.getBuildId() > 0 && snapshot.getLeftTime() == 0) ||
              snapshot.getItemCnt() > 0);
}

void CraftModel::SCCraftResearchComplete(const msg::SCCraftResearchComplete& push) {
  HOTFIX(this, push);
  const Snapshot snapshot = GetBuildingCraft(push.getBuildingId());
  // The test for an id above 0 matters when the building has no research: an id of 0 would
  // otherwise match a push whose formula is 0.
  if (!snapshot || snapshot->getResearchId() <= 0 || snapshot->getResearchId() != push.getCraftSn())
    return;
  // Only the time is cleared. The id must stay, as the balloon and CSCraftCollect know a research
  // to collect by it.
  snapshot->setResearchLeftTime(0);
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::CRAFT_RESEARCH_COMPLETE, push);
}

// The reply names a formula and no building, so every snapshot is visited: each gets the unlock,
// and one that holds this research is freed. SetBuildingTimer does not touch the map of snapshots,
// so calling it inside the loop is valid.
void CraftModel::SCCraftDrawResearchItem(const msg::SCCraftDrawResearchItem& reply) {
  HOTFIX(this, reply);
  const int sn = reply.getCraftSn();
  std::erase(m_ResearchIdList, sn);
  for (const auto& [id, snapshot] : m_SCBuildingCrafts) {
    if (snapshot->getResearchId() > 0 && snapshot->getResearchId() == sn) {
      // Cleared before SetBuildingTimer, which would take a research with time left for running
      // and put its id back into the list.
      snapshot->setResearchId(0);
      snapshot->setResearchLeftTime(0);
    }
    if (std::ranges::find(snapshot->getUnlockIds(), sn) == snapshot->getUnlockIds().end())
      snapshot->addUnlockIds(sn);
    SetBuildingTimer(*snapshot);
  }
  WindowManager::ShowWindow(WindowType::Window_BuildCraftResearchDone, sn);
  Notify(ApplicationCMD::CRAFT_DRAW_RESEARCH, reply);
}

// The push carries an increase, not a total: with 3 waiting, a push of 2 leaves 5. The sum is made
// in 64 bits, so it cannot overflow before the cast. Listeners receive the shared snapshot instead
// of the push.
void CraftModel::SCCraftAddItem(const msg::SCCraftAddItem& push) {
  HOTFIX(this, push);
  const Snapshot snapshot = GetBuildingCraft(push.getBuildingId());
  if (!snapshot) return;
  snapshot->setItemId(push.getItemId());
  snapshot->setItemCnt(SaturateCast<int>(int64_t{snapshot->getItemCnt()} + push.getItemCount()));
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::CRAFT_ADD_ITEM, snapshot);
}

// Passes the snapshot on as it stands and changes neither it nor the times.
void CraftModel::SCCraftCancelBuild(const msg::SCCraftCancelBuild& push) {
  HOTFIX(this, push);
  if (const Snapshot snapshot = GetBuildingCraft(push.getBuildingId()))
    Notify(ApplicationCMD::CRAFT_CANCEL_BUILD, snapshot);
}

void CraftModel::SetCraftDrawItem(const msg::SCCraftDrawItem& reply) {
  HOTFIX(this, reply);
  const Snapshot snapshot = GetBuildingCraft(reply.getBuildingId());
  if (!snapshot) return;
  snapshot->setItemId(0);
  snapshot->setItemCnt(0);
  // The snapshot's left time dates from when it was last set, so the current value is taken from
  // the timer before SetBuildingTimer derives the times again. If 60000 was stored and 40 seconds
  // have passed, 20000 goes in; the old value would start the countdown over.
  const int64_t left = GetBuildingRemianTime(reply.getBuildingId());
  if (left < 1) {
    // With the id at 0, production counts neither as running nor as finished, whatever left time
    // remains in the snapshot.
    snapshot->setBuildId(0);
  } else {
    snapshot->setLeftTime(left);
  }
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::CRAFT_DRAW_ITEM, reply);
  WindowManager::ShowWindow(WindowType::Window_BuildCraftDone,
                            BuildCraftDoneParam{reply.getItemId(), reply.getNum()});
}

void CraftModel::CSCraftResearchItem(int buildingId, int craftSn) {
  HOTFIX(nullptr, buildingId, craftSn);
  msg::CSCraftResearchItem request;
  request.setBuildingId(buildingId);
  request.setCraftSn(craftSn);
  Net::Send(request, true);
}

void CraftModel::CSCancelCraftResearch(int buildingId) {
  HOTFIX(nullptr, buildingId);
  msg::CSCancelCraftResearch request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void CraftModel::CSCraftDrawResearchItem(int buildingId) {
  HOTFIX(nullptr, buildingId);
  msg::CSCraftDrawResearchItem request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void CraftModel::CSCraftBuildItem(int buildingId, int craftSn) {
  HOTFIX(nullptr, buildingId, craftSn);
  msg::CSCraftBuildItem request;
  request.setBuildingId(buildingId);
  request.setCraftSn(craftSn);
  // Production starts with one unit; a larger number is set afterwards as a new total through
  // CSCraftChangeCount.
  request.setCount(1);
  Net::Send(request, true);
}

void CraftModel::CSCraftChangeCount(int buildingId, int count) {
  HOTFIX(nullptr, buildingId, count);
  msg::CSCraftChangeCount request;
  request.setBuildingId(buildingId);
  request.setCount(count);
  Net::Send(request, false);
}

void CraftModel::CSCraftDrawItem(int buildingId) {
  HOTFIX(nullptr, buildingId);
  msg::CSCraftDrawItem request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

// Both kinds of job share this path and differ in the request and the question. A missing snapshot
// or formula row leaves the name in the question empty.
void CraftModel::CompleteWithGems(int buildingId, bool show, const msg_base& request) const {
  HOTFIX(this, buildingId, show, request);
  // The question names the formula of the job: researched, or its item crafted.
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  const bool research = snapshot && IsResearchRunning(*snapshot);
  const int sn = !snapshot ? 0 : research ? snapshot->getResearchId() : snapshot->getBuildId();
  const auto formula = ConfCraftFormula::Get(sn);
  const GemQuestion question = FinishQuestion(
      research ? "production_research_gem_question" : "blacksmith_craft_gem_question",
      formula ? Tr(formula->name) : std::string());
  // The price is a function rather than a number, so each call works it out from the time left at
  // that moment.
  ProductionTiming::FinishWithGems(
      {Owner::Forever(), [buildingId] { return Instance().GetBuildingSkipCost(buildingId); }},
      request, question, {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }});
}

void CraftModel::CSCompleteCraftResearch(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  msg::CSCompleteCraftResearch request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void CraftModel::CSCompleteCraftBuildItem(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  msg::CSCompleteCraftBuildItem request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

// Sends nothing when no job runs. It passes false for show, so coming back from the gem shop opens
// no forge window.
void CraftModel::CSCompleteCraft(int buildingId) const {
  HOTFIX(this, buildingId);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return;
  if (IsResearchRunning(*snapshot)) return CSCompleteCraftResearch(buildingId, false);
  if (IsProductionRunning(*snapshot)) return CSCompleteCraftBuildItem(buildingId, false);
}

void CraftModel::CSCraftCollect(int buildingId) const {
  HOTFIX(this, buildingId);
  const Snapshot snapshot = GetBuildingCraft(buildingId);
  if (!snapshot) return;
  // Tests only the id, so a research that is still running also leads to this request and not to
  // the one for items.
  if (snapshot->getResearchId() >= 1) return CSCraftDrawResearchItem(buildingId);
  CSCraftDrawItem(buildingId);
}

void CraftModel::GoShop(int buildingId, bool show) {
  HOTFIX(nullptr, buildingId, show);
  // The building is looked up when the action runs, so a level gained in the meantime is used; a
  // building that is not found opens the window at level 1. Without show the action does nothing.
  const Action reopen(Owner::Forever(), [buildingId, show] {
    if (!show) return;
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    WindowManager::ShowWindow(WindowType::Window_BuildCraft,
                              BuildCraftParam{buildingId, building ? building->level : 1});
  });
  ShowNotEnoughGems(reopen);
}

// Must stay the same test as the one in GetConfCraftFormulas. With a top level of 10, level 7 has
// a preview and level 8 has none.
bool CraftModel::HasPreviewRow(int level, int buildingClass) const {
  HOTFIX_RETURN(this, level, buildingClass);
  return level + 2 < GetCraftMaxLevel(buildingClass);
}
