// The two builders, and what the player is offered when both are busy. Times are seconds of the
// server's clock.
#pragma once

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "home/model/building_types.h"
#include "protocol/messages_fwd.h"

enum class eBuildQueueType { Free, Vip };

struct BuildQueueData {
  void SetQueue(const msg::DBuildingWorker& worker);
  void RemoveQueue();
  void Clear();

  // A job whose time is up counts as over before the server says so.
  bool IsBusy() const;
  bool IsActive() const;

  eBuildQueueType queueType;
  int queueId = 0;
  int buildingId = 0;
  eBuildingState queueState = eBuildingState::Idle;
  int endTime = -1;
  int lifeTime = 0;  // When the VIP builder leaves.
  int targetBuildingId = 0;
};

class BuildQueueModel final : public SimpleSingleton<BuildQueueModel> {
 public:
  void SetQueue(const msg::DBuildingWorker& worker);
  void RemoveQueue(int queueId);
  void Clear();

  BuildQueueData& GetQueue(eBuildQueueType type) {
    return type == eBuildQueueType::Free ? freeQueue : vipQueue;
  }
  bool IsIdle() const;
  int GetBusyQueueCount() const;
  static int GetBuildQueueAllTime(const HomeBuildingData& building);
  void SetBuildQueueSound() const;

  // True when a builder is free. Otherwise the player is offered to finish a job with gems, after
  // which the callback runs.
  bool CheckBuildQueue(Action jumpCDCallback);
  // Sends the request now, or after such a finish.
  void WithBuilder(const Action& request);

  // Finishes a job with gems. False when the player has too few, and is told so.
  static bool JumpCD(int costGem, int buildingId, int endTime);
  // The same after a confirmation.
  static void JumpCDTwiceNotariz(int costGem, int buildingId, int endTime);
  static void CheckQueueJumpCD(int costGem, int buildingId, int endTime,
                               const Action& jumpCallback);

  BuildQueueData freeQueue{eBuildQueueType::Free};
  BuildQueueData vipQueue{eBuildQueueType::Vip};
};
