// Hands work that was finished elsewhere over to the game, once a frame.
#pragma once

#include "core/singleton.h"
#include "engine/base/signal.h"

class IMainThreadSync {
 public:
  virtual void Synchronize() = 0;
  virtual void Dispose() = 0;

 protected:
  ~IMainThreadSync() = default;
};

// Items are called in the order added, for as long as their owners live.
class MainThreadSyncScript final : public SimpleSingleton<MainThreadSyncScript> {
 public:
  static void AddSynchronizeItem(Owner owner, IMainThreadSync& item);
  static void RemoveSynchronizeItem(IMainThreadSync& item);

  MainThreadSyncScript();
  // Disposes of the items that are left.
  ~MainThreadSyncScript() override;

 private:
  Signal<> synchronize_;
  Signal<> dispose_;
};
