// The sandbox stands in for servers, which hold their memory in processes of their own. A
// benchmark that counts what the client holds is told when the sandbox's own work begins and ends
// on a thread, so that it can leave that work out. Nobody else watches.
#pragma once

namespace sandbox {

struct OwnWorkWatcher {
  void (*begin)() = nullptr;
  void (*end)() = nullptr;
};

// Set before the sandbox starts, from one thread.
void WatchOwnWork(OwnWorkWatcher watcher);

// Marks the sandbox's work on this thread while it lives.
class OwnWork {
 public:
  OwnWork();
  ~OwnWork();
  OwnWork(const OwnWork&) = delete;
  OwnWork& operator=(const OwnWork&) = delete;
};

}  // namespace sandbox
