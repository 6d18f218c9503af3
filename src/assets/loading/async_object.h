// Waiters, which are called back when pending results finish, and the queue that polls them.
#pragma once

#include <vector>

#include "assets/loading/async_load_result.h"
#include "engine/base/ref.h"

class AsyncObjectQueue;

// A wait that is cancelled, or outlives its waiter, gives the result and its asset back.
class IAsyncObject : public Object {
 public:
  IAsyncObject() = default;
  IAsyncObject(const IAsyncObject&) = delete;
  IAsyncObject& operator=(const IAsyncObject&) = delete;
  ~IAsyncObject() override;

  // Without a queue, the resource manager's serves.
  void WaitforResource(PendingAsset result, AsyncObjectQueue* queue = nullptr);
  // Delivers the finished results. True when nothing is left to wait for.
  bool UpdateforWait();
  void CancelWaitResources(PendingAsset result);
  void CancelAllWaitResources();

  bool isReady() const { return m_isReady; }

 protected:
  // Either may destroy the waiter.
  virtual void updateForItem(const PendingAsset& result) = 0;
  virtual void updateForBadResource(const PendingAsset& result) = 0;

  bool m_isReady = false;

 private:
  std::vector<PendingAsset> m_waitResources;  // In ascending priority.
};

class AsyncObjectQueue {
 public:
  void AddAyncObject(Ref<IAsyncObject> waiter);
  void RemoveAyncObject(const Ref<IAsyncObject>& waiter);
  // Polls every waiter, and lets go of those that have nothing more to wait for.
  void UpdateWaitResources();

 private:
  std::vector<Ref<IAsyncObject>> m_asyncObjList;
};
