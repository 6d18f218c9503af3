// Cool-downs: seconds counted from the moment they are added, and looked at on each fixed step.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"

struct CoolTimeInfo {
  int ID = 0;                    // The caller's own tag.
  Callback<void(float)> OnTime;  // Given the seconds to go, never below 0.
  Action OnComplete;
  float CoolTime = 0;
  bool IgnoreTimeScale = false;
  bool IsLoop = false;

  // Set by the manager.
  int LoopTimes = 0;  // The current cycle, from 1.
  double StartTimeMark = 0;
};

// Once it exists, records may be added and removed from any thread, and by their own listeners.
class CoolTimeManager final : public SimpleSingleton<CoolTimeManager> {
 public:
  using InfoPtr = std::shared_ptr<CoolTimeInfo>;

  CoolTimeManager();

  // A record that is already running is not restarted.
  void AddCoolTimeEvent(const InfoPtr& info);
  InfoPtr AddCoolTimeEvent(float cool_time, Action on_complete);
  void RemoveCoolTimeEvent(const InfoPtr& info);

 private:
  void Step();
  std::vector<InfoPtr> ReportAndFindDue();
  bool IsActive(const InfoPtr& info) const;

  std::recursive_mutex mutex_;
  // A removed record leaves an empty place until the end of a step, so that none is skipped.
  std::vector<InfoPtr> active_;
};
