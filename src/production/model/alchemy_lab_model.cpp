/*
 * Holds each lab's last snapshot and answers questions about it by reading the running, finished
 * and unlocked lists and the research fields. A full snapshot replaces the stored one, while
 * smaller pushes edit the stored one in place and are dropped for a lab that has none yet.
 * Snapshot changes end in SetBuildingTimer, which derives the end and start times of the formulas
 * at work and the building's own timer and balloon, and events go out after that, so listeners
 * read fresh times. Requests only send; the stored state changes when a push arrives.
 */
#include "production/model/alchemy_lab_model.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "campaign/reward_box.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "production/model/alchemy_lab_data.h"
#include "production/model/production_timing.h"
#include "production/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kResearchTimer = ProductionTiming::kResearchTimer;
constexpr int kProductionTimer = ProductionTiming::kProductionTimer;
constexpr int kAlchemyLab = 19;
// The bonus type whose amount type is an item's id.
constexpr int kItemBonus = 2;
constexpr char kNoIcon[] = "xxx";

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// Drops the part of a second: 1999 ms gives 1.
int SecondsOf(int64_t milliseconds) { return SaturateCast<int>(milliseconds / 1000); }

// Rounds up and never gives less than 1: 130 seconds at 60 a unit are 3 units, and 0 seconds still
// count as 1. A unit of 0, as for a formula without a row, also gives 1 and avoids the division.
int UnitsOf(int seconds, int unit) {
  if (unit <= 0) return 1;
  return std::max(
      1, static_cast<int>(std::ceil(static_cast<float>(seconds) / static_cast<float>(unit))));
}

// Times of a hostile or broken message saturate.
int Sum(int64_t a, int64_t b) { return SaturateCast<int>(a + b); }

// A snapshot without its building goes by id 0.
int IdOf(const msg::SCBuildingSmelter& snapshot) {
  return snapshot.getBuilding() ? snapshot.getBuilding()->getBuildingId() : 0;
}

