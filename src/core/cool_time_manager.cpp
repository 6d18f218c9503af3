/*
 * Runs the cool-downs on each fixed update. A step first reports the time left to every record and
 * collects the due ones, then completes those, and at last removes the emptied places. Listeners
 * run with the lock held and may add or remove records, which is why the mutex is recursive.
 */
#include "core/cool_time_manager.h"

#include <algorithm>

#include "core/event_helper.h"
#include "core/log_util.h"
#include "core/run_timer.h"

namespace {

double NowFor(const CoolTimeInfo& info) {
  const RunTimer& timer = RunTimer::Instance();
  // Start mark and later readings must share a clock, so the flag must not change while a record
  // runs.
  return info.IgnoreTimeScale ? timer.UnscaledTime() : timer.NowTime();
}

}  // namespace

CoolTimeManager::CoolTimeManager() {
  RunTimer::Instance().OnFixedUpdate.Add(this, &CoolTimeManager::Step);
}

void CoolTimeManager::AddCoolTimeEvent(const InfoPtr& info) {
  if (!info) return LogUtil::LogError("CoolTimeInfo == null");
  const std::scoped_lock lock(mutex_);
  if (IsActive(info)) return;
  info->StartTimeMark = NowFor(*info);
  info->LoopTimes = 1;
  active_.push_back(info);
}

CoolTimeManager::InfoPtr CoolTimeManager::AddCoolTimeEvent(float cool_time, Action on_complete) {
  auto info = std::make_shared<CoolTimeInfo>(
      CoolTimeInfo{.OnComplete = std::move(on_complete), .CoolTime = cool_time});
  AddCoolTimeEvent(info);
  return info;
}

void CoolTimeManager::RemoveCoolTimeEvent(const InfoPtr& info) {
  const std::scoped_lock lock(mutex_);
  std::ranges::replace(active_, InfoPtr(info), InfoPtr());
}

void CoolTimeManager::Step() {
  const std::scoped_lock lock(mutex_);
  for (const InfoPtr& info : ReportAndFindDue()) {
    // An earlier listener in this step may have removed it.
    if (!IsActive(info)) continue;
    // A loop ends with the owners of its listeners.
    if (info->IsLoop && (info->OnTime || info->OnComplete)) {
      ++info->LoopTimes;
    } else {
      // Removed before OnComplete runs, so that the listener can add the same record again.
      RemoveCoolTimeEvent(info);
    }
    EventHelper::Do(info->OnComplete);
  }
  std::erase(active_, nullptr);
}

std::vector<CoolTimeManager::InfoPtr> CoolTimeManager::ReportAndFindDue() {
  std::vector<InfoPtr> due;
  for (size_t i = 0; i < active_.size(); ++i) {
    const InfoPtr info = active_[i];
    if (!info) continue;
    // Counting from the first start avoids drift: with CoolTime 2 and 2.5 seconds gone, cycle 1
    // has -0.5 left and is due; cycle 2 then has 1.5.
    const double left =
        double{info->CoolTime} * info->LoopTimes - (NowFor(*info) - info->StartTimeMark);
    if (left < 0) due.push_back(info);
    EventHelper::Do(info->OnTime, static_cast<float>(std::max(left, 0.0)));
  }
  return due;
}

bool CoolTimeManager::IsActive(const InfoPtr& info) const {
  return std::ranges::find(active_, info) != active_.end();
}
