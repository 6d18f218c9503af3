// Hero dispatch: an offer of tasks renewed every few hours or for gems, heroes sent on them while
// they meet the conditions together, and the reward and dispatch experience when they are back.

#include <algorithm>

#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_dispatch_task.h"
#include "config/tables/conf_task_refresh.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/hero_data.h"
#include "protocol/hero_growth.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr char kState[] = "dispatch";
constexpr int64_t kOfferMilliseconds = 4LL * 3600 * 1000;
constexpr int kElements = 5;
constexpr int kClasses = 5;
constexpr int kRewardKinds = 4;
constexpr int kFirstLevel = 1;
constexpr int kRewardItem = 2001;

// The saved state is the very message that the client receives, and callers change it through this
// reference. A new state has level 0, which is lifted to the first level because the tables are
// looked up by it.
msg::SCHeroDispatch& StateOf(Player& player) {
  msg::SCHeroDispatch& state = player.State<msg::SCHeroDispatch>(kState);
  if (state.getCurrLevel() < kFirstLevel) state.setCurrLevel(kFirstLevel);
  return state;
}

// Type and value go into two parallel lists, which MeetsAll reads back by the same index.
void AddCondition(msg::DTaskConfigInfo& task, DispatchConditionType type, int value) {
  task.addTaskType(static_cast<int>(type));
  task.addValue(value);
}

// Each kind of task asks for more as it grows harder; which element and class vary with the id.
msg::DTaskConfigInfo MakeTask(const ConfDispatchTask& row, int id) {
  using enum DispatchConditionType;
  msg::DTaskConfigInfo task;
  task.setTaskId(id);
  task.setTaskSn(row.sn);
  // Successive ids step through the elements, and the class moves on after every five. Id 7 gives
  // element 7 % 5 + 1 = 3 and class 7 / 5 % 5 + 1 = 2.
  const int element = id % kElements + 1;
  const int hero_class = id / kElements % kClasses + 1;
  // The number of heroes decides which conditions there are; the row's level only raises the
  // stars, from 3 to 4, for tasks of two or three heroes.
  switch (row.heronum) {
    case 1: AddCondition(task, Star, 3); break;
    case 2:
      AddCondition(task, Relation, element);
      AddCondition(task, Star, row.level >= 3 ? 4 : 3);
      break;
    case 3:
      AddCondition(task, Relation, element);
      AddCondition(task, Class, hero_class);
      AddCondition(task, Star, row.level >= 4 ? 4 : 3);
      break;
    default:
      AddCondition(task, Relation, element);
      AddCondition(task, Class, hero_class);
      AddCondition(task, Star, 4);
      AddCondition(task, Rank, 2);
      break;
  }
  // Called once for a task, so each list holds a single entry, and Collect reads just the first.
  const auto reward = [&](int type, int sn, int count) {
    task.setGiftType(type);
    task.addItemSn(sn);
    task.addItemCnt(count);
  };
  using Reward = DispatchTask::TaskReward;
  // The id picks the reward as well. Id 7 gives 7 % 4 = 3, which is experience: 90 for a row of
  // level 3.
  switch (id % kRewardKinds) {
    case 0: reward(Reward::kResource, kGems, 20 * row.level); break;
    case 1: reward(Reward::kResource, kFood, 5000 * row.level); break;
    case 2: reward(Reward::kItem, kRewardItem, row.level); break;
    default: reward(Reward::kExperience, 0, 30 * row.level); break;
  }
  return task;
}

// A level without a row shows no tasks, so Renew then leaves the offer empty.
int ShownTasks(int level) {
  const auto row = ConfTaskRefresh::Get(level);
  return row ? row->higherTask + row->lowerTask : 0;
}

// Fills the offer up to what the level shows, beside the tasks under way.
void Renew(Player& player) {
  // Offers not taken are dropped, while tasks under way stay and count against the number shown.
  // If the level shows 6 and 2 are running, 4 new ones are made; if more are running than shown,
  // none are.
  msg::SCHeroDispatch& state = StateOf(player);
  state.mutableCanTakeTask().Clear();
  const auto& rows = ConfDispatchTask::array();
  Require(!rows.empty(), "no dispatch tasks in the tables");
  const int wanted = ShownTasks(state.getCurrLevel()) - state.getDoingTaskInfo().size();
  for (int i = 0; i < wanted; ++i) {
    // One id chooses the table row here and the conditions and reward in MakeTask. It also names
    // the task in later requests and keys its experience, so it must be a fresh one.
    const int id = player.NextId();
    state.addCanTakeTask(MakeTask(rows[static_cast<size_t>(id) % rows.size()], id));
  }
  state.setTaskResetTime(player.Now() + kOfferMilliseconds);
}

