// All process-wide state lives in services, so that a test can restart the client in one process.
#pragma once

#include <atomic>
#include <memory>

#include "engine/base/function_ref.h"

namespace detail {

struct ServiceSlot {
  std::atomic<void*> instance = nullptr;
  void (*destroy)(void*) = nullptr;
};

template <class T>
inline ServiceSlot service_slot{
    .destroy = [](void* instance) { delete static_cast<T*>(instance); }};

void* CreateService(ServiceSlot& slot, FunctionRef<void*()> create);
void DestroyService(ServiceSlot& slot);

}  // namespace detail

// The one T of the process if it exists; for destructors, which should not bring it back.
template <class T>
T* FindService() {
  return static_cast<T*>(detail::service_slot<T>.instance.load(std::memory_order_acquire));
}

// The one T of the process, made on first use.
template <class T>
T& Service() {
  if (T* existing = FindService<T>()) return *existing;
  return *static_cast<T*>(detail::CreateService(detail::service_slot<T>, [] { return new T; }));
}

// Destroys the T now; the next use makes a new one.
template <class T>
void ResetService() {
  detail::DestroyService(detail::service_slot<T>);
}

// Makes a new T the service and hands back the one before it, if any.
template <class T>
std::unique_ptr<T> ReplaceService() {
  std::unique_ptr<T> fresh(new T);
  std::unique_ptr<T> old(static_cast<T*>(detail::service_slot<T>.instance.exchange(nullptr)));
  ResetService<T>();
  detail::CreateService(detail::service_slot<T>, [&] { return fresh.release(); });
  return old;
}

// Runs `action` when ShutDownServices begins, while every service still exists. Latest first.
void BeforeShutDown(void (*action)());

// Destroys every service, the youngest first.
void ShutDownServices();
