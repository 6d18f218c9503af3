/*
 * Creates services on demand and takes them down in reverse order. One registry, guarded by one
 * mutex, lists the live slots and the actions to run first at shut-down. Each slot's atomic
 * pointer tells whether its service exists.
 */
#include "engine/base/service.h"

#include <mutex>
#include <vector>

#include "engine/base/guard.h"

namespace {

struct Registry {
  // Recursive, because a constructor that runs under this lock may ask for another service.
  std::recursive_mutex mutex;
  std::vector<detail::ServiceSlot*> slots;
  std::vector<void (*)()> before_shut_down;
};

Registry& TheRegistry() {
  // Never deleted, so it can still be used while static objects are destroyed.
  static Registry& registry = *new Registry;
  return registry;
}

template <class T>
T TakeLast(std::vector<T>& list) {
  const std::scoped_lock lock(TheRegistry().mutex);
  if (list.empty()) return nullptr;
  const T last = list.back();
  list.pop_back();
  return last;
}

}  // namespace

void* detail::CreateService(ServiceSlot& slot, FunctionRef<void*()> create) {
  const std::scoped_lock lock(TheRegistry().mutex);
  // Another thread may have made the instance before this one got the lock.
  if (!slot.instance) {
    slot.instance = create();
    // Listed after create() returns, so a service first made by this constructor stands earlier
    // and is destroyed later.
    TheRegistry().slots.push_back(&slot);
  }
  return slot.instance;
}

// The lock is not held while a destructor runs: it may join a thread that uses other services.
void detail::DestroyService(ServiceSlot& slot) {
  {
    const std::scoped_lock lock(TheRegistry().mutex);
    std::erase(TheRegistry().slots, &slot);
  }
  // The slot is emptied first, so FindService gives null while the destructor runs.
  if (void* instance = slot.instance.exchange(nullptr)) slot.destroy(instance);
}

void BeforeShutDown(void (*action)()) {
  const std::scoped_lock lock(TheRegistry().mutex);
  TheRegistry().before_shut_down.push_back(action);
}

void ShutDownServices() {
  while (true) {
    // Looked up anew on each pass, so actions and services added during shut-down are handled too.
    if (const auto action = TakeLast(TheRegistry().before_shut_down)) {
      Guarded("shut-down", *action);
    } else if (detail::ServiceSlot* slot = TakeLast(TheRegistry().slots)) {
      detail::DestroyService(*slot);
    } else {
      return;
    }
  }
}
