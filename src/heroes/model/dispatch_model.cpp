/*
 * Keeps the client's picture of hero dispatch and searches for heroes that fit a task. Server
 * messages enter through InitTaskList and the OnSC handlers, which rewrite TaskList and then
 * notify listeners. The player's choice takes another path: SetCurrentTask sizes the slots,
 * HeroPosData is filled, the Show methods derive force, exp and rank from it, and RequestDispatch
 * sends it. GetHeroGroup reads the current task too, so one must be set first; it returns a
 * proposal and leaves the slots alone. Times are held in seconds and compared with Now(), while
 * the messages carry milliseconds.
 */
#include "heroes/model/dispatch_model.h"

#include <algorithm>
#include <array>

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_dispatch_task.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_task_refresh.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "util/time_helper.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;
const std::string kNoTitle;

int64_t Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

bool DispatchIsOpen() { return ApplicationModel::Instance().Is_HeroDispatch_Open(); }

// Works for both the offered and the running message, since they share these getters. Just the
// first item and the first count are kept; an empty list leaves its field at 0.
template <class Record>
DispatchTask::TaskReward RewardOf(const Record& record) {
  DispatchTask::TaskReward reward{.type = record.getGiftType()};
  if (!record.getItemSn().empty()) reward.itemId = record.getItemSn()[0];
  if (!record.getItemCnt().empty()) reward.Count = record.getItemCnt()[0];
  return reward;
}

template <class List>
std::vector<int> Ints(const List& list) {
  return {list.begin(), list.end()};
}

// The ids that the collection messages carry are 32 bits wide.
int Narrow(int64_t id) { return static_cast<int>(id); }

}  // namespace

// --- Conditions ---

std::unique_ptr<Condition> Condition::Get(int type) {
  // Gives null for a type without a rule, EvolutionLevel (5) included, so the caller has to test
  // the result before using it.
  HOTFIX_RETURN(nullptr, type);
  switch (static_cast<DispatchConditionType>(type)) {
    case DispatchConditionType::Relation: return std::make_unique<RelationCondition>();
    case DispatchConditionType::Class: return std::make_unique<ProfessionCondition>();
    case DispatchConditionType::Star: return std::make_unique<StarCondition>();
    case DispatchConditionType::Rank: return std::make_unique<RankCondition>();
    default: return nullptr;
  }
}

// Relation, class and star come from the config row, so a hero without a row fails these three
// conditions instead of being dereferenced. Relation and class must be equal to the value; star is
// a minimum.
bool RelationCondition::Match(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return hero.ConfHero && hero.ConfHero->relation == value;
}
bool ProfessionCondition::Match(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return hero.ConfHero && hero.ConfHero->heroClass == value;
}
bool StarCondition::Match(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return hero.ConfHero && hero.ConfHero->star >= value;
}
// Rank belongs to the hero's own record, not to the config row, which is why Dhero is read here.
// The value is a minimum: 10 accepts ranks 10 and 11 but not 9.
bool RankCondition::Match(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return hero.Dhero->getRank() >= value;
}

// --- Tasks ---

int DispatchTask::Sn() const {
  // A task can exist without a config row. The getters then fall back to 0 or an empty title, so
  // the list can still sort and show it.
  HOTFIX_RETURN(this);
  return conf ? conf->sn : 0;
}
int DispatchTask::Level() const {
  HOTFIX_RETURN(this);
  return conf ? conf->level : 0;
}
std::string DispatchTask::Title() const {
  HOTFIX_RETURN(this);
  return conf ? conf->name : kNoTitle;
}
int DispatchTask::Duration() const {
  HOTFIX_RETURN(this);
  return conf ? conf->time : 0;
}
std::string DispatchTask::DurationString() const {
  HOTFIX_RETURN(this);
  return TimeHelper::ToTimeText4(Duration());
}
int DispatchTask::HeroPosCount() const {
  HOTFIX_RETURN(this);
  return conf ? conf->heronum : 0;
}

// The state is worked out once, at the moment of this call, and is not moved on by the clock. With
// an end time of 1000, a call at 999 gives Doing and a call at 1000 gives CanGetReward.
void DispatchTask::SetEndTime(int64_t seconds) {
  HOTFIX(this, seconds);
  endTime = seconds;
  if (seconds == 0) {
    TaskState = State::CanDispatch;
  } else {
    TaskState = seconds - Now() < 1 ? State::CanGetReward : State::Doing;
  }
}