// The offer is renewed when it is asked for, not by a timer. A new state has a reset time of 0, so
// the first call fills it.
msg::SCHeroDispatch Offer(Player& player, const msg::CSHeroDispatch&) {
  msg::SCHeroDispatch& state = StateOf(player);
  if (state.getTaskResetTime() <= player.Now()) Renew(player);
  return state;
}

// The gems are charged first, so the old offer is given up only once the price is paid. Renew also
// starts the full waiting time again.
void RefreshTasks(Player& player, const msg::CSRefreshTask&) {
  player.Charge({Goods::Gems(ConfigExtend::GetInteger("DISPATCH_REFRESH_COST"))});
  Renew(player);
  player.Send(StateOf(player));
}

// The same crediting as the task window's: each hero, in slot order, ticks the first unmet
// condition of each kind that it meets.
bool MeetsAll(const std::vector<HeroPtr>& heroes, const msg::DTaskConfigInfo& task) {
  std::vector<std::unique_ptr<Condition>> conditions;
  for (int i = 0; i < task.getTaskType().size(); ++i) {
    // Condition::Get is told only the kind, so the type and the value are filled in here before
    // any Match.
    std::unique_ptr<Condition> condition = Condition::Get(task.getTaskType()[i]);
    Require(condition != nullptr, "a condition without a rule");
    condition->type = task.getTaskType()[i];
    condition->value = task.getValue()[i];
    conditions.push_back(std::move(condition));
  }
  std::vector<bool> met(conditions.size());
  for (const HeroPtr& hero : heroes) {
    // The inner break lets a hero tick one condition of a kind at most, so two of the same kind
    // need two heroes. One hero may still tick conditions of different kinds. A condition of a
    // type outside 1 to 4 would never be met.
    for (const int kind : {1, 2, 3, 4}) {
      for (size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i]->type == kind && !met[i] && conditions[i]->Match(*hero)) {
          met[i] = true;
          break;
        }
      }
    }
  }
  // A task without conditions passes, since all_of is true for an empty list.
  return std::ranges::all_of(met, [](bool each) { return each; });
}

msg::SCDispatchHeroForTask Dispatch(Player& player, const msg::CSDispatchHeroForTask& request) {
  msg::SCHeroDispatch& state = StateOf(player);
  auto& offered = state.mutableCanTakeTask();
  const auto found = std::ranges::find_if(offered, [&](const msg::DTaskConfigInfo& task) {
    return task.getTaskId() == request.getTaskId();
  });
  Require(found != offered.end(), "no such task on offer");
  const auto row = ConfDispatchTask::Get(found->getTaskSn());
  Require(row && request.getHeroId().size() == row->heronum, "the wrong number of heroes");
  std::vector<HeroPtr> heroes;
  int64_t power = 0;
  for (const int id : request.getHeroId()) {
    Require(std::ranges::count(request.getHeroId(), id) == 1, "a hero is named twice");
    // A task stays in this list until its reward is collected, so its heroes remain away even
    // after the finish time has passed.
    for (const msg::DDispatchTaskInfo& running : state.getDoingTaskInfo()) {
      Require(std::ranges::count(running.getHeroId(), id) == 0, "the hero is away on a task");
    }
    const HeroPtr hero = HeroData::From(Heroes::Get(player, id));
    Require(hero->ConfHero != nullptr, "the hero has no table row");
    heroes.push_back(hero);
    power += hero->FightNum;
  }
  Require(MeetsAll(heroes, *found), "the heroes do not meet the conditions");
  // The experience is fixed now, by the heroes' joint power, and kept under the task's id until
  // Collect takes it. Heroes that grow or leave in the meantime do not change it. The power is
  // summed in 64 bits and saturated for the bracket lookup.
  player.Number(Format("dispatch exp {0}", found->getTaskId())) =
      row->exp.empty()
          ? 0
          : row->exp.at(static_cast<size_t>(DispatchBracket(*row, SaturateCast<int>(power))));

  msg::DDispatchTaskInfo running;
  // The row's time is in seconds and the clock in milliseconds; widening before the product keeps
  // times beyond 2,147,483 seconds from overflowing an int.
  running.setFinishTime(player.Now() + int64_t{row->time} * 1000);
  running.setTaskId(found->getTaskId());
  running.setTaskSn(found->getTaskSn());
  running.setHeroId(request.getHeroId());
  running.setTaskType(found->getTaskType());
  running.setValue(found->getValue());
  running.setGiftType(found->getGiftType());
  running.setItemSn(found->getItemSn());
  running.setItemCnt(found->getItemCnt());
  // The offer is erased only after all its fields are copied, because `found` is no longer valid
  // afterwards.
  offered.erase(found);
  state.addDoingTaskInfo(running);
  msg::SCDispatchHeroForTask reply;
  reply.setTaskId(request.getTaskId());
  reply.setTaskInfo(running);
  return reply;
}

