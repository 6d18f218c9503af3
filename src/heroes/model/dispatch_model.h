// Hero dispatch: the tasks that the server offers, the heroes away on them and the dispatch level.
// The server decides everything; the model mirrors it, tells the windows, and holds the choice of
// heroes that the task window is making.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"

struct ConfDispatchTask;
struct ConfTaskRefresh;

enum class DispatchConditionType {
  Relation = 1,
  Class = 2,
  Star = 3,
  Rank = 4,
  EvolutionLevel = 5
};

// A hero that a task asks for. Only the first four kinds have a rule.
class Condition {
 public:
  virtual ~Condition() = default;
  static std::unique_ptr<Condition> Get(int type);

  virtual bool Match(const HeroData& hero) const = 0;

  int type = 0;
  int value = 0;
};

class RelationCondition final : public Condition {
 public:
  bool Match(const HeroData& hero) const override;
};
class ProfessionCondition final : public Condition {
 public:
  bool Match(const HeroData& hero) const override;
};
class StarCondition final : public Condition {
 public:
  bool Match(const HeroData& hero) const override;
};
class RankCondition final : public Condition {
 public:
  bool Match(const HeroData& hero) const override;
};

class DispatchTask {
 public:
  enum class State { None = 0, CanDispatch = 1, Doing = 2, CanGetReward = 3 };
  struct TaskReward {
    enum { kResource = 1, kItem = 2, kExperience = 3 };
    int type = 0;
    int itemId = 0;
    int Count = 0;
  };

  explicit DispatchTask(Ptr<const ConfDispatchTask> row) : conf(std::move(row)) {}

  int Sn() const;
  int Level() const;
  std::string Title() const;
  int Duration() const;
  std::string DurationString() const;
  int HeroPosCount() const;
  int64_t EndTime() const { return endTime; }
  // Decides the state from the time: 0 is offered, a time gone by can be collected.
  void SetEndTime(int64_t seconds);
  int64_t LastTime() const;
  std::string LastTimeString() const;
  bool IsEnd() const;
  bool CanDispatch() const { return TaskState == State::CanDispatch; }
  bool CanFetch() const;
  void InitCondition(const std::vector<int>& taskType, const std::vector<int>& value);

  Ptr<const ConfDispatchTask> conf;
  TaskReward Reward;
  std::vector<int> Heroes;
  State TaskState = State::None;
  int64_t TaskGUID = 0;
  std::vector<std::shared_ptr<const Condition>> conditions;

 private:
  int64_t endTime = 0;
};

using DispatchTaskPtr = std::shared_ptr<DispatchTask>;

// Two heroes of one kind are one for a dispatch group.
struct HeroComparer {
  bool operator()(const HeroPtr& a, const HeroPtr& b) const;
};

class DispatchModel final : public Singleton<DispatchModel> {
 public:
  // What the task window has chosen: a hero id per slot, 0 for an empty one.
  class UIModelData {
   public:
    const DispatchTaskPtr& CurrentTask() const { return current_; }
    // Empties the slots, one per hero the task takes.
    void SetCurrentTask(DispatchTaskPtr task);
    std::vector<int> HeroPosData;

    int ShowForce() const;
    int GetPowerIndex() const;
    int ShowExp() const;
    std::string ShowRank() const;
    void ClearUIData();
    void RequestDispatch() const;
    bool HasSameHeroDisplay(const HeroData& hero) const;
    bool IsHeroEnough() const;

   private:
    DispatchTaskPtr current_;
  };

  int Level = 0;
  int Exp = 0;
  int64_t ResetTime = 0;
  std::vector<DispatchTaskPtr> TaskList;
  UIModelData UIModel;

  int64_t LastTime() const;
  std::string ResetTimeString() const;

  void InitTaskList(const msg::SCHeroDispatch& msg);
  static void RequestDispatchInfo();
  void OnUpdate();
  bool IsUseInOtherTask(int heroId) const;
  int GetShowTaskCount() const;
  bool IsAnyTaskCanGetReward() const;
  // A task to collect, or one to send while fewer run than are shown.
  bool HasWorkForBalloon() const;
  std::vector<int> GetAllCanGerRewardTaskID() const;
  void OnSCDispatchHeroForTask(int64_t taskId, const msg::DDispatchTaskInfo& taskInfo);
  void OnSCTakeDispatchReward(int taskId);
  void OnSCTakeAllDispatchReward(const std::vector<int>& taskIds);
  // A level up also shows the window that announces it.
  void OnSCChangeDispatchLevel(const msg::SCChangeDispatchLevel& msg);

  // Heroes that together meet every condition of the current task, at most one of each kind;
  // empty when there are none, and nothing without a task.
  std::optional<HeroList> GetHeroGroup() const;
  // Every condition of the current task met.
  int GetFlag() const;

 private:
  DispatchTaskPtr Find(int64_t taskId) const;
  void TakeReward(int taskId);

  bool isTimeout = false;
  bool hooked_ = false;
};

// Asks for a new offer for the price in gems.
void SendRefreshDispatchTasks();
void SendTakeDispatchReward(const DispatchTask& task);
void SendTakeAllDispatchReward();