// Clamped at 0, so a finished task never reports negative time.
int64_t DispatchTask::LastTime() const {
  HOTFIX_RETURN(this);
  return std::max<int64_t>(endTime - Now(), 0);
}

std::string DispatchTask::LastTimeString() const {
  HOTFIX_RETURN(this);
  const int64_t left = LastTime();
  return left > 0 ? TimeHelper::ToTimeText4(SaturateCast<int>(left)) : Tr("completed_txt");
}

bool DispatchTask::IsEnd() const {
  HOTFIX_RETURN(this);
  return endTime - Now() < 1;
}

// Appends to conditions, so a task that is being updated has to clear the old ones first. The two
// lists are paired by index, and a type with no partner in value gets 0.
void DispatchTask::InitCondition(const std::vector<int>& taskType, const std::vector<int>& value) {
  HOTFIX(this, taskType, value);
  for (size_t i = 0; i < taskType.size(); ++i) {
    std::unique_ptr<Condition> condition = Condition::Get(taskType[i]);
    // An unknown type is logged and skipped; the remaining conditions still apply, and GetFlag
    // counts just the ones that were stored.
    if (!condition) {
      LogError("Dispatch task {} asks for condition {}, which has no rule", Sn(), taskType[i]);
      continue;
    }
    condition->type = taskType[i];
    condition->value = i < value.size() ? value[i] : 0;
    conditions.push_back(std::move(condition));
  }
}

// Two nulls are equal, and so are two heroes that both lack a config row; a mixed pair is not.
// Otherwise both sn and relation must agree, which makes copies of one hero at different ranks the
// same kind.
bool HeroComparer::operator()(const HeroPtr& a, const HeroPtr& b) const {
  if (!a || !b) return !a && !b;
  if (!a->ConfHero || !b->ConfHero) return a->ConfHero == b->ConfHero;
  return a->ConfHero->sn == b->ConfHero->sn && a->ConfHero->relation == b->ConfHero->relation;
}

// --- The window's choice ---

void DispatchModel::UIModelData::SetCurrentTask(DispatchTaskPtr task) {
  HOTFIX(this, task);
  current_ = std::move(task);
  HeroPosData.assign(current_ ? static_cast<size_t>(std::max(current_->HeroPosCount(), 0)) : 0, 0);
}

// Adds up FightNum over the filled slots. Empty slots and ids that HeroModel does not return are
// skipped, and the sum is kept in 64 bits and then clamped to int, so a large total cannot wrap.
int DispatchModel::UIModelData::ShowForce() const {
  HOTFIX_RETURN(this);
  int64_t power = 0;
  for (const int id : HeroPosData) {
    if (const HeroPtr hero = id ? HeroModel::Instance().GetDataByKey(id) : nullptr) {
      power += hero->FightNum;
    }
  }
  return SaturateCast<int>(power);
}

int DispatchModel::UIModelData::GetPowerIndex() const {
  HOTFIX_RETURN(this);
  return current_ && current_->conf ? DispatchBracket(*current_->conf, ShowForce()) : 0;
}

int DispatchModel::UIModelData::ShowExp() const {
  HOTFIX_RETURN(this);
  if (!current_ || !current_->conf) return 0;
  const auto& exp = current_->conf->exp;
  // A negative index becomes a huge size_t here, so the single bounds test below covers both ends
  // and yields 0.
  const size_t index = static_cast<size_t>(GetPowerIndex());
  return index < exp.size() ? exp[index] : 0;
}

std::string DispatchModel::UIModelData::ShowRank() const {
  HOTFIX_RETURN(this);
  if (!current_ || !current_->conf) return {};
  const auto& ranks = current_->conf->showrank;
  const size_t index = static_cast<size_t>(GetPowerIndex());
  return index < ranks.size() ? ranks[index] : std::string();
}

// Sends the slots in order as they stand, zeros included; IsHeroEnough is the separate test for a
// full group. The joined string, such as 12,0,7, serves the log alone.
void DispatchModel::UIModelData::RequestDispatch() const {
  HOTFIX(this);
  if (!current_) return;
  std::string ids;
  for (const int id : HeroPosData) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  LogInfo(" send dispatch single task message: task sn = {}, heroes info = {}", current_->Sn(),
          ids);
  msg::CSDispatchHeroForTask request;
  request.setTaskId(current_->TaskGUID);
  request.setHeroId(HeroPosData);
  Net::Send(request, true);
}

