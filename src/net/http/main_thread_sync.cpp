/*
 * Keeps two signals, one emitted on each RunTimer update and one on destruction, and binds every
 * item to both.
 */
#include "net/http/main_thread_sync.h"

#include "core/run_timer.h"

void MainThreadSyncScript::AddSynchronizeItem(Owner owner, IMainThreadSync& item) {
  Instance().synchronize_.Add({owner, &item, &IMainThreadSync::Synchronize});
  Instance().dispose_.Add({owner, &item, &IMainThreadSync::Dispose});
}

void MainThreadSyncScript::RemoveSynchronizeItem(IMainThreadSync& item) {
  // Looks the service up instead of calling Instance, so a late removal does not create it again.
  if (auto* script = FindService<MainThreadSyncScript>()) {
    script->synchronize_.Remove(&item, &IMainThreadSync::Synchronize);
    script->dispose_.Remove(&item, &IMainThreadSync::Dispose);
  }
}

MainThreadSyncScript::MainThreadSyncScript() {
  RunTimer::Instance().OnUpdate.Add(this, [this] { synchronize_.Emit(); });
}

MainThreadSyncScript::~MainThreadSyncScript() { dispose_.Emit(); }
