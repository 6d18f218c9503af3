/*
 * Moves a job through its statuses and lets a queue run jobs one after another. Statuses only
 * rise, except through Rewind, and setStatus is the one place that announces them. Listeners run
 * inside these calls and may stop or dispose of the job, so Start and setProgress check the status
 * again after announcing.
 */
#include "assets/startup/progress_item.h"

#include "core/cool_time_manager.h"
#include "core/event_helper.h"
#include "core/run_timer.h"

using enum ProgressItemStatus;

void ProgressItemBase::Start(bool autoDispose) {
  if (status_ != Init) return;
  const auto self = shared_from_this();
  autoDispose_ = autoDispose;
  // Hooked up before Run is announced: a listener that stops the job there also ends running_, and
  // with it this hook, which keeps the job alive.
  RunTimer::Instance().OnUpdate.Add(running_, [self] { self->work(); });
  setStatus(Run);
  if (IsRunning()) start();
}

void ProgressItemBase::Stop() {
  if (status_ >= ProgressItemStatus::Stop) return;
  const auto self = shared_from_this();
  setStatus(ProgressItemStatus::Stop);
  stop();
}

void ProgressItemBase::Dispose() {
  const auto self = shared_from_this();
  // With autoDispose, Stop has already disposed of the job, hence the second check.
  if (status_ < Finished) Stop();
  if (status_ == ProgressItemStatus::Dispose) return;
  setStatus(ProgressItemStatus::Dispose);
  dispose();
}

void ProgressItemBase::setStatus(ProgressItemStatus status) {
  if (status <= status_) return;
  const auto self = shared_from_this();  // A listener may drop the last other reference.
  status_ = status;
  if (!IsRunning()) running_.End();
  OnStatusChange.Emit(*this);
  if (autoDispose_ && (status_ == Finished || status_ == ProgressItemStatus::Stop)) Dispose();
}

void ProgressItemBase::showProgress(float value) {
  value = std::min(value, ProgressMaxValue);
  if (!IsRunning() || value == progress_) return;
  progress_ = value;
  OnProgressChange.Emit(*this);
}

void ProgressItemBase::setProgress(float value) {
  showProgress(value);
  if (IsRunning() && progress_ == ProgressMaxValue) setStatus(Finished);
}

void ProgressItemBase::setProgress(int done, int total) {
  setProgress(total < 1 ? ProgressMaxValue : static_cast<float>(done) / static_cast<float>(total));
}

void ProgressItemBase::Rewind() {
  running_.End();
  progress_ = 0;
  status_ = Init;
}

void ProgressItem_ProgressItemQueueRun::SetProgressData(std::vector<ProgressItemRunItem> runItems) {
  uint64_t sum = 0;
  for (const ProgressItemRunItem& item : runItems) {
    if (!item.ProgressItem) {
      return EventHelper::DoException("进度项初始化失败,runItems[i].ProgressItem = null");
    }
    if (item.Weights == 0) {
      return EventHelper::DoException("进度项初始化失败,runItems[i].Weights == 0");
    }
    sum += item.Weights;
  }
  sumWeights_ = sum;
  runItems_ = std::move(runItems);
}

void ProgressItem_ProgressItemQueueRun::start() {
  finishedWeights_ = 0;
  Play(0);
}

void ProgressItem_ProgressItemQueueRun::Play(size_t index) {
  nowRunIndex_ = index;
  if (index >= runItems_.size()) {
    showProgress(ProgressMaxValue);
    // An empty queue comes here straight from start(), and it too finishes through the timer
    // rather than inside Start.
    CoolTimeManager::Instance().AddCoolTimeEvent(0, {this, [this] { setStatus(Finished); }});
    return;
  }
  const std::shared_ptr<ProgressItemBase> child = runItems_[index].ProgressItem;
  using Queue = ProgressItem_ProgressItemQueueRun;
  child->OnProgressChange.Add({listening_, this, &Queue::OnChildProgress});
  child->OnStatusChange.Add({listening_, this, &Queue::OnChildStatus});
  // The child may finish inside this call and so start the next one recursively; the local
  // shared_ptr keeps it alive if the list is emptied meanwhile.
  child->Start(/*autoDispose=*/true);
}

void ProgressItem_ProgressItemQueueRun::OnChildProgress(ProgressItemBase& child) {
  if (!IsRunning()) return;
  const auto weight = static_cast<float>(runItems_.at(nowRunIndex_).Weights);
  // With weights 1 and 3 and the second job half done: (0.5 * 3 + 1) / 4 = 0.625.
  showProgress((child.Progress() * weight + static_cast<float>(finishedWeights_)) /
               static_cast<float>(sumWeights_));
}

void ProgressItem_ProgressItemQueueRun::OnChildStatus(ProgressItemBase& child) {
  if (!IsRunning() || child.Status() != Finished) return;
  // Ends the hooks on this child before the next one is hooked up, so its coming Dispose goes
  // unheard.
  listening_.End();
  finishedWeights_ += runItems_.at(nowRunIndex_).Weights;
  Play(nowRunIndex_ + 1);
}

void ProgressItem_ProgressItemQueueRun::stop() {
  listening_.End();
  // With autoDispose, dispose() has run by now and emptied the list; after the last job the index
  // is past its end.
  if (nowRunIndex_ < runItems_.size()) runItems_[nowRunIndex_].ProgressItem->Stop();
}

void ProgressItem_ProgressItemQueueRun::dispose() {
  for (const ProgressItemRunItem& item : std::exchange(runItems_, {})) item.ProgressItem->Dispose();
}
