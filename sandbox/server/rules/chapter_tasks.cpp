// The tasks of the player's chapter: their progress counted from what the player has done, their
// rewards, and the chapter's own, after which the next chapter's tasks begin. Every request is
// answered with the chapter's report.

#include <algorithm>

#include "config/tables/conf_chapter_reward.h"
#include "config/tables/conf_chapter_task.h"
#include "protocol/campaign.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/campaign.h"

namespace sandbox {
namespace {

// What the sample chapter tasks count.
constexpr int kPassLevel = 1;
constexpr int kPlayerLevel = 2;
constexpr int kViewTalent = 107;
constexpr int kFirstChapter = 1;

msg::SCSyncChapterInfo& Report(Player& player) { return player.State<msg::SCSyncChapterInfo>(); }

// A talent task counts the looks that come while it is on the list.
int64_t Progress(Player& player, const ConfChapterTask& task, const msg::DChapterTaskInfo& held) {
  // Level tasks are counted afresh from the player's state; a talent task has no other source than
  // its own stored count.
  switch (task.objectiveType) {
    case kPassLevel:
      return !task.objectiveParam1.empty() && HasPassed(player, task.objectiveParam1.front()) ? 1
                                                                                              : 0;
    case kPlayerLevel: return player.Human().getLevel();
    case kViewTalent: return held.getCurrentValue();
    // A task of another type stays at 0, so with an objective above 0 it cannot be claimed, and
    // the chapter's reward waits on it.
    default: return 0;
  }
}

// Whether a chapter exists is judged by its tasks, not by its row in the reward table.
bool HasTasks(int chapter) {
  return std::ranges::any_of(ConfChapterTask::array(),
                             [&](const ConfChapterTask& task) { return task.chapter == chapter; });
}

// Replaces the whole report, so references into the old task list end here. The new tasks stand at
// 0 until Recount runs, and nothing is sent.
void Begin(Player& player, int chapter) {
  msg::SCSyncChapterInfo report;
  report.setChapterId(chapter);
  report.setIsAward(false);
  for (const ConfChapterTask& row : ConfChapterTask::array()) {
    if (row.chapter != chapter) continue;
    msg::DChapterTaskInfo task;
    task.setSn(row.sn);
    task.setCurrentValue(0);
    task.setIsAward(false);
    task.setCanAward(false);
    report.addChapterTaskInfos(task);
  }
  Report(player) = report;
}

// A chapter whose reward was claimed when no chapter followed it gives way to the next once that
// one has tasks, as it would have at the claim.
void GoOnPastAClaimedChapter(Player& player) {
  const msg::SCSyncChapterInfo& report = Report(player);
  const int next = report.getChapterId() + 1;
  if (report.getIsAward() && HasTasks(next)) Begin(player, next);
}

// True when a task has moved.
bool Recount(Player& player) {
  bool moved = false;
  for (msg::DChapterTaskInfo& task : Report(player).mutableChapterTaskInfos()) {
    const auto row = ConfChapterTask::Get(task.getSn());
    // A claimed task keeps the numbers it was claimed with, and a task whose row is gone is left
    // as it is.
    if (!row || task.getIsAward()) continue;
    // Cut at the objective: for an objective of 10, level 15 shows as 10 and is done, while level
    // 7 shows as 7 and is not.
    const int64_t now = std::min<int64_t>(Progress(player, *row, task), row->objectiveValue);
    const bool done = now >= row->objectiveValue;
    if (now == task.getCurrentValue() && done == task.getCanAward()) continue;
    task.setCurrentValue(now);
    task.setCanAward(done);
    moved = true;
  }
  return moved;
}

// Serves both events, whose value it ignores because Recount reads the player's state. It stays
// silent when no task has moved.
void PushIfMoved(Player& player, int64_t /*value*/ = 0) {
  if (Recount(player)) player.Send(Report(player));
}

msg::SCSyncChapterInfo Answer(Player& player, const msg::DDropInfo* reward) {
  // A copy, so that the reward travels in this one answer and does not stay in the kept report,
  // which every login sends.
  msg::SCSyncChapterInfo answer = Report(player);
  if (reward) answer.setReward(*reward);
  return answer;
}

msg::SCSyncChapterInfo ClaimTask(Player& player, const msg::CSChapterTaskAward& request) {
  player.IfRefused(Answer(player, nullptr));
  // Judges the claim by what the player has done up to now, not by the last push.
  Recount(player);
  auto& tasks = Report(player).mutableChapterTaskInfos();
  const auto task = std::ranges::find(tasks, request.getTaskSn(), &msg::DChapterTaskInfo::getSn);
  Require(task != tasks.end(), "the chapter has no such task");
  Require(task->getCanAward() && !task->getIsAward(), "the task is not done, or claimed");
  // Marked before the drop is granted, so a repeated request is refused.
  task->setIsAward(true);
  const msg::DDropInfo reward = player.Grant(RollDrop(ConfChapterTask::Get(task->getSn())->dropId));
  return Answer(player, &reward);
}

msg::SCSyncChapterInfo ClaimChapter(Player& player, const msg::CSChapterAward& request) {
  player.IfRefused(Answer(player, nullptr));
  msg::SCSyncChapterInfo& report = Report(player);
  Require(request.getChapterSn() == report.getChapterId() && !report.getIsAward(),
          "that chapter's reward is not to be claimed");
  // Being done is not enough: each task's own reward must have been claimed first. A chapter with
  // no tasks passes this check.
  Require(std::ranges::all_of(report.getChapterTaskInfos(), &msg::DChapterTaskInfo::getIsAward),
          "the chapter has tasks to claim");
  const auto row = ConfChapterReward::Get(report.getChapterId());
  const msg::DDropInfo reward = player.Grant(RollDrop(row ? row->dropId : 0));
  // Worked out before Begin, which overwrites the report that `report` refers to.
  const int next = report.getChapterId() + 1;
  if (HasTasks(next)) {
    Begin(player, next);
    // The player may already have met some of the new tasks, such as a level reached long ago, and
    // the answer should show them as done.
    Recount(player);
  } else {
    // With no chapter to follow, the finished one stays on show and the flag refuses a second
    // claim. A later login looks at the flag to move on.
    report.setIsAward(true);
  }
  return Answer(player, &reward);
}

msg::SCSyncChapterInfo ViewTalents(Player& player, const msg::CSSelectHeroTalent&) {
  for (msg::DChapterTaskInfo& task : Report(player).mutableChapterTaskInfos()) {
    const auto row = ConfChapterTask::Get(task.getSn());
    // May step past the objective; for an unclaimed task Recount cuts it back, so 3 of 3 becomes 4
    // here and 3 again below.
    if (row && row->objectiveType == kViewTalent) task.setCurrentValue(task.getCurrentValue() + 1);
  }
  Recount(player);
  return Answer(player, nullptr);
}

}  // namespace

void AddChapterTasksRules(Rules& rules) {
  rules.OnNewAccount([](Player& player) { Begin(player, kFirstChapter); });
  rules.OnLogin([](Player& player) {
    // Goes first, so that the recount fills in the tasks of the chapter that is then sent.
    GoOnPastAClaimedChapter(player);
    Recount(player);
    player.Send(Report(player));
  });
  rules.OnEvent("player level", PushIfMoved);
  rules.OnEvent("level passed", PushIfMoved);
  rules.On(ClaimTask);
  rules.On(ClaimChapter);
  rules.On(ViewTalents);
}

}  // namespace sandbox
