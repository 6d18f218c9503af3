/*
 * Turns the server's task messages into immutable task records and keeps the red dot and analytics
 * in step with them. The handler receives each push, has Build make a record from the message and
 * the task table, and stores it in the model, replacing the old record instead of changing it.
 * Claims go out through the model, and their replies come back through the handler. Box missions
 * take a separate path, into a map keyed by type.
 */
#include "campaign/model/mission_model.h"

#include "campaign/model/world_map_model.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_task.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

constexpr int kTaskComplete = 60200;
constexpr int kTaskCollected = 60201;

// Adds to the red dot, so it suits single records from an update push; LoadList sets the total for
// a whole list.
void CountIfDone(const MissionData& task) {
  if (!task.IsCanGet || !task.IsCountable()) return;
  DataCollectionManager::Instance().TaskDataCollection(kTaskComplete, task.MissionSn);
  RedDotManager::Instance().SetPoint(RedDotType::Task, 1, RedDotManager::kAdd);
}

// Replaces the list and sets the red dot to the number of finished countable tasks. Of five
// records, where one has no table row, two are finished countable tasks, one is a finished level
// task and one is unfinished, four are loaded and the dot is set to 2.
void LoadList(const google::protobuf::RepeatedPtrField<msg::DMission>& missions) {
  std::vector<int> keys;
  std::vector<MissionPtr> tasks;
  int done = 0;
  for (const msg::DMission& record : missions) {
    const MissionPtr task = MissionModel::Build(record);
    if (!task) continue;
    keys.push_back(task->MissionSn);
    tasks.push_back(task);
    if (task->IsCanGet && task->IsCountable()) {
      DataCollectionManager::Instance().TaskDataCollection(kTaskComplete, task->MissionSn);
      ++done;
    }
  }
  // Keys and tasks run in parallel: a skipped record adds to neither, so each key stays beside its
  // own task.
  MissionModel::Instance().Load(keys, tasks);
  RedDotManager::Instance().SetPoint(RedDotType::Task, done, RedDotManager::kSet);
}

}  // namespace

// Without a table row the task keeps its number and progress but can't be claimed. With a
// targetNum of 10, a Progress of 9 isn't claimable and 10 is.
void MissionData::InitMissionData(const msg::DMission& record) {
  HOTFIX(this, record);
  IsCanGet = false;
  MissionSn = record.getMissionSn();
  Progress = record.getProgress();
  ConfTask = ConfTask::Get(MissionSn);
  if (!ConfTask) return;
  // A level task ignores Progress and asks the world map. The answer is fixed here, so a later
  // pass shows only once the task is built again.
  IsCanGet = ConfTask->taskConditon == TaskCondition::kPassLevel
                 ? WorldMapModel::Instance().IsPassLevel(ConfTask->taskPara1)
                 : Progress >= ConfTask->targetNum;
}

bool MissionData::IsCountable() const {
  HOTFIX_RETURN(this);
  return ConfTask && ConfTask->taskConditon != TaskCondition::kPassLevel;
}

// Checks the table first, so a task that Build returns has passed the row lookup. Callers must
// skip null.
MissionPtr MissionModel::Build(const msg::DMission& record) {
  HOTFIX_RETURN(nullptr, record);
  if (!ConfTask::Get(record.getMissionSn())) return nullptr;
  auto task = std::make_shared<MissionData>();
  task->InitMissionData(record);
  return task;
}

void MissionModel::CSMissionComplete(int missionSn) {
  HOTFIX(this, missionSn);
  // Kept for the reply, whose handler takes the task number for analytics from here.
  sn = missionSn;
  msg::CSMissionComplete request;
  request.setMissionSn(missionSn);
  Net::Send(request, true);
}

void MissionModel::SCMissionComplete(const msg::SCMissionComplete& reply) {
  HOTFIX(this, reply);
  WindowManager::HideWindow(WindowType::Window_MissionGetReward);
  TipManager::ShowErrorTip("mail_main_panel_desc_004", 0, true);
  DataCollectionManager::Instance().TaskDataCollection(kTaskCollected, sn);
  GuideFacts::Instance().NextIfGuide();
}

// Starts from an empty map, so types missing from the message are dropped. If a type comes twice,
// the later box stays. Unlike the two updates below, this sends no notification.
void MissionModel::InitBoxMission(const msg::SCBoxMissionInit& message) {
  HOTFIX(this, message);
  boxMissonDic.clear();
  RefreshAmount = message.getRefreshAmount();
  NextAddTime = message.getNextAddTime();
  for (const msg::DBoxMission& box : message.getMissions()) boxMissonDic[box.getType()] = box;
  IsInitBoxMisson = true;
}