// Compares sn and not the hero id, so a second copy of a slotted hero also counts as present.
// Group::Add applies the same rule to the one key choice.
bool DispatchModel::UIModelData::HasSameHeroDisplay(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  if (!hero.ConfHero) return false;
  return std::ranges::any_of(HeroPosData, [&](int id) {
    const HeroPtr slotted = id ? HeroModel::Instance().GetDataByKey(id) : nullptr;
    return slotted && slotted->ConfHero && slotted->ConfHero->sn == hero.ConfHero->sn;
  });
}

// The size test matters because HeroPosData is public and can be resized; the zero test then makes
// sure that no slot is empty.
bool DispatchModel::UIModelData::IsHeroEnough() const {
  HOTFIX_RETURN(this);
  return current_ && std::ssize(HeroPosData) == current_->HeroPosCount() &&
         std::ranges::none_of(HeroPosData, [](int id) { return id == 0; });
}

// --- The model ---

int64_t DispatchModel::LastTime() const {
  HOTFIX_RETURN(this);
  return ResetTime - Now();
}

std::string DispatchModel::ResetTimeString() const {
  HOTFIX_RETURN(this);
  return TimeHelper::ToTimeText4(SaturateCast<int>(LastTime()));
}

void DispatchModel::InitTaskList(const msg::SCHeroDispatch& msg) {
  HOTFIX(this, msg);
  if (!DispatchIsOpen()) return;
  // The message is a full snapshot, so the old tasks go first. Clearing isTimeout lets OnUpdate
  // ask again when the new reset time runs out.
  TaskList.clear();
  isTimeout = false;
  Level = msg.getCurrLevel();
  Exp = msg.getCurrExp();
  // Whole seconds, rounded down: 90500 milliseconds become 90.
  ResetTime = msg.getTaskResetTime() / kMillisecondsPerSecond;
  for (const msg::DTaskConfigInfo& offered : msg.getCanTakeTask()) {
    auto task = std::make_shared<DispatchTask>(ConfDispatchTask::Get(offered.getTaskSn()));
    task->TaskGUID = offered.getTaskId();
    // An offered task keeps its end time of 0, which IsEnd reads as already over. CanFetch
    // therefore has to rule this state out explicitly.
    task->TaskState = DispatchTask::State::CanDispatch;
    task->Reward = RewardOf(offered);
    task->InitCondition(Ints(offered.getTaskType()), Ints(offered.getValue()));
    TaskList.push_back(std::move(task));
  }
  for (const msg::DDispatchTaskInfo& running : msg.getDoingTaskInfo()) {
    auto task = std::make_shared<DispatchTask>(ConfDispatchTask::Get(running.getTaskSn()));
    task->TaskGUID = running.getTaskId();
    task->TaskState = DispatchTask::State::Doing;
    task->Reward = RewardOf(running);
    // Replaces the Doing set above when the finish time has already passed, so a task that ended
    // while the player was away arrives as collectable.
    task->SetEndTime(running.getFinishTime() / kMillisecondsPerSecond);
    task->Heroes = Ints(running.getHeroId());
    task->InitCondition(Ints(running.getTaskType()), Ints(running.getValue()));
    TaskList.push_back(std::move(task));
  }
  // Collectable first, then running, then offered.
  std::ranges::stable_sort(TaskList, [](const DispatchTaskPtr& a, const DispatchTaskPtr& b) {
    // Relies on the numeric order of State: CanGetReward 3, Doing 2, CanDispatch 1. Renumbering
    // the enum would reorder the list. Ties go to the higher sn and then to the lower id, which
    // keeps the order the same from one message to the next.
    if (a->TaskState != b->TaskState) return a->TaskState > b->TaskState;
    if (a->Sn() != b->Sn()) return a->Sn() > b->Sn();
    return a->TaskGUID < b->TaskGUID;
  });
  Notify(ApplicationCMD::OnRefreshDispatchList);
  // This method runs again for each new list, so the flag keeps the update callback registered
  // just once.
  if (!hooked_) {
    hooked_ = true;
    RunTimer::Instance().OnUpdate.Add(this, &DispatchModel::OnUpdate);
  }
}

void DispatchModel::RequestDispatchInfo() {
  HOTFIX(nullptr);
  Net::Send(msg::CSHeroDispatch(), true);
}

