// Jobs with a status and a progress from 0 to 1, for loading screens, and the queue that runs
// several as one. Make them with std::make_shared; a running job keeps itself alive.
//
//   auto queue = std::make_shared<ProgressItem_ProgressItemQueueRun>();
//   queue->SetProgressData({{2, loader}});
//   queue->OnProgressChange.Add(this, &Login::ShowProgress);
//   queue->Start(/*autoDispose=*/true);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/signal.h"

// Only ever moves forward.
enum class ProgressItemStatus { Init = 0, Run = 1, Finished = 2, Stop = 3, Dispose = 4 };

class ProgressItemBase : public Object, public std::enable_shared_from_this<ProgressItemBase> {
 public:
  static constexpr float ProgressMaxValue = 1;

  // With `autoDispose`, results last only until the listeners have heard Finished or Stop.
  void Start(bool autoDispose);
  void Stop();
  void Dispose();

  float Progress() const { return progress_; }
  ProgressItemStatus Status() const { return status_; }

  Signal<ProgressItemBase&> OnProgressChange;
  Signal<ProgressItemBase&> OnStatusChange;

 protected:
  bool IsRunning() const { return status_ == ProgressItemStatus::Run; }
  // Ends when the job stops running.
  const Scope& WhileRunning() const { return running_; }

  void setStatus(ProgressItemStatus status);
  // Announces a new progress without ever finishing.
  void showProgress(float value);
  // The same, but reaching 1 finishes the job.
  void setProgress(float value);
  void setProgress(int done, int total);
  // Back to Init, unannounced.
  void Rewind();

 private:
  virtual void start() = 0;
  // Once per frame while running.
  virtual void work() {}
  virtual void stop() {}
  virtual void dispose() = 0;

  float progress_ = 0;
  ProgressItemStatus status_ = ProgressItemStatus::Init;
  bool autoDispose_ = false;
  Scope running_;
};

struct ProgressItemRunItem {
  uint32_t Weights = 0;
  std::shared_ptr<ProgressItemBase> ProgressItem;
};

// Its progress reaches 1 with its last job; it is Finished at the next fixed step.
class ProgressItem_ProgressItemQueueRun final : public ProgressItemBase {
 public:
  // An item without a job or a weight is reported, and none of the items is taken.
  void SetProgressData(std::vector<ProgressItemRunItem> runItems);

 private:
  void start() override;
  void stop() override;
  void dispose() override;

  void Play(size_t index);
  void OnChildProgress(ProgressItemBase& child);
  void OnChildStatus(ProgressItemBase& child);

  std::vector<ProgressItemRunItem> runItems_;
  size_t nowRunIndex_ = 0;
  uint64_t sumWeights_ = 0;
  uint64_t finishedWeights_ = 0;
  Scope listening_;
};