// Removes the first running entry of the formula that `keep` does not keep.
template <class Keep>
void RemoveRunning(msg::SCBuildingSmelter& snapshot, int sn, Keep keep) {
  // The ids and the times are parallel by index, so both are edited as copies and written back
  // together.
  std::vector<int> builds(snapshot.getBuildId().begin(), snapshot.getBuildId().end());
  std::vector<int64_t> lefts(snapshot.getLeftTime().begin(), snapshot.getLeftTime().end());
  for (size_t i = 0; i < builds.size(); ++i) {
    if (builds[i] != sn) continue;
    // A kept entry ends the search with the snapshot untouched; later entries of the same formula
    // are not tried.
    if (i < lefts.size() && keep(lefts[i])) return;
    // The time at the same index must go too, or each later formula would take its neighbour's
    // time. The list of times may be the shorter one.
    builds.erase(builds.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < lefts.size()) lefts.erase(lefts.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  snapshot.setBuildId(builds);
  snapshot.setLeftTime(lefts);
}

}  // namespace

AlchemyLabModel::AlchemyLabModel() {
  for (const ConfCraftFormula& row : ConfCraftFormula::array()) {
    auto [level, added] = m_ConfCraftFormulaDict.try_emplace(row.craftLevel);
    // The map sorts by level, so this list is what keeps the levels in the order in which the
    // table first names them.
    if (added) m_LevelOrder.push_back(row.craftLevel);
    level->second.push_back(ConfCraftFormula::Get(row.sn));
    int& highest = m_BuildTypeToCraftMaxLevel[row.buildingClass];
    highest = std::max(highest, row.craftLevel);
  }
}

AlchemyLabModel::~AlchemyLabModel() = default;

// Gives the class's formulas up to two levels above the current one, and one preview from the top
// level if that lies further off. At level 3 with a top of 10, the rows up to level 5 are followed
// by one row of level 10; with a top of 5 there is no preview.
AlchemyLabModel::Formulas AlchemyLabModel::GetConfCraftFormulas(int curLevel,
                                                                int buildingClass) const {
  HOTFIX_RETURN(this, curLevel, buildingClass);
  const int top = GetCraftMaxLevel(buildingClass);
  const int limit = std::min(curLevel + 2, top);
  Formulas result;
  for (const int level : m_LevelOrder) {
    for (const auto& row : m_ConfCraftFormulaDict.at(level)) {
      if (row->buildingClass == buildingClass && row->craftLevel <= limit) result.push_back(row);
    }
  }
  // A class without formulas has a top of 0, so from level 0 up this test also keeps `at` from
  // being asked for a level that was never recorded, which would throw.
  if (curLevel + 2 < top) {
    const Formulas& last = m_ConfCraftFormulaDict.at(top);
    // Classes can share a level, so the first row of this class is searched for.
    const auto preview = std::ranges::find(last, buildingClass, &ConfCraftFormula::buildingClass);
    if (preview != last.end()) result.push_back(*preview);
  }
  return result;
}

int AlchemyLabModel::GetCraftMaxLevel(int buildingClass) const {
  HOTFIX_RETURN(this, buildingClass);
  const auto found = m_BuildTypeToCraftMaxLevel.find(buildingClass);
  return found == m_BuildTypeToCraftMaxLevel.end() ? 0 : found->second;
}

// Null for an unknown formula, such as id 0 when nothing is researched; the callers here test for
// it.
Ptr<const ConfCraftFormula> AlchemyLabModel::GetConfCraftFormulaBySn(int sn) const {
  HOTFIX_RETURN(this, sn);
  for (const int level : m_LevelOrder) {
    for (const auto& row : m_ConfCraftFormulaDict.at(level)) {
      if (row->sn == sn) return row;
    }
  }
  return nullptr;
}

AlchemyLabModel::Snapshot AlchemyLabModel::GetBuildingAlchemyLab(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const auto found = m_SCBuildingAlchemyLabItems.find(buildingId);
  return found == m_SCBuildingAlchemyLabItems.end() ? nullptr : found->second;
}

int AlchemyLabModel::GetMaxNum(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
  if (!building) return 0;
  // The count of lines belongs to the pair of class and level, so both must match; a building or
  // row that is not found gives 0 lines.
  for (const ConfBuilding& row : ConfBuilding::array()) {
    if (row.buildingClass == building->buildingClass() && row.level == building->level)
      return row.parallelTrans;
  }
  return 0;
}

int AlchemyLabModel::GetCurrentBuildFormulaIds(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  if (!snapshot) return 0;
  std::vector<int> sns(snapshot->getBuildId().begin(), snapshot->getBuildId().end());
  sns.insert(sns.end(), snapshot->getItemSmlterSn().begin(), snapshot->getItemSmlterSn().end());
  // `unique` joins only equal neighbours, so the list must be sorted first. Running 5, 5, 7 and
  // finished 7, 9 become 5, 5, 7, 7, 9, which counts as 3.
  std::ranges::sort(sns);
  return static_cast<int>(std::ranges::distance(sns.begin(), std::ranges::unique(sns).begin()));
}

bool AlchemyLabModel::IsContainValue(const msg::SCBuildingSmelter& smelter, int value) {
  HOTFIX_RETURN(nullptr, smelter, value);
  return std::ranges::count(smelter.getBuildId(), value) > 0;
}

bool AlchemyLabModel::IsResearchComplete(int buildingId, int craftId) const {
  HOTFIX_RETURN(this, buildingId, craftId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  return snapshot && std::ranges::count(snapshot->getUnlockIds(), craftId) > 0;
}

// True for the states in which the formula has neither begun its work nor has anything to collect.
bool AlchemyLabModel::GetStateAlchemyLabState(CraftState state) {
  HOTFIX_RETURN(nullptr, state);
  return state == CraftState::Lock || state == CraftState::Research || state == CraftState::Craft;
}

// Finished entries hold a line until they are collected, and a research holds one as well. With 3
// lines, two distinct formulas running and a third under research, all 3 are used, so a fourth
// that could be crafted waits.
bool AlchemyLabModel::IsWorking(int buildingId, int buildId, CraftState craftState) const {
  HOTFIX_RETURN(this, buildingId, buildId, craftState);
  const int max = GetMaxNum(buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  if (!snapshot) return false;
  int used = GetCurrentBuildFormulaIds(buildingId);
  if (snapshot->getResearchId() >= 1) {
    // The formula under research is at work itself, so it does not wait.
    if (buildId == snapshot->getResearchId()) return false;
    // A lab researches one formula at a time, so another one waits however many lines are free.
    if (craftState == CraftState::Research) return true;
    ++used;
  }
  if (snapshot->getBuildId().empty()) return used >= max && GetStateAlchemyLabState(craftState);
  // A formula that already runs has its line.
  if (IsContainValue(*snapshot, buildId)) return false;
  return used == max && GetStateAlchemyLabState(craftState);
}

bool AlchemyLabModel::IsAlchemyLabProducting(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  return snapshot && (!snapshot->getBuildId().empty() || snapshot->getResearchId() > 0);
}

bool AlchemyLabModel::IsAlchemyLabResearching(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  // An id with no time left is a research that has ended but was not drawn yet, which does not
  // count as researching.
  return snapshot && snapshot->getResearchId() >= 1 && snapshot->getResearchLeftTime() > 0;
}

bool AlchemyLabModel::IsAlchemyLabProducComplete(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  // One entry still running is enough to make this false, even with others finished.
  return snapshot && snapshot->getBuildId().empty() && !snapshot->getItemSmlterSn().empty();
}

BuildingTipModel::Timer AlchemyLabModel::GetBuildingTimeData(int formulaSn) {
  HOTFIX_RETURN(this, formulaSn);
  // The record is made once per formula and then changed in place, so whoever holds the pointer
  // sees later times without asking again.
  BuildingTipModel::Timer& time = m_BuildingTimeDict[formulaSn];
  if (!time) time = std::make_shared<BuildingTimeData>();
  return time;
}

// Adds the milliseconds of all the formula's entries: with ids 5, 7, 5 and times 1000, 2000, 3000,
// formula 5 has 4000 left. Entries past the shorter list are left out.
int64_t AlchemyLabModel::LeftTimeSum(const msg::SCBuildingSmelter& data, int buildId) {
  HOTFIX_RETURN(nullptr, data, buildId);
  int64_t sum = 0;
  const auto& builds = data.getBuildId();
  const auto& lefts = data.getLeftTime();
  for (int i = 0; i < builds.size() && i < lefts.size(); ++i) {
    if (builds[i] == buildId) sum = SaturateAdd(sum, int64_t{lefts[i]});
  }
  return sum;
}

std::string AlchemyLabModel::GetCraftItemIcon(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  if (!snapshot || snapshot->getResearchId() <= 0) return kNoIcon;
  const auto formula = GetConfCraftFormulaBySn(snapshot->getResearchId());
  // A formula or item without a row falls back to the same placeholder as an idle lab.
  const auto item = formula ? ConfItem::Get(formula->craftItem) : nullptr;
  return item ? item->icon : kNoIcon;
}

int AlchemyLabModel::GetBuildingSkipCost(int count, int skipCost, int remainTime, int allTime) {
  HOTFIX_RETURN(nullptr, count, skipCost, remainTime, allTime);
  return ProductionTiming::SkipCost(count, skipCost, remainTime, allTime);
}

int AlchemyLabModel::GetSkipResechingCost(int buildingId) {
  HOTFIX_RETURN(this, buildingId);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  if (!snapshot || snapshot->getResearchId() <= 0) return 0;
  const auto formula = GetConfCraftFormulaBySn(snapshot->getResearchId());
  if (!formula) return 0;
  const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
  // A temporary record turns the snapshot into start and end times, so the price is worked out
  // anew from the time left at each call.
  auto data = std::make_shared<AlchemyLabData>();
  data->SetAlchemyLabData(snapshot, building ? building->level : 1, formula);
  return GetBuildingSkipCost(1, formula->researchSkipCost, data->EndTime - Now(),
                             data->EndTime - data->StartTime);
}

void AlchemyLabModel::CSCompleteCraftResearch(int buildingId, int skipCost, bool show) const {
  HOTFIX(this, buildingId, skipCost, show);
  msg::CSCompleteCraftResearch request;
  request.setBuildingId(buildingId);
  // `skipCost` is what the row showed; the question follows the research's time from there.
  static_cast<void>(skipCost);
  // The formula is looked up only for its name in the question; without one the name is empty.
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  const auto formula = snapshot ? GetConfCraftFormulaBySn(snapshot->getResearchId()) : nullptr;
  // The callbacks hold the id and not the snapshot, since a push may replace the snapshot while
  // the question is open. The price is asked through GetSkipResechingCost, which gives 0 once no
  // research is left.
  ProductionTiming::FinishWithGems(
      {Owner::Forever(), [buildingId] { return Instance().GetSkipResechingCost(buildingId); }},
      request,
      FinishQuestion("production_research_gem_question",
                     formula ? Tr(formula->name) : std::string()),
      {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }});
}

void AlchemyLabModel::CSCompleteAlchemyLabResearch(int buildingId, bool show) {
  HOTFIX(this, buildingId, show);
  const Snapshot snapshot = GetBuildingAlchemyLab(buildingId);
  if (!snapshot || snapshot->getResearchId() < 1) return;
  CSCompleteCraftResearch(buildingId, GetSkipResechingCost(buildingId), show);
}

void AlchemyLabModel::GoShop(int buildingId, bool show) {
  HOTFIX(nullptr, buildingId, show);
  // The building is looked up when the action runs, so the window opens with the level of that
  // moment, and not at all if the building is gone or `show` is false.
  const Action reopen(Owner::Forever(), [buildingId, show] {
    if (!show) return;
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    if (!building) return;
    if (building->buildingClass() == kAlchemyLab) {
      return WindowManager::ShowWindow(WindowType::Window_AlchemyLab,
                                       AlchemyLabParam{building->buildingId, building->level});
    }
    WindowManager::ShowWindow(WindowType::Window_BuildCraft,
                              BuildCraftParam{building->buildingId, building->level});
  });
  ShowNotEnoughGems(reopen);
}

// With a formulaSn of 1 or more only that formula's production record is timed again; 0 times all
// that run. The research and the building's own timer and balloon are worked out from the whole
// snapshot either way.
void AlchemyLabModel::SetBuildingTimer(msg::SCBuildingSmelter& data, int formulaSn) {
  HOTFIX(this, data, formulaSn);
  int research_left = 0;
  int research_total = 0;
  // An ended research has an id but no time left; its record stays as it was and it adds nothing
  // to the building's timer.
  if (data.getResearchId() >= 1 && data.getResearchLeftTime() >= 1) {
    const auto row = GetConfCraftFormulaBySn(data.getResearchId());
    research_left = SecondsOf(data.getResearchLeftTime());
    research_total = row ? row->researchCostTime : 0;
    const BuildingTipModel::Timer time = GetBuildingTimeData(data.getResearchId());
    time->endTime = ProductionTiming::EndSecond(data.getResearchLeftTime());
    // The start is counted back from the end by the table's duration: with 600 seconds in all and
    // 150 left, it lies 450 seconds in the past.
    time->startTime = Sum(time->endTime, -int64_t{research_total});
  }
  // The longest line sets the building's own timer.
  int next_unit = research_left;
  int line_left = 0;
  int line_total = 0;
  // Each formula's time left, summed over its lines, in the order the formulas first appear.
  std::unordered_map<int, int64_t> left_of;
  // The map has no order of its own, so this list remembers which formula came first.
  std::vector<std::pair<int, int64_t>> lines;
  const auto& builds = data.getBuildId();
  const auto& lefts = data.getLeftTime();
  for (int i = 0; i < builds.size(); ++i) {
    const auto [at, added] = left_of.try_emplace(builds[i], 0);
    if (added) lines.emplace_back(builds[i], 0);
    // An entry without a time still gets its formula into the map, with 0, so that the lookups by
    // `at` below cannot fail.
    if (i < lefts.size()) at->second = SaturateAdd(at->second, int64_t{lefts[i]});
  }
  for (auto& [sn, left] : lines) left = left_of.at(sn);
  if (!lines.empty() && !data.getLeftTime().empty()) {
    // The sort is stable, so of two formulas with equal time the one that appears first is taken.
    std::ranges::stable_sort(lines, std::greater(), &std::pair<int, int64_t>::second);
    const auto row = GetConfCraftFormulaBySn(lines.front().first);
    const int unit = row ? row->produceCostTime : 0;
    line_left = SecondsOf(lines.front().second);
    const int units = UnitsOf(line_left, unit);
    // What is left of the unit in progress, or a whole unit when the time divides evenly. At 60
    // seconds a unit, 130 left gives 10 here and a total of 180, while 120 left gives 60 and a
    // total of 120.
    next_unit = unit > 0 && line_left % unit != 0 ? line_left % unit : unit;
    line_total = SaturateCast<int>(int64_t{unit} * units);
  }
  // A formula with several entries comes up once for each, and each pass writes the summed time,
  // so the repeats do no harm.
  for (const int sn : data.getBuildId()) {
    if (formulaSn >= 1 && sn != formulaSn) continue;
    const auto row = GetConfCraftFormulaBySn(sn);
    const int unit = row ? row->produceCostTime : 0;
    const int left = SecondsOf(left_of.at(sn));
    const BuildingTipModel::Timer time = GetBuildingTimeData(sn);
    time->endTime = ProductionTiming::EndSecond(left_of.at(sn));
    // The start lies a whole number of units before the end, so the finished part of the current
    // unit counts as progress.
    time->startTime = Sum(time->endTime, -int64_t{unit} * UnitsOf(left, unit));
  }
  // On a tie the research is shown; an idle lab has 0 on both sides and so gets 0 for both times.
  const bool research_longer = research_left >= line_left;
  BuildingTipModel& tips = BuildingTipModel::Instance();
  tips.SetFunctionTime(IdOf(data), next_unit, research_longer ? research_left : line_left,
                       research_longer ? research_total : line_total);
  // The balloon calls for a research that has ended or for finished units to collect.
  tips.SetFunctionBalloon(IdOf(data),
                          (data.getResearchId() >= 1 && data.getResearchLeftTime() == 0) ||
                              !data.getItemSmlterSn().empty());
}

void AlchemyLabModel::OnSCBuildingSmelter(const msg::SCBuildingSmelter& data) {
  HOTFIX(this, data);
  // The message is copied into a new object, so later pushes can edit it, and a holder of the
  // earlier snapshot keeps that one unchanged.
  const auto stored = std::make_shared<msg::SCBuildingSmelter>(data);
  m_SCBuildingAlchemyLabItems[IdOf(data)] = stored;
  SetBuildingTimer(*stored, 0);
}

void AlchemyLabModel::SCBuildingTimer(const msg::SCSmelterBuildingTimer& timer) {
  HOTFIX(this, timer);
  const Snapshot snapshot = GetBuildingAlchemyLab(SaturateCast<int>(timer.getId()));
  if (!snapshot) return;
  // The running lists are built anew from the push, so they must be emptied before entries are
  // added. The research fields are not cleared: without a research entry they stay as they were.
  snapshot->clear_lefttime();
  snapshot->clear_buildid();
  const auto& types = timer.getType();
  for (int i = 0; i < types.size(); ++i) {
    // The push's lists are parallel by index; where one is shorter, 0 is taken, so the snapshot
    // gets one time for each id.
    const int64_t left = i < timer.getLeftTime().size() ? timer.getLeftTime()[i] : 0;
    const int sn = i < timer.getBuildId().size() ? timer.getBuildId()[i] : 0;
    if (types[i] == kResearchTimer) {
      snapshot->setResearchLeftTime(left);
      snapshot->setResearchId(sn);
    } else if (types[i] == kProductionTimer) {
      snapshot->addLeftTime(left);
      snapshot->addBuildId(sn);
    }
  }
  SetBuildingTimer(*snapshot, 0);
  Notify(ApplicationCMD::AlchemyLabRefreshBuildTime, timer);
}

void AlchemyLabModel::SCCraftAddItem(const msg::SCCraftAddItem& data) {
  HOTFIX(this, data);
  const Snapshot snapshot = GetBuildingAlchemyLab(data.getBuildingId());
  if (!snapshot) return;
  const int sn = data.getFormulaSn();
  snapshot->addItemSmlterSn(sn);
  // The unit is done whatever time its entry still shows, so nothing is kept. Running 5, 5, 7
  // becomes 5, 7 when a unit of 5 finishes, and 5 joins the finished list.
  RemoveRunning(*snapshot, sn, [](int64_t) { return false; });
  SetBuildingTimer(*snapshot, sn);
  Notify(ApplicationCMD::CRAFT_ADD_ITEM, snapshot);
}

void AlchemyLabModel::SCCraftDrawResearchItem(const msg::SCCraftDrawResearchItem& reply) {
  HOTFIX(this, reply);
  const int sn = reply.getCraftSn();
  // An unlock counts for all labs, so each snapshot gets it, while only a lab that was researching
  // this formula has its research cleared.
  for (const auto& [id, snapshot] : m_SCBuildingAlchemyLabItems) {
    if (snapshot->getResearchId() > 0 && snapshot->getResearchId() == sn) {
      snapshot->setResearchId(0);
      snapshot->setResearchLeftTime(0);
    }
    // A repeated reply must not list the formula twice.
    if (std::ranges::count(snapshot->getUnlockIds(), sn) == 0) snapshot->addUnlockIds(sn);
    SetBuildingTimer(*snapshot, 0);
  }
  // The forge's model, which is handed the reply first, has shown the research and told the
  // windows; doing it here as well would show it twice.
}

void AlchemyLabModel::SCSmelterDrawItem(const msg::SCSmelterDrawItem& data) {
  HOTFIX(this, data);
  const Snapshot snapshot = GetBuildingAlchemyLab(data.getBuildingId());
  if (!snapshot) return;
  const int sn = data.getFormulaId();
  std::vector<int> finished(snapshot->getItemSmlterSn().begin(), snapshot->getItemSmlterSn().end());
  // Collecting takes all finished entries of the formula at once.
  std::erase(finished, sn);
  snapshot->setItemSmlterSn(finished);
  // A running entry goes only if its time has run out; one with at least a millisecond left is
  // still being made and stays.
  RemoveRunning(*snapshot, sn, [](int64_t left) { return left >= 1; });
  SetBuildingTimer(*snapshot, 0);
  Notify(ApplicationCMD::CRAFT_DRAW_ITEM, data);
  WindowManager::ShowWindow(
      WindowType::Window_AlchemyLabTransMutation,
      AlchemyLabTransMutationParam{std::make_shared<msg::SCSmelterDrawItem>(data)});
}

void AlchemyLabModel::SCSmlterAlkashardsComp(const msg::SCSmlterAlkashardsComp& data) {
  HOTFIX(nullptr, data);
  WindowManager::ShowWindow(
      WindowType::Window_AlchemyCombineShards,
      AlchemyCombineShardsParam{{data.getItemsn().begin(), data.getItemsn().end()},
                                {data.getItemNum().begin(), data.getItemNum().end()}});
}

void AlchemyLabModel::SCSmlterAlkashardsCompOpt(const msg::SCSmlterAlkashardsCompOpt& data) {
  HOTFIX(nullptr, data);
  if (!data.getResult()) return;
  RewardBoxParam reward{.FromType = FromType::FROM_ALCHEMY_LAB};
  // This refers into `reward`, so it must be filled before the reward is moved into the box.
  msg::DBonus& bonus = *reward.DDropInfo.add_bonus();
  bonus.setType(kItemBonus);
  bonus.setAmountType(data.getItemId());
  bonus.setAmount(data.getItemCount());
  Notify(ApplicationCMD::AlchemyCombineShards, data);
  ShowRewardBox(std::move(reward));
}

void AlchemyLabModel::SCBuyExtraAlkashards(const msg::SCBuyExtraAlkashards& data) {
  HOTFIX(nullptr, data);
  // A refused purchase tells nobody.
  if (data.getResult()) Notify(ApplicationCMD::AlchemyLabBuyExtrashards, data);
}

// The finished entries stay in the snapshot until SCSmelterDrawItem removes them.
void AlchemyLabModel::CSSmelterDrawItem(int buildingId, int confId) {
  HOTFIX(nullptr, buildingId, confId);
  msg::CSSmelterDrawItem request;
  request.setBuildingId(buildingId);
  request.setConfId(confId);
  Net::Send(request, true);
}

void AlchemyLabModel::CSSmlterBuildItem(int smlterSn, const std::vector<int>& consumeSn) {
  HOTFIX(nullptr, smlterSn, consumeSn);
  msg::CSSmlterBuildItem request;
  request.setSmlterSn(smlterSn);
  request.setConsumeSn(consumeSn);
  Net::Send(request, true);
}

void AlchemyLabModel::CSSmlterAlkashardsComp() {
  HOTFIX(nullptr);
  Net::Send(msg::CSSmlterAlkashardsComp(), true);
}

void AlchemyLabModel::CSSmlterChangeCount(int buildingId, int formulaSn) {
  HOTFIX(nullptr, buildingId, formulaSn);
  msg::CSSmlterChangeCount request;
  request.setBuildingId(buildingId);
  request.setFormulaSn(formulaSn);
  Net::Send(request, true);
}

// Only the index of the choice is sent; the item and its count are read from
// SCSmlterAlkashardsCompOpt.
void AlchemyLabModel::CSSmlterAlkashardsCompOpt(int index) {
  HOTFIX(nullptr, index);
  msg::CSSmlterAlkashardsCompOpt request;
  request.setChooseIndex(index);
  Net::Send(request, true);
}

void AlchemyLabModel::CSBuyExtraAlkashards(int formulaSn) {
  HOTFIX(nullptr, formulaSn);
  msg::CSBuyExtraAlkashards request;
  request.setFormulaSnId(formulaSn);
  Net::Send(request, true);
}