// Runs on every timer update, so isTimeout limits it to one request per expiry; without it a
// request would go out on each update until the answer came.
void DispatchModel::OnUpdate() {
  HOTFIX(this);
  if (LastTime() < 1 && !isTimeout) {
    isTimeout = true;
    RequestDispatchInfo();
  }
}

// Looks through the whole list, the current task included. Heroes of a finished task still count
// as in use until TakeReward removes that task.
bool DispatchModel::IsUseInOtherTask(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  return std::ranges::any_of(TaskList, [&](const DispatchTaskPtr& task) {
    return std::ranges::find(task->Heroes, heroId) != task->Heroes.end();
  });
}

// A level without a config row gives 0, and then HasWorkForBalloon reports no task to send.
int DispatchModel::GetShowTaskCount() const {
  HOTFIX_RETURN(this);
  const auto row = ConfTaskRefresh::Get(Level);
  return row ? row->higherTask + row->lowerTask : 0;
}

bool DispatchModel::IsAnyTaskCanGetReward() const {
  HOTFIX_RETURN(this);
  return std::ranges::any_of(TaskList, [](const DispatchTaskPtr& task) {
    return task->TaskState == DispatchTask::State::CanGetReward;
  });
}

bool DispatchModel::HasWorkForBalloon() const {
  HOTFIX_RETURN(this);
  if (!DispatchIsOpen()) return false;
  const auto any = [&](auto test) { return std::ranges::any_of(TaskList, test); };
  // Goes by the clock through CanFetch, so a task still marked Doing counts as soon as its time is
  // up.
  if (any([](const DispatchTaskPtr& task) { return task->CanFetch(); })) return true;
  const auto doing = std::ranges::count_if(TaskList, [](const DispatchTaskPtr& task) {
    return task->TaskState == DispatchTask::State::Doing;
  });
  // With higherTask 2 and lowerTask 3 the limit is 5: four running tasks leave room for another,
  // five do not.
  return any([](const DispatchTaskPtr& task) { return task->CanDispatch(); }) &&
         doing < GetShowTaskCount();
}

std::vector<int> DispatchModel::GetAllCanGerRewardTaskID() const {
  HOTFIX_RETURN(this);
  std::vector<int> ids;
  for (const DispatchTaskPtr& task : TaskList) {
    if (task->TaskState == DispatchTask::State::CanGetReward) ids.push_back(Narrow(task->TaskGUID));
  }
  return ids;
}

DispatchTaskPtr DispatchModel::Find(int64_t taskId) const {
  HOTFIX_RETURN(this, taskId);
  const auto found = std::ranges::find_if(
      TaskList, [&](const DispatchTaskPtr& task) { return task->TaskGUID == taskId; });
  return found == TaskList.end() ? nullptr : *found;
}

void DispatchModel::OnSCDispatchHeroForTask(int64_t taskId, const msg::DDispatchTaskInfo& info) {
  HOTFIX(this, taskId, info);
  // Changes the task in place, so a window that holds the same pointer sees the new data.
  const DispatchTaskPtr task = Find(taskId);
  if (task) {
    task->Reward = RewardOf(info);
    task->SetEndTime(info.getFinishTime() / kMillisecondsPerSecond);
    task->Heroes = Ints(info.getHeroId());
    // InitCondition only appends, so without this the task would carry its conditions twice and
    // GetFlag would grow with them.
    task->conditions.clear();
    task->InitCondition(Ints(info.getTaskType()), Ints(info.getValue()));
  }
  // Sent even when the id is unknown; listeners then receive a null task.
  Notify(ApplicationCMD::OnRefreshSingleDispatchTask, task);
}

void DispatchModel::TakeReward(int taskId) {
  HOTFIX(this, taskId);
  const auto found = std::ranges::find_if(
      TaskList, [&](const DispatchTaskPtr& task) { return task->TaskGUID == int64_t{taskId}; });
  if (found == TaskList.end()) return;
  // Goes out before the erase, so the task is still in TaskList while listeners handle the notice.
  Notify(ApplicationCMD::OnTakeDispatchReward, taskId);
  TaskList.erase(found);
}

void DispatchModel::OnSCTakeDispatchReward(int taskId) {
  HOTFIX(this, taskId);
  TakeReward(taskId);
  Notify(ApplicationCMD::OnRefreshDispatchList);
}

