// The player's tasks, with the progress that the server reports, and the timed box missions that
// the script layer shows. A task leaves the list through the server's update push.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/data_dictionary.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "net/message_handler.h"
#include "protocol/missions.pb.h"

struct ConfTask;

// The task conditions that the client knows.
struct TaskCondition {
  static constexpr int kPassLevel = 2;  // Done once the level taskPara1 is passed.
  static constexpr int kListedSecond = 26;
};

struct MissionData {
  void InitMissionData(const msg::DMission& record);
  // Level tasks are left out of the red dot and of analytics.
  bool IsCountable() const;

  int MissionSn = 0;
  int Progress = 0;
  Ptr<const ::ConfTask> ConfTask;
  bool IsCanGet = false;
};

using MissionPtr = std::shared_ptr<const MissionData>;

class MissionModel final : public DataDictionary<int, MissionPtr>,
                           public SimpleSingleton<MissionModel> {
 public:
  // Null for a task without a row in the task table.
  static MissionPtr Build(const msg::DMission& record);

  void CSMissionComplete(int missionSn);
  void SCMissionComplete(const msg::SCMissionComplete& reply);

  void InitBoxMission(const msg::SCBoxMissionInit& message);
  void UpdateBoxMission(const msg::SCBoxMissionUpdate& message);
  void UpdateBoxMissionNow(const msg::SCBoxMissionRefreshNow& message);

  // Told after every update push.
  Signal<> MissionModelUpdate;
  int sn = 0;  // Of the last claim sent.
  std::map<int, msg::DBoxMission> boxMissonDic;
  int RefreshAmount = 0;
  int64_t NextAddTime = 0;
  bool IsInitBoxMisson = false;
};

class SCMissionHandler final : public IMessageHandler {
 public:
  void Register() override;

  static void OnSCMissionInit(const msg::SCMissionInit& init);
  static void OnSCMissionActive(const msg::SCMissionActive& active);
  // The guide sends its own pushes through here too.
  static void OnSCMissionUpdate(const msg::SCMissionUpdate& message);
  static void OnSCMissionComplete(const msg::SCMissionComplete& reply);
  static void OnSCBoxMissionComplete(const msg::SCBoxMissionComplete& reply);
};
