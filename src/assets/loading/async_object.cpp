/*
 * Connects waiters to pending results. WaitforResource stores a result and lists the waiter in a
 * queue, whose UpdateWaitResources polls it until its list is empty. Each result leaves the list
 * before its handler or on_abandoned runs, so it is either delivered or abandoned, not both.
 */
#include "assets/loading/async_object.h"

#include <algorithm>
#include <utility>

#include "assets/loading/resources_manager.h"

IAsyncObject::~IAsyncObject() { CancelAllWaitResources(); }

void IAsyncObject::WaitforResource(PendingAsset result, AsyncObjectQueue* queue) {
  // Equal priorities go behind those already stored. As delivery runs from the back, the newest of
  // them is served first.
  const auto place = std::ranges::upper_bound(m_waitResources, result->m_loadPriority, {},
                                              &AsyncLoadResult::m_loadPriority);
  m_waitResources.insert(place, std::move(result));
  (queue ? *queue : ResourcesManager::Instance().theQueue()).AddAyncObject(this);
  m_isReady = false;
}

bool IAsyncObject::UpdateforWait() {
  if (std::ranges::none_of(m_waitResources, &AsyncLoadResult::isDone)) {
    return m_waitResources.empty();
  }
  // A handler may cancel waits, add new ones or destroy the waiter.
  const Owner life = this;
  const std::vector<PendingAsset> last_first(m_waitResources.rbegin(), m_waitResources.rend());
  for (const PendingAsset& result : last_first) {
    // The copy may be out of date after an earlier handler, so a result that was cancelled
    // meanwhile is skipped.
    const auto wait = std::ranges::find(m_waitResources, result);
    if (wait == m_waitResources.end() || !result->isDone()) continue;
    m_waitResources.erase(wait);
    if (result->m_state == LoadState::e_loaded) {
      updateForItem(result);
    } else {
      updateForBadResource(result);
    }
    // The members are gone if the handler destroyed the waiter. Returning true makes the queue
    // drop its entry.
    if (!life.IsAlive()) return true;
  }
  return m_waitResources.empty();
}

void IAsyncObject::CancelWaitResources(PendingAsset result) {
  // A result that was already delivered is no longer in the list, so cancelling it then does not
  // abandon it.
  if (std::erase(m_waitResources, result) > 0) result->on_abandoned(result);
  if (m_waitResources.empty()) m_isReady = true;
}

void IAsyncObject::CancelAllWaitResources() {
  for (const PendingAsset& result : std::exchange(m_waitResources, {})) {
    result->on_abandoned(result);
  }
  m_isReady = true;
}

void AsyncObjectQueue::AddAyncObject(Ref<IAsyncObject> waiter) {
  // A waiter is listed once per wait. Surplus entries disappear when a poll finds nothing left to
  // wait for.
  m_asyncObjList.push_back(std::move(waiter));
}

void AsyncObjectQueue::RemoveAyncObject(const Ref<IAsyncObject>& waiter) {
  const auto entry = std::ranges::find(m_asyncObjList, waiter);
  if (entry != m_asyncObjList.end()) *entry = nullptr;
}

void AsyncObjectQueue::UpdateWaitResources() {
  // By index, and emptying entries instead of erasing them: callbacks add and remove waiters.
  for (std::size_t i = 0; i < m_asyncObjList.size(); ++i) {
    IAsyncObject* waiter = m_asyncObjList[i].Get();
    if (waiter && waiter->UpdateforWait()) m_asyncObjList[i] = nullptr;
  }
  std::erase(m_asyncObjList, nullptr);
}