void DispatchModel::OnSCTakeAllDispatchReward(const std::vector<int>& taskIds) {
  HOTFIX(this, taskIds);
  if (taskIds.empty()) return;
  // Unknown ids are passed over by TakeReward. The list refresh is sent once after the loop, not
  // once per task.
  for (const int id : taskIds) TakeReward(id);
  Notify(ApplicationCMD::OnRefreshDispatchList);
}

void DispatchModel::OnSCChangeDispatchLevel(const msg::SCChangeDispatchLevel& msg) {
  HOTFIX(this, msg);
  // The old level is kept because the message overwrites it, and the window must appear for a rise
  // alone. Both fields are set before it opens, so it can read the new values.
  const int before = Level;
  Level = msg.getCurrLevel();
  Exp = msg.getCurrExp();
  if (Level > before) WindowManager::ShowWindow(WindowType::Window_HeroDispatchLevelUP);
}

// One set bit per condition: three conditions give 7, none gives 0. From 31 on the shift would
// leave the range of int, so the largest int, which is 31 set bits, is returned directly.
int DispatchModel::GetFlag() const {
  HOTFIX_RETURN(this);
  const DispatchTaskPtr& task = UIModel.CurrentTask();
  const size_t count = task ? task->conditions.size() : 0;
  return count >= 31 ? std::numeric_limits<int>::max() : (1 << count) - 1;
}

// --- One key ---

namespace {

using Conditions = std::vector<std::shared_ptr<const Condition>>;

// Credits the hero with at most one condition of each kind, and fails on a second of its kind.
class Group {
 public:
  // Keeps a reference to the full list for Fallback, so that list has to outlive the group; pool_
  // is the copy that shrinks as conditions are credited.
  explicit Group(const Conditions& all) : all_(all), pool_(all) {}

  bool Add(const HeroPtr& hero) {
    HOTFIX_RETURN(this, hero);
    const ConfHero& row = *hero->ConfHero;
    // Stricter than HeroComparer, which also looks at relation: here an equal sn is enough to
    // refuse the hero.
    if (std::ranges::any_of(list_, [&](const HeroPtr& in) { return in->ConfHero->sn == row.sn; }))
      return false;
    const int rank = hero->Dhero->getRank();
    Credit(DispatchConditionType::Class, [&](int value) { return value == row.heroClass; });
    Credit(DispatchConditionType::Rank, [&](int value) { return value <= rank; });
    Credit(DispatchConditionType::Relation, [&](int value) { return value == row.relation; });
    Credit(DispatchConditionType::Star, [&](int value) { return value <= row.star; });
    list_.push_back(hero);
    return true;
  }
  bool Complete() const {
    HOTFIX_RETURN(this);
    return pool_.empty();
  }
  void Fallback() {
    HOTFIX(this);
    list_.clear();
    pool_ = all_;
  }
  const HeroList& List() const { return list_; }

 private:
  template <class Test>
  void Credit(DispatchConditionType kind, Test test) {
    // Removes the first fitting condition of this kind. The pool is sorted by falling value, so a
    // hero takes the hardest one within reach: with star minimums 5 and 3 in the pool, a five star
    // hero uses up the 5 and leaves the 3 for somebody else.
    HOTFIX(this, kind, test);
    const auto found = std::ranges::find_if(pool_, [&](const auto& condition) {
      return condition->type == static_cast<int>(kind) && test(condition->value);
    });
    if (found != pool_.end()) pool_.erase(found);
  }

  const Conditions& all_;
  Conditions pool_;
  HeroList list_;
};

HeroList Candidates(const DispatchModel& model) {
  HeroList heroes;
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    // The null test has to come first, because the sort and Group::Add read ConfHero without
    // checking it.
    if (!hero->ConfHero || hero->ConfHero->exp == 1 || HeroModel::IsTrainerCard(hero)) continue;
    if (model.IsUseInOtherTask(hero->ID)) continue;
    heroes.push_back(hero);
  }
  // Highest star first, then highest rank. The pass below keeps the first of each kind, so of two
  // equal copies at ranks 12 and 30 the one at 30 stays. The search also meets stronger heroes
  // earlier.
  std::ranges::stable_sort(heroes, [](const HeroPtr& a, const HeroPtr& b) {
    if (a->ConfHero->star != b->ConfHero->star) return a->ConfHero->star > b->ConfHero->star;
    return a->Dhero->getRank() > b->Dhero->getRank();
  });
  HeroList kinds;
  for (const HeroPtr& hero : heroes) {
    if (std::ranges::none_of(kinds,
                             [&](const HeroPtr& kept) { return HeroComparer()(kept, hero); }))
      kinds.push_back(hero);
  }
  return kinds;
}

}  // namespace