void MissionModel::UpdateBoxMission(const msg::SCBoxMissionUpdate& message) {
  HOTFIX(this, message);
  RefreshAmount = message.getRefreshAmount();
  NextAddTime = message.getNextAddTime();
  for (const msg::DBoxMission& box : message.getMod()) boxMissonDic[box.getType()] = box;
  // Unlike the assignment for changed boxes, emplace leaves an existing entry alone. A type that
  // is in both lists therefore keeps its changed box.
  for (const msg::DBoxMission& box : message.getAdd()) boxMissonDic.emplace(box.getType(), box);
  Notify(ApplicationCMD::MISSION_BOX_UPDATE);
}

void MissionModel::UpdateBoxMissionNow(const msg::SCBoxMissionRefreshNow& message) {
  HOTFIX(this, message);
  const auto mission = message.getMission();
  // Without a mission nothing changes and no one is notified. The refresh amount and next time are
  // left as they are in either case.
  if (!mission) return;
  boxMissonDic[mission->getType()] = *mission;
  Notify(ApplicationCMD::MISSION_BOX_UPDATE);
}

// ---- The handler

void SCMissionHandler::Register() {
  HOTFIX(this);
  On(&SCMissionHandler::OnSCMissionInit);
  On(&SCMissionHandler::OnSCMissionActive);
  On(&SCMissionHandler::OnSCMissionUpdate);
  On(&SCMissionHandler::OnSCMissionComplete);
  On<msg::SCBoxMissionInit>(
      [](const auto& init) { MissionModel::Instance().InitBoxMission(init); });
  On<msg::SCBoxMissionUpdate>(
      [](const auto& update) { MissionModel::Instance().UpdateBoxMission(update); });
  On(&SCMissionHandler::OnSCBoxMissionComplete);
  On<msg::SCBoxMissionRefreshNow>(
      [](const auto& reply) { MissionModel::Instance().UpdateBoxMissionNow(reply); });
}

void SCMissionHandler::OnSCMissionInit(const msg::SCMissionInit& init) {
  HOTFIX(nullptr, init);
  // An init that isn't active leaves the current list and red dot untouched; the active message
  // loads its list without such a check.
  if (init.getActived()) LoadList(init.getMissions());
}

void SCMissionHandler::OnSCMissionActive(const msg::SCMissionActive& active) {
  HOTFIX(nullptr, active);
  LoadList(active.getMissions());
}

// Applies additions, then removals, then changes, so an id that is both added and removed in one
// push ends up gone.
void SCMissionHandler::OnSCMissionUpdate(const msg::SCMissionUpdate& message) {
  HOTFIX(nullptr, message);
  MissionModel& model = MissionModel::Instance();
  for (const msg::DMission& record : message.getAdd()) {
    const MissionPtr task = MissionModel::Build(record);
    if (!task) continue;
    // An addition for a task already held becomes an update of it.
    if (model.ContainsKey(task->MissionSn)) {
      model.UpdateData(task->MissionSn, task);
    } else {
      model.Add(task->MissionSn, task);
    }
    CountIfDone(*task);
  }
  for (const int id : message.getDel()) {
    if (!model.ContainsKey(id)) continue;
    // The push gives only ids for removals, so the stored task has to be asked before it is
    // removed.
    if (model[id]->IsCountable()) {
      RedDotManager::Instance().SetPoint(RedDotType::Task, 1, RedDotManager::kSubtract);
    }
    model.Remove(id);
  }
  for (const msg::DMission& record : message.getMod()) {
    const MissionPtr task = MissionModel::Build(record);
    if (!task) continue;
    model.UpdateData(task->MissionSn, task);
    CountIfDone(*task);
  }
  // Sent once after all three lists, so listeners see the finished state; an empty push sends it
  // too.
  model.MissionModelUpdate.Emit();
}

void SCMissionHandler::OnSCMissionComplete(const msg::SCMissionComplete& reply) {
  HOTFIX(nullptr, reply);
  // A refused claim changes nothing here: the reward window isn't hidden and no tip is shown.
  if (reply.getResult()) MissionModel::Instance().SCMissionComplete(reply);
}

void SCMissionHandler::OnSCBoxMissionComplete(const msg::SCBoxMissionComplete& reply) {
  HOTFIX(nullptr, reply);
  // A reply without a drop opens no window.
  if (const auto drop = reply.getDropInfo()) {
    WindowManager::ShowWindow(
        WindowType::Window_ChapterBoxGetReward,
        RewardBoxParam{.FromType = FromType::FROM_STAGE_LEVEL, .DDropInfo = *drop});
  }
}