// Gives what one finished task brings, and raises the level with the experience.
void Collect(Player& player, const msg::DDispatchTaskInfo& task) {
  msg::SCHeroDispatch& state = StateOf(player);
  // Taking the number and setting it to 0 in one step means that the experience of a dispatch is
  // paid once.
  int64_t exp = std::exchange(player.Number(Format("dispatch exp {0}", task.getTaskId())), 0);
  const int count = task.getItemCnt().empty() ? 0 : task.getItemCnt()[0];
  const int sn = task.getItemSn().empty() ? 0 : task.getItemSn()[0];
  switch (task.getGiftType()) {
    case DispatchTask::TaskReward::kResource: player.Grant({{Kind::kResource, sn, count}}); break;
    case DispatchTask::TaskReward::kItem: player.Grant({Goods::Item(sn, count)}); break;
    // An experience reward joins the dispatch's own experience, and both count toward the same
    // level below.
    case DispatchTask::TaskReward::kExperience: exp += count; break;
    default: break;
  }
  // One collection can raise several levels. If level 1 needs 100 and level 2 needs 150, a total
  // of 260 leads to level 3 with 10 left over. A row that needs 0 ends the climb.
  int level = state.getCurrLevel();
  exp += state.getCurrExp();
  for (auto row = ConfTaskRefresh::Get(level); row && row->exp > 0 && exp >= row->exp;
       row = ConfTaskRefresh::Get(level)) {
    // At the last level nothing is subtracted, and the experience goes on adding up.
    if (!ConfTaskRefresh::Get(level + 1)) break;
    exp -= row->exp;
    ++level;
  }
  if (level != state.getCurrLevel() || exp != state.getCurrExp()) {
    state.setCurrLevel(level);
    state.setCurrExp(SaturateCast<int>(exp));
    msg::SCChangeDispatchLevel change;
    change.setCurrLevel(level);
    change.setCurrExp(SaturateCast<int>(exp));
    player.Send(change);
  }
}

// The finished tasks among `ids`, or all of them; each is collected and dropped.
std::vector<int> CollectFinished(Player& player, const std::vector<int64_t>* ids) {
  msg::SCHeroDispatch& state = StateOf(player);
  std::vector<int> taken;
  auto& running = state.mutableDoingTaskInfo();
  // The index moves on only past tasks that are kept: an erase shifts the next task into the same
  // place.
  for (int i = 0; i < running.size();) {
    // A copy, not a reference, since the entry is erased before Collect reads the task.
    const msg::DDispatchTaskInfo task = running[i];
    const bool named = !ids || std::ranges::count(*ids, task.getTaskId()) > 0;
    if (!named || task.getFinishTime() > player.Now()) {
      ++i;
      continue;
    }
    running.erase(running.begin() + i);
    Collect(player, task);
    taken.push_back(static_cast<int>(task.getTaskId()));
  }
  return taken;
}

msg::SCTakeDispatchReward TakeOne(Player& player, const msg::CSTakeDispatchReward& request) {
  msg::SCTakeDispatchReward refused;
  refused.setResult(false);
  refused.setTaskId(request.getTaskId());
  player.IfRefused(refused);
  const std::vector<int64_t> ids{request.getTaskId()};
  // A task that is unknown, already collected or not yet due gives an empty list alike, and is
  // refused here.
  Require(!CollectFinished(player, &ids).empty(), "the task is not finished");
  msg::SCTakeDispatchReward reply;
  reply.setResult(true);
  reply.setTaskId(request.getTaskId());
  return reply;
}

// Unlike TakeOne, this refuses nothing: with no finished task the reply has an empty list.
msg::SCTakeAllDispatchReward TakeAll(Player& player, const msg::CSTakeAllDispatchReward&) {
  msg::SCTakeAllDispatchReward reply;
  reply.setTaskIds(CollectFinished(player, nullptr));
  return reply;
}

}  // namespace

void AddHeroDispatchRules(Rules& rules) {
  // So that the college's balloon knows of the tasks before the window is first opened.
  rules.OnLogin([](Player& player) { player.Send(Offer(player, {})); });
  rules.On(Offer);
  rules.On(RefreshTasks);
  rules.On(Dispatch);
  rules.On(TakeOne);
  rules.On(TakeAll);
}

}  // namespace sandbox