// Separates two failures: no value when there is no current task, and an empty list when no group
// fits or the task takes a number of heroes other than one to four.
std::optional<HeroList> DispatchModel::GetHeroGroup() const {
  HOTFIX_RETURN(this);
  const DispatchTaskPtr& task = UIModel.CurrentTask();
  if (!task) {
    LogError("Task cannot be null ,if you want to get hero group");
    return std::nullopt;
  }
  const HeroList candidates = Candidates(*this);
  Conditions ordered = task->conditions;
  // Sorted by falling type and value on a copy, so the task's own list keeps its order. Group
  // relies on the falling values when it credits conditions.
  std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
    return a->type != b->type ? a->type > b->type : a->value > b->value;
  });
  const size_t n = ordered.size();
  std::vector<int> masks;
  for (const HeroPtr& hero : candidates) {
    int mask = 0;
    for (size_t k = 0; k < n && k < 31; ++k) {
      // The first condition gets the highest bit. With three conditions, a hero who meets the
      // first and the last has 4 + 1 = 5; one who meets the middle has 2, and 5 | 2 = 7 equals the
      // flag.
      if (ordered[k]->Match(*hero)) mask |= 1 << (n - 1 - k);
    }
    masks.push_back(mask);
  }
  const int flag = GetFlag();
  Group group(ordered);
  // The masks are a cheap first filter and not proof. One five star hero matches both a star 3 and
  // a star 5 condition, giving mask 3, yet Group credits a single star condition per hero, so
  // Complete stays false. A refused hero leaves the list shorter than picks, and Fallback then
  // restores the pool for the next try.
  const auto attempt = [&](std::initializer_list<size_t> picks) {
    for (const size_t pick : picks) {
      if (!group.Add(candidates[pick])) break;
    }
    if (group.List().size() == picks.size() && group.Complete()) return true;
    group.Fallback();
    return false;
  };
  const size_t count = candidates.size();
  // Each case tries distinct indices in candidate order and returns the first group that passes,
  // so stronger heroes are preferred but no best total is sought. The work grows with the power of
  // the slot count, which makes the mask test before each attempt important.
  switch (task->HeroPosCount()) {
    case 1:
      for (size_t i = 0; i < count; ++i) {
        if (masks[i] == flag && attempt({i})) return group.List();
      }
      break;
    case 2:
      for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
          if (j != i && (masks[i] | masks[j]) == flag && attempt({i, j})) return group.List();
        }
      }
      break;
    case 3:
      for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
          if (j == i) continue;
          for (size_t k = 0; k < count; ++k) {
            if (k == i || k == j || (masks[i] | masks[j] | masks[k]) != flag) continue;
            if (attempt({i, j, k})) return group.List();
          }
        }
      }
      break;
    case 4:
      for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
          if (j == i) continue;
          for (size_t k = 0; k < count; ++k) {
            if (k == i || k == j) continue;
            for (size_t l = 0; l < count; ++l) {
              if (l == i || l == j || l == k) continue;
              if ((masks[i] | masks[j] | masks[k] | masks[l]) != flag) continue;
              if (attempt({i, j, k, l})) return group.List();
            }
          }
        }
      }
      break;
    default: break;
  }
  return HeroList();
}

void SendRefreshDispatchTasks() { Net::Send(msg::CSRefreshTask(), true); }

void SendTakeDispatchReward(const DispatchTask& task) {
  msg::CSTakeDispatchReward request;
  request.setTaskId(Narrow(task.TaskGUID));
  Net::Send(request, true);
}

void SendTakeAllDispatchReward() { Net::Send(msg::CSTakeAllDispatchReward(), true); }

// An offered task has end time 0 and would pass both time tests, so its state must be excluded as
// well.
bool DispatchTask::CanFetch() const {
  HOTFIX_RETURN(this);
  return IsEnd() && LastTime() == 0 && !CanDispatch();
}

void DispatchModel::UIModelData::ClearUIData() {
  HOTFIX(this);
  SetCurrentTask(nullptr);
}
