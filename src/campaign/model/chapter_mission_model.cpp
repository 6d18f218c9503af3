/*
 * Keeps the server's latest word on the current chapter's tasks and turns it into counts, a red
 * dot and reward boxes. Each sync enters through SetChapterInfo, which replaces or merges the held
 * message, recounts, shows a reward if one came along and notifies the listeners. The claim
 * requests change nothing locally; the state moves on only with a sync. Before the first sync and
 * after ClearData there is no chapter.
 */
#include "campaign/model/chapter_mission_model.h"

#include <algorithm>

#include "campaign/model/level_up.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_chapter_task.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "net/net.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"

void ChapterMissionModel::SetChapterInfo(const msg::SCSyncChapterInfo& value) {
  HOTFIX(this, value);
  // Compared before the held message is overwritten. The first sync of a session is not a new
  // chapter, as there is nothing to compare it with.
  const bool is_new = chapter_ && chapter_->getChapterId() != value.getChapterId();
  SetNewChapterInfo(is_new, value);
  if (is_new) Notify(ApplicationCMD::OnNewChapterOpen);
  // Counted afresh from the merged tasks: of five, with two claimed and one claimable, three are
  // complete and two claimed. This must precede GetRedDotCount, which reads CompleteMissionNum.
  CompleteMissionNum = 0;
  CompleteMissionClaimedNum = 0;
  for (const msg::DChapterTaskInfo& task : chapter_->getChapterTaskInfos()) {
    if (task.getIsAward() || task.getCanAward()) ++CompleteMissionNum;
    if (task.getIsAward()) ++CompleteMissionClaimedNum;
  }
  RedDotManager::Instance().SetPoint(RedDotType::ChapterMission, GetRedDotCount().count,
                                     RedDotManager::kSet);
  if (const auto reward = chapter_->getReward()) ShowBonusUI(*reward, is_new);
  Notify(ApplicationCMD::OnChapterMissionSync);
}

// For the same chapter the message is merged: a held task that is not in it stays as it was, and a
// task that is not yet held is ignored. For a new chapter the object is replaced, so pointers from
// ChapterInfo() no longer hold.
void ChapterMissionModel::SetNewChapterInfo(bool isNewChapter,
                                            const msg::SCSyncChapterInfo& newValue) {
  HOTFIX(this, isNewChapter, newValue);
  if (!chapter_ || isNewChapter) {
    chapter_ = std::make_unique<msg::SCSyncChapterInfo>(newValue);
    return;
  }
  chapter_->setChapterId(newValue.getChapterId());
  chapter_->setIsAward(newValue.getIsAward());
  if (const auto reward = newValue.getReward()) {
    chapter_->setReward(*reward);
  } else {
    // Without this the reward of an earlier sync would be shown again.
    chapter_->clear_reward();
  }
  auto& held = chapter_->mutableChapterTaskInfos();
  for (const msg::DChapterTaskInfo& task : newValue.getChapterTaskInfos()) {
    const auto same = [&](const msg::DChapterTaskInfo& each) {
      return each.getSn() == task.getSn();
    };
    const auto last = std::find_if(held.rbegin(), held.rend(), same);
    if (last != held.rend()) *last = task;
  }
}

// Claimable tasks come first: with four tasks, three claimed and one claimable, the count is 1
// without the chapter flag. Once all four are claimed it is 1 with canGetChapterAward, until the
// chapter's reward is taken too.
ChapterMissionModel::RedDot ChapterMissionModel::GetRedDotCount() const {
  HOTFIX_RETURN(this);
  if (!chapter_) return {};
  const auto& tasks = chapter_->getChapterTaskInfos();
  const int waiting =
      static_cast<int>(std::ranges::count_if(tasks, [](const msg::DChapterTaskInfo& task) {
        return task.getCanAward() && !task.getIsAward();
      }));
  if (waiting > 0 || chapter_->getIsAward()) return {.count = waiting};
  if (CompleteMissionNum < tasks.size()) return {};
  return {.count = 1, .canGetChapterAward = true};
}

void ChapterMissionModel::ShowBonusUI(const msg::DDropInfo& dropInfo, bool isNewChapter) {
  HOTFIX(this, dropInfo, isNewChapter);
  // By now chapter_ may already be the next chapter, whose own award is still open, so
  // isNewChapter is needed to tell that the reward belongs to the finished one.
  if (chapter_->getIsAward() || isNewChapter)
    WindowManager::HideWindow(WindowType::Window_ChapterMission);
  // Runs when the box is dismissed, so the new chapter window or a pending level-up does not cover
  // the reward. It captures only the flag, by value, and so does not depend on this object.
  const Action dismissed{Owner::Forever(), [isNewChapter] {
                           if (isNewChapter) {
                             WindowManager::ShowWindow(WindowType::Window_NewChapterOpen);
                           } else {
                             ShowPendingLevelUp();
                           }
                           Notify(ApplicationCMD::OnChapterMission);
                         }};
  // The chapter's own reward is titled as the chapter's, a task's as a chapter task's: the task
  // list's claim sheet bears the tasks' title, and a chest that read the same would pass for it.
  const bool chapters = chapter_->getIsAward() || isNewChapter;
  ShowRewardBox(
      {.FromType = FromType::FROM_CHAPTER_MISSION,
       .TitleText = Tr(chapters ? "chapter_mission_reward_title" : "chapter_task_reward_title"),
       .DDropInfo = dropInfo,
       .Ok = dismissed});
}

// A task without a config row is passed over.
bool ChapterMissionModel::IsHasViewTalentTask() const {
  HOTFIX_RETURN(this);
  if (!chapter_) return false;
  return std::ranges::any_of(
      chapter_->getChapterTaskInfos(), [](const msg::DChapterTaskInfo& task) {
        const auto row = ConfChapterTask::Get(task.getSn());
        return row && row->objectiveType == static_cast<int>(ChapterMissionType::ViewHeroTalent) &&
               !task.getCanAward() && !task.getIsAward();
      });
}

void ChapterMissionModel::CSChapterTaskAward(int taskSn) {
  HOTFIX(this, taskSn);
  msg::CSChapterTaskAward request;
  request.setTaskSn(taskSn);
  Net::Send(request, true);
}

void ChapterMissionModel::CSChapterAward() {
  HOTFIX(this);
  if (!chapter_) return;
  msg::CSChapterAward request;
  request.setChapterSn(chapter_->getChapterId());
  Net::Send(request, true);
}

// Sends only while such a task is open, so callers may call it on every view of a talent.
void ChapterMissionModel::CSViewHeroTalent() {
  HOTFIX(this);
  if (IsHasViewTalentTask()) Net::Send(msg::CSSelectHeroTalent(), true);
}

// Dropping the message also makes the next sync count as a first one, so no new chapter is
// announced.
void ChapterMissionModel::ClearData() {
  HOTFIX(this);
  Clear();
  chapter_.reset();
  CompleteMissionNum = 0;
  CompleteMissionClaimedNum = 0;
}

const msg::SCSyncChapterInfo* ChapterMissionModel::ChapterInfo() const {
  HOTFIX_RETURN(this);
  return chapter_.get();
}
