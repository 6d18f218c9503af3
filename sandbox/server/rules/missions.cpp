// The task list: one task of each group at a time, its progress counted from what the player has
// done, and the next task of the group once its reward is claimed.

#include <algorithm>

#include "config/tables/conf_level_info.h"
#include "config/tables/conf_task.h"
#include "protocol/missions.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/campaign.h"

namespace sandbox {
namespace {

// What the sample task table counts.
constexpr int kPlayerLevel = 1;
constexpr int kPassLevel = 2;
constexpr int kLevelsWon = 3;
constexpr int kFirstTasks[] = {10001, 20001, 30001, 40001};
// The story's task is never claimed: once done, the next chapter's takes its place. Its row shows
// no reward.
constexpr int kMainTask = 1;

msg::SCMissionInit& Tasks(Player& player) { return player.State<msg::SCMissionInit>(); }

int Progress(Player& player, const ConfTask& task) {
  switch (task.taskConditon) {
    case kPlayerLevel: return player.Human().getLevel();
    case kLevelsWon: return LevelsPassed(player);
    case kPassLevel: {
      if (task.isFixed != kMainTask) return HasPassed(player, task.taskPara1) ? 1 : 0;
      // The stages won of the level's chapter, which a main task shows against its last stage.
      const auto target = ConfLevelInfo::Get(task.taskPara1);
      if (!target) return 0;
      return static_cast<int>(
          std::ranges::count_if(ConfLevelInfo::array(), [&](const ConfLevelInfo& level) {
            return level.chapter == target->chapter && level.difficult == target->difficult &&
                   level.stage <= target->stage && HasPassed(player, level.sn);
          }));
    }
    default: return 0;
  }
}

// A task counts up to its goal: one that asks for 12 wins reads 12/12 once done, however many
// were won before it came. The story's task is the exception, its count the stages of a chapter.
int Counted(Player& player, const ConfTask& task) {
  const int count = Progress(player, task);
  return task.isFixed == kMainTask ? count : std::min(count, task.targetNum);
}

msg::DMission Mission(Player& player, int sn) {
  msg::DMission mission;
  mission.setMissionSn(sn);
  const auto task = ConfTask::Get(sn);
  mission.setProgress(task ? Counted(player, *task) : 0);
  return mission;
}

void Start(Player& player) {
  msg::SCMissionInit& tasks = Tasks(player);
  tasks.setActived(true);
  for (const int sn : kFirstTasks) {
    if (ConfTask::Get(sn)) tasks.addMissions(Mission(player, sn));
  }
}

bool IsDone(Player& player, const ConfTask& task) {
  if (task.taskConditon == kPassLevel) return HasPassed(player, task.taskPara1);
  return Progress(player, task) >= task.targetNum;
}

bool IsDoneStory(Player& player, int sn) {
  const auto task = ConfTask::Get(sn);
  return task && task->isFixed == kMainTask && IsDone(player, *task);
}

// Takes the task out of the list, and puts the next of its group in. Both go into the update.
// The story passes over the chapters that the player has already finished, as on another map.
void Replace(Player& player, int sn, msg::SCMissionUpdate& update) {
  auto& missions = Tasks(player).mutableMissions();
  const auto held = std::ranges::find(missions, sn, &msg::DMission::getMissionSn);
  if (held == missions.end()) return;
  missions.erase(held);
  update.addDel(sn);
  int after = sn + 1;
  while (IsDoneStory(player, after)) ++after;
  if (ConfTask::Get(after)) {
    const msg::DMission next = Mission(player, after);
    missions.Add()->CopyFrom(next);
    update.addAdd(next);
  }
}

// Brings the tasks up to date and moves the story on; gives what changed. `only` limits it to the
// tasks of one condition.
msg::SCMissionUpdate Recount(Player& player, int only = 0) {
  msg::SCMissionUpdate update;
  std::vector<int> finished_story;
  for (msg::DMission& mission : Tasks(player).mutableMissions()) {
    const auto task = ConfTask::Get(mission.getMissionSn());
    if (only != 0 && (!task || task->taskConditon != only)) continue;
    if (task && task->isFixed == kMainTask && IsDone(player, *task)) {
      finished_story.push_back(task->sn);
      continue;
    }
    // A done task is told of once: the client lights its badge at each telling. The story's task
    // counts the stages of its chapter past its goal of one, until its last stage is won.
    if (task && task->isFixed != kMainTask && mission.getProgress() >= task->targetNum) {
      // A count kept from before tasks stopped at their goal is lowered to it, untold: the login's
      // list carries it.
      mission.setProgress(task->targetNum);
      continue;
    }
    const msg::DMission now = Mission(player, mission.getMissionSn());
    if (now.getProgress() == mission.getProgress()) continue;
    mission = now;
    update.addMod(now);
  }
  for (const int sn : finished_story) Replace(player, sn, update);
  return update;
}

void PushIfMoved(Player& player, int only = 0) {
  const msg::SCMissionUpdate update = Recount(player, only);
  if (!update.getMod().empty() || !update.getDel().empty()) player.Send(update);
}

msg::SCMissionComplete Complete(Player& player, const msg::CSMissionComplete& request) {
  msg::SCMissionComplete reply;
  reply.setResult(false);
  player.IfRefused(reply);
  const int sn = request.getMissionSn();
  const auto& missions = Tasks(player).getMissions();
  Require(std::ranges::count(missions, sn, &msg::DMission::getMissionSn) > 0,
          "the player has no such task");
  const auto task = ConfTask::Get(sn);
  Require(task && IsDone(player, *task), "the task is not done");
  msg::SCMissionUpdate update;
  Replace(player, sn, update);
  reply.setResult(true);
  reply.setMissionSn(sn);
  reply.setDropInfo(player.Grant(RollDrop(task->dropID)));
  player.Send(update);
  return reply;
}

}  // namespace

void AddMissionsRules(Rules& rules) {
  rules.OnNewAccount(Start);
  rules.OnLogin([](Player& player) {
    Recount(player);  // The list that follows holds it all.
    player.Send(Tasks(player));
  });
  // A new player level comes with the battle that brought its experience, before that battle's
  // result; it moves only the level's own tasks.
  rules.OnEvent("player level",
                [](Player& player, int64_t /*level*/) { PushIfMoved(player, kPlayerLevel); });
  // A passed level reaches the client in the battle's result, which a task that it completes
  // must follow: the client judges level tasks by what it knows of the campaign.
  rules.OnTick([](Player& player) { PushIfMoved(player); });
  rules.On(Complete);
}

}  // namespace sandbox
